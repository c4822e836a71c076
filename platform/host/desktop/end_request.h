#pragma once

// How a desktop answers a request from outside to end the program (host.h, end_on_request): the
// part that hears the request is the system's own (host/linux/, host/windows/), the answer is here.
namespace platform::host {

// The exit status of each request: 128 and the number of the matching signal, as a shell reports a
// program that signal ended.
constexpr int kHangUpStatus = 128 + 1;
constexpr int kInterruptStatus = 128 + 2;
constexpr int kTerminateStatus = 128 + 15;

// Ends the program for a request with that status (the first request's, when several come). While
// the event loop runs, the loop ends it at its next turn, woken by an event; when no loop runs, or
// the loop has not ended the program half a second later (it is held in a message box), it ends
// here at once, with no destructor or procedure run. Holds the calling thread, which is never the
// loop's, until the program has ended.
[[noreturn]] void end_for_request(int status);

}
