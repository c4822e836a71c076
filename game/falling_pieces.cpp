/*
 * Drops each lane's falling piece a step per tick and hands the lane back to its spawner once the
 * piece has landed.
 */
#include "game/falling_pieces.h"

namespace game {

void FallingPieces::tick()
{
    for (Lane* lane : m_lanes.in_piece_order())
        fall(*lane);
}

void FallingPieces::fall(Lane& lane)
{
    platform::Image& piece = lane.falling_piece;
    if (!piece.is_visible())
        return;
    if (piece.top() < kBottomLine) {
        piece.set_top(piece.top() + kFallStep);
        piece.set_height(piece.height() - kShrinkStep);
        return;
    }
    piece.set_height(kHeightAfterFall);
    piece.set_visible(false);
    // The parked balloon returns only here.
    lane.spawn_button.set_value(true);
}

}
