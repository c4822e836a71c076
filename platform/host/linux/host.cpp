// Linux: on the X11 desktop the window manager learns the title, the icons and the window's allowed
// actions through window properties, and the display's faults end the program with one line; the
// signals that ask the program to end are heard on a thread of their own; ALSA is kept quiet while
// SDL looks for a sound card, and glibc's heap gives large blocks back; the digits follow the locale
// of numbers the environment names.
#include "platform/host.h"

#include "platform/base/startup_error.h"
#include "platform/host/desktop/end_request.h"
#include "platform/host/linux/compose_table.h"
#include "platform/window/frame_layout.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <alsa/asoundlib.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <malloc.h>
#include <pthread.h>
#include <string_view>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace platform::host {

namespace {

std::string g_program_name;
std::atomic<Window> g_window { 0 };
std::atomic<bool> g_window_destroyed { false };

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

X11Window x11_of(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return { info.info.x11.display, info.info.x11.window };
}

// Xlib's own handler prints a page about the failed request and ends the program with status 1.
// A request that fails because another program destroyed the game's window only tells that the
// window is gone; the loop then ends the program. Any other failed request is told in one line.
int on_x_error(Display* display, XErrorEvent* error)
{
    if (error->resourceid == g_window.load() && g_window.load() != 0) {
        g_window_destroyed = true;
        return 0;
    }
    char text[160] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::string const line = g_program_name + ": the display refused a request (" + text + ")\n";
    [[maybe_unused]] auto const written = write(STDERR_FILENO, line.data(), line.size());
    return 0;
}

// Called by Xlib when the connection to the display is lost; it must not return.
int on_display_lost(Display*)
{
    std::string const line = g_program_name + ": lost the connection to the display; the game ends\n";
    [[maybe_unused]] auto const written = write(STDERR_FILENO, line.data(), line.size());
    std::_Exit(1);
}

// ALSA writes lines of its own to standard error while SDL looks for a sound card through it:
// eight of them, from reading its configuration, where there is no card. SDL hands the failure
// back, and the speaker reports it in its one line; ALSA's lines are kept from the player.
void ignore_alsa_message(const char*, int, const char*, int, const char*, ...)
{
}

// The signals that ask the program to end. Their handler only writes the signal's number into a
// pipe; a thread of the program's reads it there and ends the program (end_for_request), wherever
// the main thread is: in a wait, in a message box, in the event loop.
constexpr int kRequests[] = { SIGHUP, SIGINT, SIGTERM };
int g_requests[2] = { -1, -1 }; // the pipe's read and write ends

void on_request(int signal)
{
    int const saved_errno = errno;
    auto const number = static_cast<unsigned char>(signal);
    // Nothing to do when the pipe is full: a request is on its way already.
    [[maybe_unused]] auto const written = write(g_requests[1], &number, 1);
    errno = saved_errno;
}

void hear_requests()
{
    unsigned char number = 0;
    ssize_t got = 0;
    do
        got = read(g_requests[0], &number, 1);
    while (got < 0 && errno == EINTR);
    if (got == 1)
        end_for_request(128 + number);
    std::string const line
        = std::string(program_invocation_short_name) + ": cannot hear requests to end (" + std::strerror(errno) + ")\n";
    [[maybe_unused]] auto const written = write(STDERR_FILENO, line.data(), line.size());
}

// A process the program starts without running another program in it (SDL's X11 message box is
// one) ends with the program: its box would otherwise stay on the screen after the program ended.
void end_with_parent()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

Atom atom(Display* display, const char* name)
{
    return XInternAtom(display, name, False);
}

void set_utf8_property(Display* display, Window window, Atom property, const std::string& text)
{
    XChangeProperty(display, window, property, atom(display, "UTF8_STRING"), 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

std::optional<double> xft_dpi(Display* display)
{
    char const* resources = XResourceManagerString(display);
    if (!resources)
        return std::nullopt;
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database)
        return std::nullopt;
    std::optional<double> dpi;
    char* type = nullptr;
    XrmValue value {};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        char* end = nullptr;
        double const parsed = std::strtod(value.addr, &end);
        if (end != value.addr)
            dpi = parsed;
    }
    XrmDestroyDatabase(database);
    return dpi;
}

}

void prepare()
{
    bool const has_x11 = SDL_getenv("DISPLAY") != nullptr;
    bool const has_wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!has_x11 && !has_wayland && !SDL_getenv("SDL_VIDEODRIVER"))
        throw StartupError(
            "cannot open a display (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop session");
    // Without a Wayland display, SDL's look for one only adds a line of its own to the message.
    if (has_x11 && !has_wayland)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    name_empty_compose_table_for_x11();
}

