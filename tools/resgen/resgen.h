#pragma once
#include <string>

// What every generation step needs to know. Steps return 0 on success and
// print what they could not make (naming the file) otherwise.
struct RESGEN_CONTEXT {
    std::string out_root;     // the Resources folder being written
    std::string source_root;  // the authored resources/ folder
    std::string password;     // archive password of the password folders
    std::string font_path;    // DejaVu Sans
    std::string bold_font_path;
    std::string cjk_font_path; // AR PL UKai, for the characters on the tiles
};

int generate_config(const RESGEN_CONTEXT& ctx);   // authored XML copied into place
int generate_texts(const RESGEN_CONTEXT& ctx);    // strings.xml per language
int generate_levels(const RESGEN_CONTEXT& ctx);   // the 120 level files
int generate_sounds(const RESGEN_CONTEXT& ctx);   // effects and music
int generate_pictures(const RESGEN_CONTEXT& ctx); // tile atlases, board and panel art
int generate_fonts(const RESGEN_CONTEXT& ctx);    // bitmap fonts for every glyph the texts use
int pack_archives(const RESGEN_CONTEXT& ctx);     // password folders into zip archives
