#include <cairo.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>

#include "tests/resgen_art/art_output.h"

// Composes the atlases and a small board the way the game draws them and
// keeps the result as preview_*.png beside the test output, for looking at.
namespace {

const int CELL_W = 58, CELL_H = 72, TILE_W = 48, TILE_H = 62, OFFSET = 5;

void draw_cell(cairo_t* cr, cairo_surface_t* atlas, int cell, double x, double y)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, CELL_W, CELL_H);
    cairo_clip(cr);
    cairo_set_source_surface(cr, atlas, x - (cell % 9) * CELL_W, y - (cell / 9) * CELL_H);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Base then face one layer up, centred on the chip's point.
void draw_tile(cairo_t* cr, cairo_surface_t* atlas, int code, int base, double cx, double cy, int layer)
{
    const double bx = cx + OFFSET * layer - CELL_W / 2.0, by = cy - OFFSET * layer - CELL_H / 2.0;
    draw_cell(cr, atlas, 42 + base, bx, by);
    draw_cell(cr, atlas, code, bx + OFFSET, by - OFFSET);
}

cairo_surface_t* picture(const std::string& folder, const std::string& name)
{
    return cairo_image_surface_create_from_png((art_output() + "/" + folder + "/" + name).c_str());
}

// Draws frame `frame` of a picture cut into `columns` x `rows` cells, centred on (x, y).
void draw_frame(cairo_t* cr, const std::string& folder, const std::string& name, int columns, int rows, int frame,
                double x, double y)
{
    cairo_surface_t* s = picture(folder, name);
    const double w = cairo_image_surface_get_width(s) / columns, h = cairo_image_surface_get_height(s) / rows;
    cairo_save(cr);
    cairo_rectangle(cr, x - w / 2, y - h / 2, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, x - w / 2 - (frame % columns) * w, y - h / 2 - (frame / columns) * h);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Text the way the game lays it out: pen at the line's top-left, each glyph
// advancing by its width plus the letter spacing, tinted by the colour.
void draw_text(cairo_t* cr, const char* font, int spacing, const std::string& text, double x, double y)
{
    pugi::xml_document doc;
    doc.load_file((art_output() + "/data/fonts/" + font + ".fnt").c_str());
    cairo_surface_t* page = picture("data/fonts", std::string(font) + ".png");
    for (char ch : text) {
        for (pugi::xml_node c : doc.child("font").child("chars").children("char")) {
            if (c.attribute("id").as_int() != ch)
                continue;
            const int gx = c.attribute("x").as_int(), gy = c.attribute("y").as_int();
            const int w = c.attribute("width").as_int(), h = c.attribute("height").as_int();
            cairo_save(cr);
            cairo_rectangle(cr, x, y + c.attribute("yoffset").as_int(), w, h);
            cairo_clip(cr);
            cairo_set_source_rgb(cr, 1.0, 0.96, 0.88);
            cairo_mask_surface(cr, page, x - gx, y + c.attribute("yoffset").as_int() - gy);
            cairo_restore(cr);
            x += w + spacing;
        }
    }
    cairo_surface_destroy(page);
}

} // namespace

TEST(ArtPreview, BoardAndAtlasesComposeIntoPreviews)
{
    cairo_surface_t* atlas = cairo_image_surface_create_from_png((art_output() + "/data/tiles/tiles_set2.png").c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(atlas));

    cairo_surface_t* board = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
    cairo_t* cr = cairo_create(board);
    cairo_pattern_t* ground = cairo_pattern_create_radial(512, 384, 100, 512, 384, 700);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.36, 0.2, 0.12);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.12, 0.06, 0.04);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);

    // A three-layer pyramid of all 42 faces; drawn back to front: lower
    // layers first, then top rows first, right to left within a row.
    int code = 0;
    for (int layer = 0; layer < 3; ++layer) {
        const int columns = 12 - 4 * layer, rows = 6 - 2 * layer;
        for (int row = 0; row < rows; ++row)
            for (int column = columns - 1; column >= 0; --column) {
                const double x = 512 + (column - (columns - 1) / 2.0) * TILE_W;
                const double y = 400 + (row - (rows - 1) / 2.0) * TILE_H;
                const int base = (code * 7) % 23 == 0 ? 1 : (code * 5) % 29 == 0 ? 2 : 0;
                draw_tile(cr, atlas, code % 42, base, x, y, layer);
                ++code;
            }
    }
    // The blocked-tile shade over one tile of the bottom row.
    draw_cell(cr, atlas, 45, 512 - 5.5 * TILE_W - CELL_W / 2.0, 400 + 2.5 * TILE_H - CELL_H / 2.0);
    cairo_destroy(cr);
    const std::string board_path = KEL_ART_OUTPUT "/preview_board.png";
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_write_to_png(board, board_path.c_str()));
    cairo_surface_destroy(board);

    // Every atlas at twice its size on a table-green ground.
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 522 * 2, 432 * 2);
    cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.15, 0.32, 0.2);
    cairo_paint(cr);
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, atlas, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_write_to_png(sheet, KEL_ART_OUTPUT "/preview_atlas.png"));
    cairo_surface_destroy(sheet);
    cairo_surface_destroy(atlas);

    const PICTURE shot = load_picture(board_path);
    ASSERT_EQ(1024, shot.width);
    // The top tile's face lies on its ivory top face: bright, opaque ground.
    const uint32_t c = shot.at(512 + 2 * OFFSET + 8, 400 - 2 * OFFSET - OFFSET - 20);
    EXPECT_GT((c >> 16) & 0xff, 150u);
}

