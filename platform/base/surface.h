#pragma once

#include <SDL_surface.h>
#include <memory>

namespace platform {

// Lets go of an SDL surface; the one place a surface is freed.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

// An SDL surface with one owner.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}
