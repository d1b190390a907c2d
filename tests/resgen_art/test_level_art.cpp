/*
 * Checks the pictures of the level screens by size and by sampled pixels. PNGs go through
 * load_picture(), while the room backgrounds are decoded by the JPEG wrapper, whose brightness and
 * busyness measures decide whether the board area is calm enough. The room test also assembles a
 * half-size contact sheet of the six rooms for viewing.
 */
#include <cairo.h>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/resgen_art/art_output.h"

namespace {

const char* const ROOMS[6] = {"Lotus_room.jpg",   "Crane_room2.jpg",     "Bamboo_room3.jpg",
                              "Phoenix_room.jpg", "CherryTree_room.jpg", "Dragon_room6.jpg"};

// Owns the decoded buffer and frees it on destruction; copying is disabled because two owners
// would free it twice.
struct JPEG {
    int width = 0, height = 0, channels = 0;
    unsigned char* data = nullptr;
    // Asking for 3 components makes the buffer RGB whatever the file holds, which luma() relies on
    // for its step of 3; channels receives the file's own count. On failure data stays null, so
    // check it before measuring.
    explicit JPEG(const std::string& path) { data = stbi_load(path.c_str(), &width, &height, &channels, 3); }
    ~JPEG() { stbi_image_free(data); }
    JPEG(const JPEG&) = delete;
    JPEG& operator=(const JPEG&) = delete;
    double luma(int x, int y) const
    {
        const unsigned char* p = data + (static_cast<size_t>(y) * width + x) * 3;
        return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
    }
    // Mean absolute step between neighbouring pixels: how busy a box is.
    double busyness(int x0, int y0, int w, int h) const
    {
        // Compares horizontal neighbours only. Each row has w - 1 steps, so w must be at least 2:
        // lumas 10, 12, 11 give steps 2 and 1, a mean of 1.5.
        double sum = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w - 1; ++x)
                sum += std::fabs(luma(x + 1, y) - luma(x, y));
        return sum / (static_cast<double>(w - 1) * h);
    }
};

} // namespace

TEST(ArtLevelScreens, PanelIconsAndStarsHaveTheirSizes)
{
    struct {
        const char* name;
        int width, height;
    } const listed[] = {
        {"FinishPanel_back.png", 600, 480}, {"Special_icon.png", 48, 48}, {"Step_icon.png", 48, 48},
        {"Time_icon.png", 48, 48},          {"star_active_passive.png", 72, 36},
    };
    for (const auto& l : listed) {
        SCOPED_TRACE(l.name);
        const PICTURE p = load_picture(art_output() + "/data/surface/" + l.name);
        ASSERT_EQ(l.width, p.width);
        ASSERT_EQ(l.height, p.height);
        // At least a third of the picture must be inked, so a blank file of the right size fails;
        // for a 48 x 48 icon that is more than 768 pixels.
        EXPECT_GT(p.inked(0, 0, p.width, p.height), p.width * p.height / 3);
    }
    // The panel's text ground is light: dark text is printed on it.
    const PICTURE panel = load_picture(art_output() + "/data/surface/FinishPanel_back.png");
    for (int y : {55, 130, 200, 270}) {
        const uint32_t c = panel.at(300, y);
        // Green stands in for brightness. The value is premultiplied, so a see-through pixel fails
        // as well.
        EXPECT_GT((c >> 8) & 0xff, 180u) << "row " << y;
    }
    // The two star cells differ: earned and not earned.
    const PICTURE stars = load_picture(art_output() + "/data/surface/star_active_passive.png");
    // The cells are 36 px wide, so x 18 and 54 are the same point in each.
    EXPECT_NE(stars.at(18, 19), stars.at(54, 19));
}

TEST(ArtLevelScreens, RoomsAreFullScreenJpegsCalmWhereTheBoardLies)
{
    // Two columns of 512 and three rows of 384; the last room, k = 5, lands at (512, 768).
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 1152);
    cairo_t* cr = cairo_create(sheet);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(ROOMS[k]);
        const std::string path = art_output() + "/data/surface/" + ROOMS[k];
        JPEG room(path);
        ASSERT_NE(nullptr, room.data) << "not a readable JPEG: " << path;
        ASSERT_EQ(1024, room.width);
        ASSERT_EQ(768, room.height);
        // The middle, where the board stands, is far quieter than the sides.
        const double middle = room.busyness(300, 200, 424, 400);
        // Two strips 240 px wide, one against each screen edge (784 + 240 = 1024), averaged so
        // both sides count equally.
        const double sides = (room.busyness(0, 100, 240, 600) + room.busyness(784, 100, 240, 600)) / 2;
        EXPECT_LT(middle, 1.5);
        // A relative limit beside the absolute one: a middle of 1.2 needs sides above 3.6.
        EXPECT_GT(sides, middle * 3);
        // Dark along the bottom: the page counter is light text.
        EXPECT_LT(room.luma(512, 740), 90);

        // Half-size copy into the contact sheet.
        cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 512, 384);
        unsigned char* data = cairo_image_surface_get_data(half);
        const int stride = cairo_image_surface_get_stride(half);
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 512; ++x) {
                // Takes every second pixel of every second row without averaging. The fixed 1024
                // is the row length asserted above; the last sample is column 1022 of row 766.
                const unsigned char* p = room.data + (static_cast<size_t>(2 * y) * 1024 + 2 * x) * 3;
                reinterpret_cast<uint32_t*>(data + y * stride)[x] = (p[0] << 16) | (p[1] << 8) | p[2];
            }
        // Tells cairo that the pixels were changed directly, so it does not draw from stale cached
        // contents.
        cairo_surface_mark_dirty(half);
        cairo_set_source_surface(cr, half, (k % 2) * 512, (k / 2) * 384);
        cairo_paint(cr);
        // Only this reference is dropped; the context keeps its own while the surface is its
        // source.
        cairo_surface_destroy(half);
    }
    cairo_destroy(cr);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_write_to_png(sheet, KEL_ART_OUTPUT "/preview_rooms.png"));
    cairo_surface_destroy(sheet);
}
