#pragma once

#include "platform/recent_cache.h"
#include "platform/surface.h"
#include "platform/units.h"

#include <tuple>

namespace platform {

class Bitmap;

// Pictures scaled to the sizes they are shown at, made once and shared by every holder that shows
// the same picture at the same size. The most recently used are kept.
class ScaledBitmaps {
public:
    explicit ScaledBitmaps(std::size_t kept = 64)
        : m_scaled(kept)
    {
    }

    // The bitmap at the size, owned by this cache; the bitmap itself when the size is its own.
    SDL_Surface* at_size(const Bitmap& bitmap, PixelSize size);

    // Whether a picture scaled to `size` is made and kept whole for drawing on a surface of the
    // size `target`: only when it fits on it. A larger one is made part by part, only where it shows.
    static bool keeps_whole(PixelSize size, PixelSize target);

private:
    RecentCache<std::tuple<const Bitmap*, int, int>, SurfacePtr> m_scaled;
};

// Resamples a 32-bit ARGB surface to a new size by averaging the area each new pixel covers,
// weighting colours by their alpha so transparent pixels leave no fringe.
SurfacePtr resample(SDL_Surface* source, PixelSize size);
// Only the part `window` (inside the new size, in its pixels) of the same resampling, each pixel as
// the whole has it: the work and memory go with the window, not with the size.
SurfacePtr resample(SDL_Surface* source, PixelSize size, const PixelRect& window);

}
