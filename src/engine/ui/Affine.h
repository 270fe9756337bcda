#pragma once
// A 3D affine map (3x3 linear part plus translation): p' = m * p + t. Used for object frames (local to world)
// and for the world-to-screen map of orthographic cameras, so a UI element's local point reaches screen
// pixels through one product.
#include <cmath>

#include "engine/Math.h"

namespace engine {

struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // m[row][column]
    Vector3 t{};

    static Affine Identity() { return {}; }
    static Affine Translation(Vector3 p) {
        Affine a;
        a.t = p;
        return a;
    }
    static Affine Scale(Vector3 s) {
        Affine a;
        a.m[0][0] = s.x;
        a.m[1][1] = s.y;
        a.m[2][2] = s.z;
        return a;
    }
    // Translation * rotation * scale. Euler angles in degrees, applied about z, then x, then y.
    static Affine TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
        Affine a;
        if (eulerDegrees.x == 0 && eulerDegrees.y == 0) {
            // The common 2D case: a rotation about z only.
            const float r = eulerDegrees.z * Mathf::Deg2Rad;
            const float c = eulerDegrees.z == 0 ? 1.f : std::cos(r),
                        s = eulerDegrees.z == 0 ? 0.f : std::sin(r);
            a.m[0][0] = c * scale.x;
            a.m[0][1] = -s * scale.y;
            a.m[1][0] = s * scale.x;
            a.m[1][1] = c * scale.y;
            a.m[2][2] = scale.z;
        } else {
            const Affine rz = RotationZ(eulerDegrees.z), rx = RotationX(eulerDegrees.x),
                         ry = RotationY(eulerDegrees.y);
            a = ry * rx * rz * Scale(scale);
        }
        a.t = position;
        return a;
    }

    Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + t; }
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // (this * o)(p) = this(o(p)).
    Affine operator*(const Affine& o) const {
        Affine r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        r.t = MultiplyPoint(o.t);
        return r;
    }
    // False (and `out` untouched) when the map is singular, for example a scale of 0.
    bool Inverse(Affine& out) const {
        const float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
                    h = m[2][1], i = m[2][2];
        const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
        const float det = a * A + b * B + c * C;
        if (std::fabs(det) < 1e-20f) return false;
        const float k = 1.f / det;
        Affine r;
        r.m[0][0] = A * k;
        r.m[0][1] = -(b * i - c * h) * k;
        r.m[0][2] = (b * f - c * e) * k;
        r.m[1][0] = B * k;
        r.m[1][1] = (a * i - c * g) * k;
        r.m[1][2] = -(a * f - c * d) * k;
        r.m[2][0] = C * k;
        r.m[2][1] = -(a * h - b * g) * k;
        r.m[2][2] = (a * e - b * d) * k;
        r.t = -r.MultiplyVector(t);
        out = r;
        return true;
    }
    // The point (x, y, 0) of this map's source plane z = 0 whose image has the given x and y: the hit of a
    // ray along z (an orthographic view) with a flat element. False when the plane is seen edge-on.
    bool InverseXY(Vector2 xy, Vector2& out) const {
        const float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
        const float det = a * d - b * c;
        if (std::fabs(det) < 1e-20f) return false;
        const float px = xy.x - t.x, py = xy.y - t.y;
        out = {(d * px - b * py) / det, (a * py - c * px) / det};
        return true;
    }

  private:
    static Affine RotationX(float deg) {
        const float r = deg * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        Affine a;
        a.m[1][1] = c;
        a.m[1][2] = -s;
        a.m[2][1] = s;
        a.m[2][2] = c;
        return a;
    }
    static Affine RotationY(float deg) {
        const float r = deg * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        Affine a;
        a.m[0][0] = c;
        a.m[0][2] = s;
        a.m[2][0] = -s;
        a.m[2][2] = c;
        return a;
    }
    static Affine RotationZ(float deg) {
        const float r = deg * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        Affine a;
        a.m[0][0] = c;
        a.m[0][1] = -s;
        a.m[1][0] = s;
        a.m[1][1] = c;
        return a;
    }
};

}  // namespace engine
