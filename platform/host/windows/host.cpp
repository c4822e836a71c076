// The Windows desktop: SDL's own video, the icon the program carries at the sizes the system shows,
// a window that can be moved and closed but neither minimised nor maximised, the system's DPI as the
// desktop's scale, the console's and the session's requests to end the program, and the digits as
// the user's locale substitutes them.
#include "platform/host.h"

#include "platform/base/startup_error.h"
#include "platform/host/desktop/end_request.h"
#include "platform/host/windows/running_mark.h"
#include "platform/window/frame_layout.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string_view>
#include <windows.h>

namespace platform::host {

namespace {

// The number of the icon among the program's resources (app/projectdelvano.rc).
constexpr int kIconResource = 1;

constexpr LONG_PTR kBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// SDL's window procedure, which the game's window procedure hands every message on to.
WNDPROC g_sdl_window_procedure = nullptr;

HWND handle_of(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS)
        return nullptr;
    return info.info.win.window;
}

// SDL gives the window its style again when it leaves full screen, with a minimise box; whatever
// style the window is given, it gets it without the minimise and maximise boxes. At the end of the
// session (logging off, shutting down) the game agrees to end, and ends before it answers that the
// session ends: Windows may end the program at any moment after that answer.
LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_STYLECHANGING:
        if (static_cast<int>(wparam) == GWL_STYLE)
            reinterpret_cast<STYLESTRUCT*>(lparam)->styleNew &= ~static_cast<DWORD>(kBoxes);
        break;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wparam)
            std::_Exit(kTerminateStatus);
        return 0;
    default:
        break;
    }
    return CallWindowProcW(g_sdl_window_procedure, window, message, wparam, lparam);
}

// The console's requests, on a thread the system starts for each: Ctrl+C and Ctrl+Break as an
// interrupt, the console's close as a hang-up, the end of the session as a termination. The
// handler does not return: after a close Windows ends the program as the handler returns, which
// would be before the loop has ended it, and with a status of its own.
BOOL WINAPI on_console_request(DWORD request)
{
    switch (request) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        end_for_request(kInterruptStatus);
    case CTRL_CLOSE_EVENT:
        end_for_request(kHangUpStatus);
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        end_for_request(kTerminateStatus);
    default:
        return FALSE;
    }
}

// The program's icon at one size, chosen among the sizes it carries; null when it carries none.
HICON program_icon(int width, int height)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, width, height, 0));
}

}

void prepare()
{
    // Windows has one display and SDL one way to it; under Wine the Linux environment's DISPLAY
    // shows through, which must not lead SDL to look for X11.
    SDL_setenv("SDL_VIDEODRIVER", "windows", 1);
    // The program starts SDL itself, not through SDL's own main function (SDL2main).
    SDL_SetMainReady();
}

void watch(const std::string& program_name)
{
    hold_running_mark(program_name);
}

void end_on_request()
{
    // SDL would otherwise hear Ctrl+C first, through the C library's SIGINT, and turn it into a quit
    // event, which the form takes for a close of its window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SetConsoleCtrlHandler(on_console_request, TRUE))
        throw StartupError("cannot listen for requests to end (error " + std::to_string(GetLastError()) + ")");
}

// Only the thread that made a window can destroy it on Windows; another program can only ask it
// to close, which ends the game as the close box does.
std::optional<int> display_depth()
{
    return std::nullopt;
}

bool is_window_destroyed()
{
    return false;
}

// The program is aware of the system's DPI (its manifest, app/projectdelvano.manifest): Windows
// draws it unscaled, and the window is sized by the DPI set for the desktop, 96 at 100 %.
double scale_factor(SDL_Window*)
{
    HDC const screen = GetDC(nullptr);
    int const dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return desktop_scale(std::nullopt, dpi > 0 ? std::optional<double>(dpi) : std::nullopt);
}

void dress(SDL_Window* window, const std::string&, const std::vector<std::shared_ptr<const Bitmap>>& icons)
{
    HWND const handle = handle_of(window);
    if (!handle)
        return;

    // The title bar's icon and the one of the task bar and Alt+Tab, each at its own size. The
    // icons last as long as the program.
    HICON const small_icon = program_icon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    HICON const big_icon = program_icon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    if (small_icon && big_icon) {
        SendMessageW(handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon));
        SendMessageW(handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_icon));
    } else if (!icons.empty()) {
        SDL_SetWindowIcon(window, icons.back()->surface());
    }

    // Moving and closing only: no minimise or maximise box, and the window menu without them.
    g_sdl_window_procedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&window_procedure)));
    SetWindowLongPtrW(handle, GWL_STYLE, GetWindowLongPtrW(handle, GWL_STYLE) & ~kBoxes);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void quiet_sound_library(bool)
{
}

void prepare_memory()
{
}

void use_binary_output()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// The user's locale substitutes its native digits always (2) or by context (0), which the game's
// Arabic text makes native; 1 keeps 0-9. The native digits are Arabic-Indic where they are ٠-٩.
DigitShapes digit_shapes()
{
    DWORD substitution = 1;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IDIGITSUBSTITUTION | LOCALE_RETURN_NUMBER,
            reinterpret_cast<LPWSTR>(&substitution), sizeof(substitution) / sizeof(WCHAR))
        == 0)
        return DigitShapes::Latin;
    if (substitution == 1)
        return DigitShapes::Latin;
    wchar_t native[11] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SNATIVEDIGITS, native, 11) == 0)
        return DigitShapes::Latin;
    return std::wstring_view(native) == L"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
        ? DigitShapes::ArabicIndic
        : DigitShapes::Latin;
}

}
