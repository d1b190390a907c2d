/*
 * Builds and combines transforms for row vectors, where the matrix on the left acts first.
 * translate(), scale() and rotate() each fill an identity matrix and pass it to multiply(), which
 * puts it on the left, so the step added last is the first to reach a point. After translate(10,
 * 0, 0) and then scale(2, 2, 2), x = 3 becomes 3 * 2 + 10 = 16.
 */
#include "engine/render/matrix.h"

#include <cmath>

namespace KEL {

void KC_MATRIX::set_identity()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m_rows[r][c] = r == c ? 1.0f : 0.0f;
}

KC_MATRIX KC_MATRIX::product(const KC_MATRIX& a, const KC_MATRIX& b)
{
    // Summed in a separate matrix, so either operand may be the one the result is assigned to, as
    // in multiply().
    KC_MATRIX out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m_rows[r][k] * b.m_rows[k][c];
            out.m_rows[r][c] = sum;
        }
    return out;
}

void KC_MATRIX::multiply(const KC_MATRIX& other)
{
    *this = product(other, *this);
}

void KC_MATRIX::translate(float x, float y, float z)
{
    KC_MATRIX t;
    t.m_rows[3][0] = x;
    t.m_rows[3][1] = y;
    t.m_rows[3][2] = z;
    multiply(t);
}

void KC_MATRIX::scale(float sx, float sy, float sz)
{
    KC_MATRIX s;
    s.m_rows[0][0] = sx;
    s.m_rows[1][1] = sy;
    s.m_rows[2][2] = sz;
    multiply(s);
}

void KC_MATRIX::rotate(float ax, float ay, float az)
{
    // The plane each rotation turns: (1, 2) about X, (2, 0) about Y, (0, 1) about Z.
    const float angles[3] = {ax, ay, az};
    // The order within each pair sets the direction: a quarter turn about Z takes (1, 0) to (0,
    // 1).
    const int planes[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        if (angles[axis] == 0.0f)
            continue;
        const int a = planes[axis][0];
        const int b = planes[axis][1];
        KC_MATRIX r;
        r.m_rows[a][a] = r.m_rows[b][b] = std::cos(angles[axis]);
        r.m_rows[a][b] = std::sin(angles[axis]);
        r.m_rows[b][a] = -std::sin(angles[axis]);
        multiply(r);
    }
}

void KC_MATRIX::transform_point(float& x, float& y, float& z) const
{
    const float (&m)[4][4] = m_rows;
    // All three sums need the old x, y and z, so nothing is written back until they are done.
    const float tx = x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0];
    const float ty = x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1];
    const float tz = x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2];
    x = tx;
    y = ty;
    z = tz;
}

KC_MATRIX KC_MATRIX::perspective_lh(float fov_y, float aspect, float near_plane, float far_plane)
{
    KC_MATRIX p;
    const float y_scale = 1.0f / std::tan(fov_y * 0.5f);
    p.m_rows[0][0] = y_scale / aspect;
    p.m_rows[1][1] = y_scale;
    // Depth over w runs from 0 at the near plane to 1 at the far plane. The planes must differ and
    // the aspect must not be 0, or the divisions fail.
    p.m_rows[2][2] = far_plane / (far_plane - near_plane);
    p.m_rows[2][3] = 1.0f;
    p.m_rows[3][2] = -near_plane * far_plane / (far_plane - near_plane);
    p.m_rows[3][3] = 0.0f;
    return p;
}

} // namespace KEL
