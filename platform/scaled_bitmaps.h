#pragma once

#include "platform/units.h"

#include <list>
#include <map>
#include <tuple>

struct SDL_Surface;

namespace platform {

class Bitmap;

// Pictures scaled to the sizes they are shown at, made once and shared by every holder that shows
// the same picture at the same size. The most recently used are kept.
class ScaledBitmaps {
public:
    explicit ScaledBitmaps(std::size_t kept = 64)
        : m_kept(kept)
    {
    }
    ~ScaledBitmaps();
    ScaledBitmaps(const ScaledBitmaps&) = delete;
    ScaledBitmaps& operator=(const ScaledBitmaps&) = delete;

    // The bitmap at the size, owned by this cache; the bitmap itself when the size is its own.
    SDL_Surface* at_size(const Bitmap& bitmap, PixelSize size);

private:
    using Key = std::tuple<const Bitmap*, int, int>;
    std::size_t m_kept;
    std::map<Key, SDL_Surface*> m_scaled;
    std::list<Key> m_use_order; // least recently used first
};

// Resamples a 32-bit ARGB surface to a new size by averaging the area each new pixel covers,
// weighting colours by their alpha so transparent pixels leave no fringe.
SDL_Surface* resample(SDL_Surface* source, PixelSize size);

}
