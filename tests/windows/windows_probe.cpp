// What the Windows tests cannot do from Linux through Wine's X11 windows: start the game as Explorer
// does, with no standard handles, and read and close the message box it shows; and tell the game's
// window that it moved to a monitor of another DPI, which Wine never does by itself.
//   windows_probe message-box PROGRAM [ARGUMENT...]
//       Starts PROGRAM without standard handles, waits (20 s at most) for its message box, prints
//       "title: ...", then each line of its text as "text: ...", waits for a line (or the end) of
//       standard input, closes the box as its OK button does and prints the program's "status N".
//       Status 1 when no box came.
//   windows_probe dpi-change DPI
//       Finds the game's window (the one visible SDL window), prints its client area's size as
//       "before WxH"; asks it, as Windows does when it is dragged to a monitor of that DPI, for its
//       size there (WM_GETDPISCALEDSIZE) and prints the client area of that size as "asked WxH"
//       (the frame at DPI taken off); sends it WM_DPICHANGED for DPI with the rectangle Windows
//       would then suggest (the client area scaled from 96 DPI, the frame as it is now: under Wine
//       the window keeps the frame of its first DPI, around the same centre) and prints "after WxH".
// Everything printed is UTF-8, one line each.
#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

namespace {

constexpr DWORD kWaitMilliseconds = 20000;
constexpr DWORD kStepMilliseconds = 50;

int fail(const std::string& line)
{
    std::fprintf(stderr, "windows_probe: %s\n", line.c_str());
    return 1;
}

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    int const length
        = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::wstring text_of(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring class_of(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The visible top-level windows of a class, of one process or of any (process 0).
std::vector<HWND> windows_of(const wchar_t* window_class, DWORD process)
{
    struct Search {
        const wchar_t* window_class;
        DWORD process;
        std::vector<HWND> found;
    } search { window_class, process, {} };
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if ((search.process == 0 || owner == search.process) && IsWindowVisible(window)
                && class_of(window) == search.window_class)
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The texts of the box's Static controls, its message (the icon is a Static without text).
std::wstring message_of(HWND box)
{
    std::wstring message;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM parameter) -> BOOL {
            if (class_of(child) == L"Static")
                *reinterpret_cast<std::wstring*>(parameter) += text_of(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

int message_box(int argc, wchar_t** argv)
{
    std::wstring command_line;
    for (int i = 2; i < argc; ++i)
        command_line += (i > 2 ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
    // Explicitly no standard handles, as a program started from Explorer or a shortcut has.
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(argv[2], command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return fail("cannot start " + utf8(argv[2]) + " (error " + std::to_string(GetLastError()) + ")");
    HWND box = nullptr;
    for (DWORD waited = 0; !box && waited < kWaitMilliseconds; waited += kStepMilliseconds) {
        if (auto const boxes = windows_of(L"#32770", process.dwProcessId); !boxes.empty())
            box = boxes.front();
        else if (WaitForSingleObject(process.hProcess, kStepMilliseconds) == WAIT_OBJECT_0)
            break;
    }
    if (box) {
        std::printf("title: %s\n", utf8(text_of(box)).c_str());
        std::string const text = utf8(message_of(box));
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::printf("text: %s\n", line.c_str());
            start = end + 1;
        }
        std::fflush(stdout);
        char held[16];
        std::fgets(held, sizeof held, stdin);
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    }
    DWORD status = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, kWaitMilliseconds) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &status);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (status == STILL_ACTIVE)
        return fail("the program did not end after its box was closed");
    std::printf("status %lu\n", status);
    return box ? 0 : fail("the program showed no message box");
}

SIZE client_size(HWND window)
{
    RECT client {};
    GetClientRect(window, &client);
    return { client.right, client.bottom };
}

int dpi_change(const wchar_t* dpi_text)
{
    int const dpi = _wtoi(dpi_text);
    auto const windows = windows_of(L"SDL_app", 0);
    if (dpi <= 0 || windows.size() != 1)
        return fail("no DPI, or not one game window (" + std::to_string(windows.size()) + ")");
    HWND const window = windows.front();
    SIZE const before = client_size(window);
    std::printf("before %ldx%ld\n", before.cx, before.cy);
    // The sizes go with the messages as pointers into the game's memory, where Windows itself
    // puts them.
    DWORD game = 0;
    GetWindowThreadProcessId(window, &game);
    HANDLE const process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, game);
    void* const remote
        = process ? VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE) : nullptr;
    if (!remote)
        return fail("cannot write into the game's memory (error " + std::to_string(GetLastError()) + ")");

    RECT place {};
    GetWindowRect(window, &place);
    SIZE asked { place.right - place.left, place.bottom - place.top }; // in: the window's size now
    auto const adjust_window_rect = reinterpret_cast<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame {};
    if (!adjust_window_rect || !WriteProcessMemory(process, remote, &asked, sizeof asked, nullptr)
        || !SendMessageW(window, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dpi), reinterpret_cast<LPARAM>(remote))
        || !ReadProcessMemory(process, remote, &asked, sizeof asked, nullptr)
        || !adjust_window_rect(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
            static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), static_cast<UINT>(dpi)))
        return fail("the game did not tell its size at the new DPI");
    std::printf("asked %ldx%ld\n", asked.cx - (frame.right - frame.left), asked.cy - (frame.bottom - frame.top));

    SIZE const size { MulDiv(before.cx, dpi, 96) + place.right - place.left - before.cx,
        MulDiv(before.cy, dpi, 96) + place.bottom - place.top - before.cy };
    LONG const left = (place.left + place.right - size.cx) / 2;
    LONG const top = (place.top + place.bottom - size.cy) / 2;
    RECT const suggested { left, top, left + size.cx, top + size.cy };
    if (!WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr))
        return fail("cannot hand the game the suggested rectangle (error " + std::to_string(GetLastError()) + ")");
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    SIZE const after = client_size(window);
    std::printf("after %ldx%ld\n", after.cx, after.cy);
    return 0;
}

}

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    int argc = 0;
    wchar_t** const argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv && argc >= 3 && std::wstring(argv[1]) == L"message-box")
        return message_box(argc, argv);
    if (argv && argc == 3 && std::wstring(argv[1]) == L"dpi-change")
        return dpi_change(argv[2]);
    return fail("usage: windows_probe message-box PROGRAM [ARGUMENT...] | dpi-change DPI");
}
