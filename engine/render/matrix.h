#pragma once

namespace KEL {

// A 4 x 4 matrix, m_rows[row][column], used with row vectors: a point is the
// row (x, y, z, 1) times the matrix, translation in the bottom row.
struct KC_MATRIX {
    float m_rows[4][4];

    KC_MATRIX() { set_identity(); }

    void set_identity();
    // this := other x this
    void multiply(const KC_MATRIX& other);
    // this := T x this
    void translate(float x, float y, float z);
    // this := S x this
    void scale(float sx, float sy, float sz);
    // For each non-zero angle (radians) in the order X, Y, Z: this := R x this.
    void rotate(float ax, float ay, float az);

    // (x, y, z, 1) x this, divided by nothing: the affine part only.
    void transform_point(float& x, float& y, float& z) const;

    // a x b
    static KC_MATRIX product(const KC_MATRIX& a, const KC_MATRIX& b);
    // Left-handed perspective projection, vertical field of view fov_y.
    static KC_MATRIX perspective_lh(float fov_y, float aspect, float near_plane, float far_plane);
};

} // namespace KEL
