#pragma once
// A 2D affine map (two basis columns and a translation): how UI elements are placed.
#include "engine/core/Math.h"

namespace eng {

struct Matrix2D {
    Vec2 cx{1, 0}, cy{0, 1}, t{0, 0};

    static Matrix2D Translate(Vec2 p) { return {{1, 0}, {0, 1}, p}; }
    static Matrix2D Scale(float sx, float sy) { return {{sx, 0}, {0, sy}, {}}; }
    Vec2 Point(Vec2 p) const { return cx * p.x + cy * p.y + t; }
    Vec2 Direction(Vec2 d) const { return cx * d.x + cy * d.y; }
    Matrix2D operator*(const Matrix2D& o) const {
        return {Direction(o.cx), Direction(o.cy), Point(o.t)};
    }
    float Determinant() const { return cx.x * cy.y - cy.x * cx.y; }
    // False when the map squashes everything onto a line (a zero scale).
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    Matrix2D Inverse() const {
        float inv = 1.0f / Determinant();
        Matrix2D m{{cy.y * inv, -cx.y * inv}, {-cy.x * inv, cx.x * inv}, {}};
        m.t = -m.Direction(t);
        return m;
    }
};

}  // namespace eng
