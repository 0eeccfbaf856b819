/*
 * Cuts an outline into convex counter-clockwise pieces small enough for a Box2D polygon. The
 * outline is cleaned and wound counter-clockwise, then split into fans if it only turns left, or
 * into triangles by ear clipping if not. Each piece enters the result through AddPiece, whose hull
 * drops slivers, so an outline without usable area gives an empty list.
 */
#include "engine/physics/detail/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

namespace {

constexpr float kWeld = b2_linearSlop;  // Box2D welds closer points itself: stay clear of it
constexpr float kMinArea = 1e-5f;
constexpr size_t kMaxCorners = b2_maxPolygonVertices;

// Twice the signed area of the triangle; positive when o, a, b turn left.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return b2Cross(a - o, b - o);
}

float SignedArea(const Piece& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) twice += b2Cross(p[i], p[(i + 1) % p.size()]);
    return twice * 0.5f;
}

// Without repeated points (as Box2D would weld them) and without straight-through corners.
Piece Cleaned(const std::vector<b2Vec2>& outline) {
    Piece out;
    for (b2Vec2 p : outline)
        if (out.empty() || b2DistanceSquared(p, out.back()) > kWeld * kWeld) out.push_back(p);
    // The outline closes by itself, so a last point repeating the first is dropped.
    while (out.size() > 1 && b2DistanceSquared(out.front(), out.back()) <= kWeld * kWeld)
        out.pop_back();
    for (size_t i = 0; out.size() >= 3 && i < out.size();) {
        size_t n = out.size();
        b2Vec2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
        float span = b2Distance(a, b) * b2Distance(b, c);
        // Cross divided by span is the sine of the turn, which makes the limit independent of
        // size.
        if (std::fabs(Cross(a, b, c)) <= 1e-6f * span) {
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
            // Removing a corner gives its neighbours new angles, so the check starts over.
            i = 0;
        } else {
            ++i;
        }
    }
    return out;
}

// Counter-clockwise convex hull (monotone chain); empty when it has no usable area.
Piece Hull(Piece pts) {
    if (pts.size() < 3) return {};
    std::sort(pts.begin(), pts.end(),
              [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Piece hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The upper chain runs back from the point before last; lower keeps it from popping the end of
    // the lower chain.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The chain ends on its starting point again, so the last entry goes.
    hull.resize(k > 0 ? k - 1 : 0);
    hull = Cleaned(hull);
    if (hull.size() < 3 || SignedArea(hull) < kMinArea) return {};
    return hull;
}

void AddPiece(const Piece& piece, std::vector<Piece>& out) {
    Piece hull = Hull(piece);
    if (!hull.empty()) out.push_back(std::move(hull));
}

bool IsConvex(const Piece& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// A convex outline as fans of at most eight corners around its first corner.
void AddConvex(const Piece& p, std::vector<Piece>& out) {
    if (p.size() <= kMaxCorners) {
        AddPiece(p, out);
        return;
    }
    // Steps by six so that neighbouring fans share a corner and leave no gap: ten corners give 0
    // to 7, then 0, 7, 8, 9.
    for (size_t i = 1; i + 1 < p.size(); i += kMaxCorners - 2) {
        Piece fan{p[0]};
        for (size_t j = i; j <= std::min(i + kMaxCorners - 2, p.size() - 1); ++j)
            fan.push_back(p[j]);
        AddPiece(fan, out);
    }
}

// Needs a counter-clockwise triangle; points on its edges count as inside.
bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
void AddConcave(const Piece& p, std::vector<Piece>& out) {
    // Holds indices into p, so clipping an ear leaves p untouched.
    std::vector<size_t> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    while (ring.size() > 3) {
        size_t m = ring.size();
        bool clipped = false;
        for (size_t k = 0; k < m && !clipped; ++k) {
            size_t a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
            // A straight or inward corner cannot be an ear.
            if (Cross(p[a], p[b], p[c]) <= 0) continue;
            bool empty = true;
            for (size_t r : ring)
                if (r != a && r != b && r != c && InTriangle(p[r], p[a], p[b], p[c])) empty = false;
            if (!empty) continue;
            AddPiece({p[a], p[b], p[c]}, out);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (!clipped) {
            // Not simple (it crosses itself): its hull is the best guess left.
            Piece rest;
            for (size_t r : ring) rest.push_back(p[r]);
            // Triangles already clipped stay in the result. The hull may have more than eight
            // corners, hence AddConvex.
            AddConvex(Hull(rest), out);
            return;
        }
    }
    AddPiece({p[ring[0]], p[ring[1]], p[ring[2]]}, out);
}

}  // namespace

std::vector<Piece> ConvexPieces(const std::vector<b2Vec2>& outline) {
    Piece p = Cleaned(outline);
    std::vector<Piece> out;
    if (p.size() < 3) return out;
    // The convexity and ear tests take a left turn as outward, so a clockwise outline is reversed
    // first.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p)) {
        AddConvex(p, out);
    } else {
        AddConcave(p, out);
    }
    return out;
}

}  // namespace eng::detail