void watch(const std::string& program_name)
{
    g_program_name = program_name;
    XSetErrorHandler(on_x_error);
    XSetIOErrorHandler(on_display_lost);
}

void end_on_request()
{
    // SDL would otherwise turn SIGINT and SIGTERM into a quit event, which the form takes for a
    // close of its window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (pipe2(g_requests, O_CLOEXEC) != 0 || fcntl(g_requests[1], F_SETFL, O_NONBLOCK) != 0)
        throw StartupError(std::string("cannot listen for requests to end (") + std::strerror(errno) + ")");
    std::thread(hear_requests).detach();
    if (int const error = pthread_atfork(nullptr, nullptr, end_with_parent); error != 0)
        throw StartupError(std::string("cannot listen for requests to end (") + std::strerror(error) + ")");
    struct sigaction request { };
    request.sa_handler = on_request;
    request.sa_flags = SA_RESTART;
    sigemptyset(&request.sa_mask);
    for (int const signal : kRequests)
        sigaddset(&request.sa_mask, signal);
    for (int const signal : kRequests) {
        struct sigaction before { };
        // A signal the program was started with ignored stays ignored: nohup keeps it through a
        // hang-up, and a shell's background job through the terminal's Ctrl+C.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &request, nullptr);
    }
}

std::optional<int> display_depth()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    int const depth = DefaultDepth(display, DefaultScreen(display));
    XCloseDisplay(display);
    return depth;
}

bool is_window_destroyed()
{
    return g_window_destroyed;
}

double scale_factor(SDL_Window* window)
{
    char const* gdk_scale = SDL_getenv("GDK_SCALE");
    X11Window const x11 = x11_of(window);
    return desktop_scale(gdk_scale ? std::optional<std::string_view>(gdk_scale) : std::nullopt,
        x11.display ? xft_dpi(x11.display) : std::nullopt);
}

void dress(SDL_Window* window, const std::string& title, const std::vector<std::shared_ptr<const Bitmap>>& icons)
{
    X11Window const x11 = x11_of(window);
    if (!x11.display)
        return;
    g_window = x11.window;

    // The title as UTF-8 text, which SDL writes only when the locale can convert it.
    for (char const* property : { "_NET_WM_NAME", "_NET_WM_ICON_NAME" })
        set_utf8_property(x11.display, x11.window, atom(x11.display, property), title);
    set_utf8_property(x11.display, x11.window, XA_WM_NAME, title);
    set_utf8_property(x11.display, x11.window, XA_WM_ICON_NAME, title);

    // Title bar, border, window menu and close box; moving and closing only. These are the
    // hints of the Motif window manager, which openbox, Xfce, KDE and others read.
    enum : long {
        kFunctions = 1L << 0,
        kDecorations = 1L << 1,
        kFunctionMove = 1L << 2,
        kFunctionClose = 1L << 5,
        kDecorBorder = 1L << 1,
        kDecorTitle = 1L << 3,
        kDecorMenu = 1L << 4,
    };
    long const hints[5]
        = { kFunctions | kDecorations, kFunctionMove | kFunctionClose, kDecorBorder | kDecorTitle | kDecorMenu, 0, 0 };
    Atom const motif_hints = atom(x11.display, "_MOTIF_WM_HINTS");
    XChangeProperty(x11.display, x11.window, motif_hints, motif_hints, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(hints), 5);

    // Every size of the icon: width, height, then its pixels as ARGB, one to a long.
    std::vector<unsigned long> icon_data;
    for (auto const& icon : icons) {
        icon_data.push_back(static_cast<unsigned long>(icon->width()));
        icon_data.push_back(static_cast<unsigned long>(icon->height()));
        for (int y = 0; y < icon->height(); ++y) {
            for (int x = 0; x < icon->width(); ++x)
                icon_data.push_back(icon->pixel(x, y));
        }
    }
    if (!icon_data.empty())
        XChangeProperty(x11.display, x11.window, atom(x11.display, "_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(icon_data.data()), static_cast<int>(icon_data.size()));
    XFlush(x11.display);
}

void tell(Notice notice, const std::string&, const std::string& text)
{
    (notice == Notice::Information ? std::cout : std::cerr) << text << std::flush;
}

void quiet_sound_library(bool quiet)
{
    snd_lib_error_set_handler(quiet ? &ignore_alsa_message : nullptr);
}

void prepare_memory()
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void use_binary_output()
{
}

// The locale of numbers as the C library chooses it from the environment, each variable taken only
// when set and not empty; read by name, so that a locale not installed on the machine still counts.
DigitShapes digit_shapes()
{
    for (char const* variable : { "LC_ALL", "LC_NUMERIC", "LANG" }) {
        char const* const value = std::getenv(variable);
        if (value && *value)
            return digit_shapes_of_locale(value);
    }
    return DigitShapes::Latin;
}

}