TEST(ArtPreview, PanelAndMenuComposeIntoAPreview)
{
    cairo_surface_t* shot = cairo_image_surface_create_from_png(KEL_ART_OUTPUT "/preview_board.png");
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(shot));
    cairo_t* cr = cairo_create(shot);
    const std::string surface = "data/surface", btns = "data/btns";
    draw_frame(cr, surface, "Left_back.png", 1, 1, 0, 200, 36);
    draw_frame(cr, surface, "Right_back.png", 1, 1, 0, 824, 36);
    draw_frame(cr, surface, "Money.png", 1, 1, 0, 105, 36);
    draw_text(cr, "font_default", 0, "12450", 120, 24);
    draw_frame(cr, surface, "Step_back.png", 1, 1, 0, 290, 36);
    draw_text(cr, "font_title", -5, "36", 300, 22);
    draw_frame(cr, surface, "mult_back.png", 5, 7, 20, 870, 36);
    draw_frame(cr, surface, "Multiplier_numbers.png", 20, 1, 4, 735, 36);
    draw_frame(cr, btns, "GUI_menu_button.png", 5, 1, 3, 507, 34);
    // The open menu: background from the button down, then the four items.
    draw_frame(cr, surface, "Menu_back.png", 1, 1, 0, 512, 34 + 155);
    const char* items[4] = {"MainMenu.png", "Options.png", "Replay.png", "Tutorials.png"};
    for (int k = 0; k < 4; ++k)
        draw_frame(cr, btns, items[k], 5, 1, k == 1 ? 1 : 0, 512, 114 + 50 * k);
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        if (side) {
            cairo_translate(cr, 1024, 0);
            cairo_scale(cr, -1, 1);
        }
        draw_frame(cr, surface, "Slots_back.png", 1, 1, 0, 100, 918 - 135);
        cairo_restore(cr);
    }
    draw_frame(cr, surface, "Skill_Slot1.png", 1, 1, 0, 60, 698);
    draw_frame(cr, btns, "Skill_01_small.png", 5, 1, 0, 60, 698);
    draw_frame(cr, surface, "Skill3_s.png", 1, 1, 0, 60, 698);
    draw_frame(cr, surface, "Bonus_Slot1.png", 1, 1, 0, 964, 698);
    draw_frame(cr, btns, "Bonus_01_small.png", 5, 1, 0, 964, 698);
    draw_frame(cr, surface, "Bonus1_2s.png", 1, 1, 0, 964, 698);
    draw_frame(cr, surface, "Bonus_progres.png", 5, 7, 22, 964, 698);
    draw_frame(cr, surface, "Money_icon.png", 1, 1, 0, 300, 640);
    draw_text(cr, "default", -10, "+120", 320, 628);
    // Selection on the top layer's second tile: its top face is 2 layers plus one
    // face offset up and right of the chip point.
    draw_frame(cr, "data/tiles", "Board.png", 1, 1, 0, 488 + 15, 369 - 15);
    cairo_destroy(cr);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_write_to_png(shot, KEL_ART_OUTPUT "/preview_panel.png"));
    cairo_surface_destroy(shot);
}
