#include "tools/resgen/resgen.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: resgen --out DIR/Resources --source DIR --password P --font TTF --bold-font TTF --cjk-font TTC\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    RESGEN_CONTEXT ctx;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* key = argv[i];
        const char* value = argv[i + 1];
        if (!std::strcmp(key, "--out")) ctx.out_root = value;
        else if (!std::strcmp(key, "--source")) ctx.source_root = value;
        else if (!std::strcmp(key, "--password")) ctx.password = value;
        else if (!std::strcmp(key, "--font")) ctx.font_path = value;
        else if (!std::strcmp(key, "--bold-font")) ctx.bold_font_path = value;
        else if (!std::strcmp(key, "--cjk-font")) ctx.cjk_font_path = value;
        else return usage();
    }
    if (ctx.out_root.empty() || ctx.source_root.empty())
        return usage();

    // Start from an empty tree: archives replace folders of the same name, so
    // an earlier run's output would stand in the way, and nothing stale may
    // survive into the result. The name check keeps a mistyped --out from
    // wiping anything else.
    namespace fs = std::filesystem;
    if (fs::path(ctx.out_root).filename() != "Resources") {
        std::fprintf(stderr, "resgen: --out must name a folder called Resources: %s\n", ctx.out_root.c_str());
        return 2;
    }
    std::error_code ec;
    fs::remove_all(ctx.out_root, ec);
    if (!ec)
        fs::create_directories(ctx.out_root, ec);
    if (ec) {
        std::fprintf(stderr, "resgen: cannot make %s: %s\n", ctx.out_root.c_str(), ec.message().c_str());
        return 1;
    }

    // Texts come before fonts: the fonts carry every glyph that the texts use;
    // levels before pictures, which draw the level thumbnails. The sounds,
    // the longest step, share nothing with pictures and fonts and run beside
    // them. Archives come last: they pack what the other steps wrote.
    for (auto step : {generate_config, generate_texts, generate_levels})
        if (step(ctx) != 0)
            return 1;
    int sounds = 0;
    std::thread sound_thread([&ctx, &sounds] { sounds = generate_sounds(ctx); });
    const int art = generate_pictures(ctx) != 0 || generate_fonts(ctx) != 0;
    sound_thread.join();
    if (art || sounds != 0 || pack_archives(ctx) != 0)
        return 1;
    return 0;
}
