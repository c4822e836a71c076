// The floor the game's start-up, memory and play are measured against: an empty window of the game's
// size, drawn into SDL's window surface in software as the game draws, that waits for input and
// ends when closed. It decodes, sets and sounds nothing.
//   empty-window [WIDTH HEIGHT]   (the game's client size, 1020 x 679, when not given)
#include <SDL.h>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr int kGameWidth = 1020;
constexpr int kGameHeight = 679;
// A plain grey, so that the first screen differs from an undrawn window.
constexpr Uint8 kBackground[] = { 0xC0, 0xC0, 0xC0 };

int fail(const std::string& what)
{
    std::cerr << "empty-window: " << what << " (" << SDL_GetError() << ")\n";
    return 1;
}

bool draw(SDL_Window* window)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface)
        return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kBackground[0], kBackground[1], kBackground[2]));
    return SDL_UpdateWindowSurface(window) == 0;
}

}

int main(int argc, char** argv)
{
    int const width = argc == 3 ? std::atoi(argv[1]) : kGameWidth;
    int const height = argc == 3 ? std::atoi(argv[2]) : kGameHeight;
    // As the game asks: the window's own framebuffer, no GPU emulation behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return fail("cannot open a display");
    SDL_Window* window = SDL_CreateWindow(
        "empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_HIDDEN);
    if (!window)
        return fail("cannot open the window");
    SDL_ShowWindow(window);
    if (!draw(window))
        return fail("cannot draw the window");
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && !draw(window))
            return fail("cannot draw the window");
    }
    SDL_HideWindow(window);
    return 0;
}
