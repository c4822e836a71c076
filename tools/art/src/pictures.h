#pragma once
// The drawing of each picture of the game, by subject. Each function draws into a canvas of the
// picture's file size.
#include "canvas.h"

namespace art {

// garden.cpp
void draw_garden(const Canvas& canvas);

// balloons.cpp: `scheme` is a digit 0..9, or tricolour_scheme for the red, white and black one.
inline constexpr int tricolour_scheme = 10;
void draw_balloon(const Canvas& canvas, int scheme);
void draw_torn_balloon(const Canvas& canvas, int scheme);
void draw_burst(const Canvas& canvas, int scheme);
// The outline of a balloon's body: round at the top, narrowing to the knot at (cx, top + 2 ry).
void balloon_body_path(cairo_t* cr, double cx, double top, double rx, double ry);

// flowers.cpp: the fifteen flower kinds, 0..14.
void draw_flower(const Canvas& canvas, int kind);

// scenery.cpp
void draw_tree(const Canvas& canvas);
void draw_clouds(const Canvas& canvas);
void draw_shrub(const Canvas& canvas);
enum class Bush { cream, red };
void draw_bush(const Canvas& canvas, Bush bush);

// badges.cpp
void draw_banner(const Canvas& canvas);
void draw_card_nine(const Canvas& canvas);

// arrow.cpp
void draw_arrow(const Canvas& canvas);

// installer.cpp: the Windows installer's pictures, beside its first and last pages (164 x 314)
// and above the others (150 x 57).
void draw_installer_welcome(const Canvas& canvas);
void draw_installer_header(const Canvas& canvas);

// icon.cpp: the program's icon, drawn into a square of `pixels` x `pixels` user units with the
// detail that suits that many pixels (the scalable file is drawn as 256).
void draw_icon(cairo_t* cr, int pixels);
// The same for launchers that cut icons into a shape of their own: no tile of its own, the
// drawing inside the middle 80 % of the side.
void draw_maskable_icon(cairo_t* cr, int pixels);

}
