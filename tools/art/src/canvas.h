#pragma once
// A drawing surface: a cairo ARGB32 image with a transparent start, owned by value.
#include <cairo.h>

#include <memory>

namespace art {

class Canvas {
public:
    Canvas(int width, int height);
    // Wraps a surface already made (takes ownership); fails loudly when it is in error.
    explicit Canvas(cairo_surface_t* surface);

    int width() const { return m_width; }
    int height() const { return m_height; }
    cairo_t* cr() const { return m_cr.get(); }
    cairo_surface_t* surface() const { return m_surface.get(); }

    // Draw from here on in a space of design_width x design_height units that fills the canvas.
    // Pictures that the game shows stretched to another shape are drawn in the shape they are
    // shown at, so they look right where they are seen.
    void use_design_space(double design_width, double design_height) const;

    // Premultiplied pixels, after flushing cairo; mark_dirty() after writing them.
    std::uint32_t* pixels() const;
    int stride_pixels() const;
    void mark_dirty() const;

private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextFree {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int m_width;
    int m_height;
    std::unique_ptr<cairo_surface_t, SurfaceFree> m_surface;
    std::unique_ptr<cairo_t, ContextFree> m_cr;
};

// Fails loudly when cairo has put the context in an error state.
void check(cairo_t* cr, const char* what);

}
