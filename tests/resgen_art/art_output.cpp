/*
 * Builds the tree that the art tests inspect and turns its PNGs back into pixel arrays.
 * art_output() runs generate_art() on first use and hands later callers the same folder.
 * generate_art() must place the text tables and level files before the steps that read them, and
 * load_picture() then serves single files from the result.
 */
#include "tests/resgen_art/art_output.h"

#include <cairo.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

RESGEN_CONTEXT art_context(const std::string& out_root)
{
    RESGEN_CONTEXT ctx;
    ctx.out_root = out_root;
    ctx.source_root = KEL_SOURCE_DIR "/resources";
    ctx.password = KEL_REPOSITORY_PASSWORD;
    ctx.font_path = KEL_DEJAVU_SANS;
    ctx.bold_font_path = KEL_DEJAVU_SANS_BOLD;
    ctx.cjk_font_path = KEL_UKAI_CJK;
    return ctx;
}

int generate_art(const std::string& out_root)
{
    std::error_code ec;
    // Emptied first, so a picture left by an earlier run cannot stand in for one that is no longer
    // written.
    fs::remove_all(out_root, ec);
    const fs::path tables = fs::path(KEL_TEST_RESOURCES) / "data" / "localization";
    // With an error code, a missing tables folder gives an empty loop instead of an exception.
    for (const auto& language : fs::directory_iterator(tables, ec)) {
        const fs::path target = fs::path(out_root) / "data" / "localization" / language.path().filename();
        fs::create_directories(target);
        fs::copy_file(language.path() / "strings.xml", target / "strings.xml", ec);
    }
    // The level thumbnails are drawn from the level files, which the generator
    // writes before the pictures.
    const fs::path levels = fs::path(out_root) / "XML" / "levels";
    fs::create_directories(levels);
    fs::copy(fs::path(KEL_TEST_RESOURCES) / "XML" / "levels", levels, ec);
    const RESGEN_CONTEXT ctx = art_context(out_root);
    // The sum calls both steps even when one returns non-zero.
    return generate_pictures(ctx) + generate_fonts(ctx);
}

const std::string& art_output()
{
    // A function-local static is initialised once, so a failed generation is reported in the test
    // that asks first; later tests still get the path.
    static const std::string root = [] {
        const std::string out = KEL_ART_OUTPUT "/run1";
        EXPECT_EQ(0, generate_art(out)) << "the art steps failed; see their messages";
        return out;
    }();
    return root;
}

int PICTURE::inked(int x, int y, int w, int h) const
{
    int count = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            count += alpha(i, j) > 0;
    return count;
}

PICTURE load_picture(const std::string& path)
{
    PICTURE picture;
    picture.path = path;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        picture.width = cairo_image_surface_get_width(s);
        picture.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        // Rows are packed without cairo's stride padding, because at() indexes by y * width + x.
        picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels[static_cast<size_t>(y) * picture.width + x] =
                    reinterpret_cast<const uint32_t*>(data + y * stride)[x];
    }
    cairo_surface_destroy(s);
    return picture;
}
