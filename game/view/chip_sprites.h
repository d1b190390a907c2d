#pragma once
#include <string>

namespace KEL {
class KC_SPRITE;
class KC_TEXTURE;
}

// The sprites every chip is drawn with, cut from a tile set's atlas picture
// (9 x 6 cells: faces by code, the three bases in row 4, the shade cell at
// the start of row 5), and the level editor's two chip pictures.
class CHIP_SPRITES {
public:
    CHIP_SPRITES() = default;
    ~CHIP_SPRITES();
    CHIP_SPRITES(const CHIP_SPRITES&) = delete;
    CHIP_SPRITES& operator=(const CHIP_SPRITES&) = delete;

    // Reads "tiles.xml" for the named set (geometry into the tile globals)
    // and rebuilds the bases; the face atlas keeps the cell size of the first
    // set it was made for. Answers the atlas texture, which may be the
    // renderer's default texture (or null without a renderer).
    KEL::KC_TEXTURE* load(const std::string& set_name);

    KEL::KC_SPRITE* m_base_normal = nullptr;
    KEL::KC_SPRITE* m_base_bonus = nullptr;
    KEL::KC_SPRITE* m_base_special = nullptr;
    KEL::KC_SPRITE* m_shade_cell = nullptr;
    KEL::KC_SPRITE* m_face_atlas = nullptr;
    KEL::KC_SPRITE* m_pic_free_chip = nullptr;
    KEL::KC_SPRITE* m_pic_empty_chip = nullptr;

private:
    void delete_bases();
    void release(KEL::KC_TEXTURE*& texture);

    KEL::KC_TEXTURE* m_atlas = nullptr;
    KEL::KC_TEXTURE* m_free_picture = nullptr;
    KEL::KC_TEXTURE* m_empty_picture = nullptr;
};

// Pivot at the centre of the sprite's quad. The kit's anchors use the whole
// picture's size, which is wrong for an atlas cell or a stretched picture.
void pivot_at_quad_centre(KEL::KC_SPRITE& sprite);
