#pragma once
// Physics module only: splits an outline into convex pieces that Box2D takes (3 to 8
// corners with some area). Box2D asserts on anything else, so what is too thin or too
// small to collide is dropped here.
#include <box2d/box2d.h>

#include <vector>

namespace eng::detail {

using Piece = std::vector<b2Vec2>;

std::vector<Piece> ConvexPieces(const std::vector<b2Vec2>& outline);

}  // namespace eng::detail
