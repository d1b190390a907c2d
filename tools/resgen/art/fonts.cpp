/*
 * Makes the bitmap fonts by running a table of jobs through FONT_RENDERER. The text fonts share
 * one code list taken from the string tables, so that list comes first; the percent font needs
 * just digits, the space and the percent sign. The result is 0 on success and 1 at the first
 * failure.
 */
#include "tools/resgen/resgen.h"

#include <vector>

#include "tools/resgen/art/font_coverage.h"
#include "tools/resgen/art/font_renderer.h"

int generate_fonts(const RESGEN_CONTEXT& ctx)
{
    std::vector<uint32_t> text_codes;
    if (!text_font_codes(ctx.out_root, text_codes))
        return 1;
    const std::vector<uint32_t> percent_codes = {' ', '%', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

    struct FONT_JOB {
        FONT_STYLE font;
        // Borrowed from the two vectors above, which outlive the jobs.
        const std::vector<uint32_t>* codes;
        const char* name;
    };
    // The letter spacings are the ones the game applies to each font; the
    // board font looks like the default font.
    const FONT_JOB jobs[] = {
        {{ctx.font_path, 17, 24, 0, 0, "font_default.png"}, &text_codes, "font_default"},
        {{ctx.bold_font_path, 22, 30, -5, 0, "font_title.png"}, &text_codes, "font_title"},
        {{ctx.bold_font_path, 40, 48, -3, 3, "font_loading.png"}, &percent_codes, "font_loading"},
        {{ctx.font_path, 17, 24, -10, 0, "default.png"}, &text_codes, "default"},
    };
    const std::string folder = ctx.out_root + "/data/fonts/";
    for (const FONT_JOB& job : jobs)
        if (!FONT_RENDERER::render(job.font, *job.codes, folder + job.name + ".fnt", folder + job.font.page_name))
            return 1;
    return 0;
}
