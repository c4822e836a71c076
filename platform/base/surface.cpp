/*
 * Gives SurfacePtr its deleter, which hands surfaces to SDL_FreeSurface.
 */
#include "platform/base/surface.h"

#include <SDL.h>

namespace platform {

void SurfaceDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

}
