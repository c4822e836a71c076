#pragma once

#include "platform/base/recent_cache.h"
#include "platform/base/surface.h"
#include "platform/base/units.h"

#include <tuple>

namespace platform {

class Bitmap;

// Pictures scaled to the sizes they are shown at, made once and shared by every holder that shows
// the same picture at the same size. The most recently used are kept.
//
// A large picture whose pixels were decoded only to make a scaled copy lets go of them once the
// copy is made: the scenery (the tree, the shrub, the clouds, the banner) is shown at one size, and
// keeping it at its own size as well would double what it costs. Should another size be asked for,
// the picture is decoded again. Small pictures stay decoded, as falling pieces are scaled again at
// every step.
//
// The copies are drawn run by run (SDL's run-length acceleration): at its first drawing a copy is
// encoded into runs of the pixels that show, and the transparent surround of the scenery is then
// neither kept nor visited again. SDL blends the edges' translucent pixels by its own rounding on
// that path, at most three levels in 255 from its pixel-by-pixel one.
class ScaledBitmaps {
public:
    explicit ScaledBitmaps(std::size_t kept = 64)
        : m_scaled(kept)
    {
    }

    // The bitmap at the size, owned by this cache, for drawing; the bitmap itself when the size is
    // its own.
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
