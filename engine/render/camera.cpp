/*
 * Places the eye and axes for a picture of a given size and turns them into a row-vector view
 * matrix. Both the constructor and setup() end in rebuild_view(), and a change to the eye or axes
 * reaches m_view only through another such call.
 */
#include "engine/render/camera.h"

#include <cmath>

namespace KEL {

namespace {

const float PI = 3.14159265358979323846f;

KC_VECTOR3 cross(const KC_VECTOR3& a, const KC_VECTOR3& b)
{
    return {a.m_y * b.m_z - a.m_z * b.m_y, a.m_z * b.m_x - a.m_x * b.m_z, a.m_x * b.m_y - a.m_y * b.m_x};
}

float dot(const KC_VECTOR3& a, const KC_VECTOR3& b)
{
    return a.m_x * b.m_x + a.m_y * b.m_y + a.m_z * b.m_z;
}

void normalise(KC_VECTOR3& v)
{
    const float length = std::sqrt(dot(v, v));
    if (length == 0.0f)
        return;
    v.m_x /= length;
    v.m_y /= length;
    v.m_z /= length;
}

} // namespace

KC_CAMERA::KC_CAMERA(int width, int height)
{
    setup(width, height);
}

void KC_CAMERA::setup(int width, int height)
{
    const float half_height = float(height) / 2.0f;
    // With a field of view of 45 degrees, half the height over tan(22.5 degrees) is the distance
    // at which the height fills the view: 768 gives 384 / 0.4142, about 927.
    m_eye = {float(width) / 2.0f, half_height, half_height / std::tan(PI / 8.0f)};
    m_look = {0, 0, 1};
    m_up = {0, 1, 0};
    m_right = {1, 0, 0};
    rebuild_view();
}

void KC_CAMERA::rebuild_view()
{
    normalise(m_look);
    // Look keeps its direction and up only steers: right comes from both, then up is rebuilt
    // square to them. An up parallel to look gives a zero right axis, which normalise() leaves at
    // zero.
    m_right = cross(m_up, m_look);
    normalise(m_right);
    m_up = cross(m_look, m_right);
    normalise(m_up);

    float (&m)[4][4] = m_view.m_rows;
    m[0][0] = m_right.m_x, m[0][1] = m_up.m_x, m[0][2] = m_look.m_x, m[0][3] = 0;
    m[1][0] = m_right.m_y, m[1][1] = m_up.m_y, m[1][2] = m_look.m_y, m[1][3] = 0;
    m[2][0] = m_right.m_z, m[2][1] = m_up.m_z, m[2][2] = m_look.m_z, m[2][3] = 0;
    m[3][0] = -dot(m_eye, m_right);
    m[3][1] = -dot(m_eye, m_up);
    m[3][2] = -dot(m_eye, m_look);
    m[3][3] = 1;
}

} // namespace KEL
