// The Windows desktop: SDL's own video, the icon the program carries at the sizes the system shows,
// a window that can be moved and closed but neither minimised nor maximised, sized by the DPI of its
// monitor and following it to a monitor of another DPI, the console's and the session's requests to
// end the program, messages in a box where there is no console to print them to, and the digits as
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
#include <iostream>
#include <string>
#include <string_view>
#include <windows.h>

// Messages of per-monitor DPI awareness, which headers for older Windows versions leave out.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

namespace platform::host {

namespace {

// The number of the icon among the program's resources (app/projectdelvano.rc).
constexpr int kIconResource = 1;

constexpr LONG_PTR kBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// SDL's window procedure, which the game's window procedure hands every message on to.
WNDPROC g_sdl_window_procedure = nullptr;
SDL_Window* g_window = nullptr;

// The window's size while it takes the one Windows gave it for a new DPI.
std::optional<SIZE> g_size_for_dpi;

// user32's functions for the DPI of each monitor, from Windows 10 (1607) on; looked up as the
// program runs, for Windows 7 and 8 have none.
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template<class Function>
Function user32_function(const char* name)
{
    HMODULE const user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name))) : nullptr;
}

// The DPI of the monitor the window is on; the system's where Windows has no DPI of each monitor.
UINT dpi_of(HWND window)
{
    static auto const get_dpi_for_window = user32_function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (window && get_dpi_for_window) {
        if (UINT const dpi = get_dpi_for_window(window); dpi > 0)
            return dpi;
    }
    HDC const screen = GetDC(nullptr);
    int const dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 0;
}

// The window's size, frame included, at another DPI: its client area scaled as the DPI is, with the
// frame Windows draws at that DPI. None where Windows cannot tell the frame at another DPI.
std::optional<SIZE> size_at_dpi(HWND window, UINT dpi)
{
    static auto const adjust_window_rect
        = user32_function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    UINT const current = dpi_of(window);
    RECT client {};
    if (!adjust_window_rect || current == 0 || !GetClientRect(window, &client))
        return std::nullopt;
    RECT frame { 0, 0, MulDiv(client.right, static_cast<int>(dpi), static_cast<int>(current)),
        MulDiv(client.bottom, static_cast<int>(dpi), static_cast<int>(current)) };
    if (!adjust_window_rect(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
            static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi))
        return std::nullopt;
    return SIZE { frame.right - frame.left, frame.bottom - frame.top };
}

// The window moved to a monitor of another DPI: it takes the place and size Windows suggests, and
// the next picture is drawn at that size (SDL tells the loop of the new size). SDL would keep its
// fixed size in pixels, which on the new monitor is a window of another size. Full screen, the
// window covers its monitor whatever its DPI.
void follow_dpi(HWND window, const RECT& suggested)
{
    if (g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN) != 0)
        return;
    g_size_for_dpi = SIZE { suggested.right - suggested.left, suggested.bottom - suggested.top };
    SetWindowPos(window, nullptr, suggested.left, suggested.top, g_size_for_dpi->cx, g_size_for_dpi->cy,
        SWP_NOZORDER | SWP_NOACTIVATE);
    g_size_for_dpi.reset();
}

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
// session ends: Windows may end the program at any moment after that answer. On a monitor of another
// DPI the window follows it (follow_dpi); SDL, whose window's size is fixed, would hold it to its
// size in pixels.
LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_GETDPISCALEDSIZE:
        // Asked while the window is dragged to the monitor (per-monitor awareness v2): the size it
        // would take there, which WM_DPICHANGED then suggests. Without an answer Windows scales the
        // whole window, frame and all, and the client area not quite as the DPI.
        if (auto const size = size_at_dpi(window, static_cast<UINT>(wparam))) {
            *reinterpret_cast<SIZE*>(lparam) = *size;
            return TRUE;
        }
        return FALSE;
    case WM_DPICHANGED:
        follow_dpi(window, *reinterpret_cast<const RECT*>(lparam));
        return 0;
    case WM_GETMINMAXINFO:
        if (g_size_for_dpi) {
            auto& limits = *reinterpret_cast<MINMAXINFO*>(lparam);
            limits.ptMinTrackSize = limits.ptMaxTrackSize = POINT { g_size_for_dpi->cx, g_size_for_dpi->cy };
            return 0;
        }
        break;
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

// The program is aware of each monitor's DPI (its manifest, app/projectdelvano.manifest): Windows
// draws it unscaled, and the window is sized by the DPI of the monitor it opens on (by the system's
// before Windows 10, which cannot tell it), 96 at 100 %.
double scale_factor(SDL_Window* window)
{
    UINT const dpi = dpi_of(window ? handle_of(window) : nullptr);
    return desktop_scale(std::nullopt, dpi > 0 ? std::optional<double>(dpi) : std::nullopt);
}

namespace {

// True when the standard handle leads somewhere: a console, a file or a pipe. A program of the
// desktop started from Explorer or a shortcut has none; started from a console, or with its output
// redirected, it has.
bool leads_somewhere(DWORD standard_handle)
{
    HANDLE const handle = GetStdHandle(standard_handle);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

std::wstring utf16(std::string_view text)
{
    if (text.empty())
        return {};
    int const length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

}

void tell(Notice notice, const std::string& title, const std::string& text)
{
    bool const is_error = notice == Notice::Error;
    if (!leads_somewhere(is_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        std::string_view shown = text;
        while (!shown.empty() && shown.back() == '\n')
            shown.remove_suffix(1);
        UINT const icon = is_error ? MB_ICONERROR : MB_ICONINFORMATION;
        if (MessageBoxW(nullptr, utf16(shown).c_str(), utf16(title).c_str(), MB_OK | icon | MB_SETFOREGROUND) != 0)
            return;
        // No box either (no desktop to show it on): the stream, the one place left.
    }
    (is_error ? std::cerr : std::cout) << text << std::flush;
}

void dress(SDL_Window* window, const std::string&, const std::vector<std::shared_ptr<const Bitmap>>& icons)
{
    HWND const handle = handle_of(window);
    if (!handle)
        return;
    g_window = window;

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
