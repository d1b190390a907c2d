/*
 * Runs the whole picture step of the generator. Fonts and the list of tile sets are loaded first,
 * and if either fails the function returns 1 before any picture is written. After that every
 * writer runs whatever the others returned, so one failure does not hold back the remaining
 * pictures but still turns the result into 1.
 */
#include "tools/resgen/resgen.h"

#include <vector>

#include "tools/resgen/art/art_text.h"
#include "tools/resgen/art/board_art.h"
#include "tools/resgen/art/career_art.h"
#include "tools/resgen/art/level_art.h"
#include "tools/resgen/art/menu_art.h"
#include "tools/resgen/art/options_art.h"
#include "tools/resgen/art/panel_art.h"
#include "tools/resgen/art/room_art.h"
#include "tools/resgen/art/shell_art.h"
#include "tools/resgen/art/slot_art.h"
#include "tools/resgen/art/tile_atlas.h"
#include "tools/resgen/art/tile_sets.h"
#include "tools/resgen/art/trophy_art.h"
#include "tools/resgen/art/title_art.h"

int generate_pictures(const RESGEN_CONTEXT& ctx)
{
    ART_TEXT text;
    // One ART_TEXT is opened here and passed to each writer that takes text, so this has to come
    // before them.
    if (!text.open(ctx.font_path, ctx.bold_font_path, ctx.cjk_font_path))
        return 1;
    std::vector<TILE_SET_FILES> sets;
    if (!read_tile_sets(ctx.source_root + "/config/tiles.xml", sets))
        return 1;

    bool ok = true;
    for (size_t i = 0; i < sets.size(); ++i) {
        // The style follows the position in the list, not the file name: reordering the sets in
        // tiles.xml gives their files a different look.
        const TILE_STYLE style = tile_style(static_cast<int>(i));
        ok = write_tile_atlas(ctx.out_root + "/data/tiles/" + sets[i].atlas, style, text) && ok;
        ok = write_tile_chooser(ctx.out_root + "/data/surfaces/options/" + sets[i].chooser, style, text) && ok;
    }
    ok = write_board_art(ctx.out_root) && ok;
    ok = write_panel_art(ctx.out_root, text) && ok;
    ok = write_menu_art(ctx.out_root, text) && ok;
    ok = write_slot_art(ctx.out_root) && ok;
    ok = write_shell_art(ctx.out_root, text) && ok;
    ok = write_options_art(ctx.out_root) && ok;
    ok = write_trophy_art(ctx.out_root, text) && ok;
    ok = write_menu_bar_art(ctx.out_root) && ok;
    ok = write_packs_art(ctx.out_root) && ok;
    ok = write_levels_art(ctx.out_root, text) && ok;
    ok = write_title_art(ctx.out_root, text) && ok;
    ok = write_players_art(ctx.out_root) && ok;
    ok = write_comic_art(ctx.out_root, text) && ok;
    ok = write_level_art(ctx.out_root) && ok;
    ok = write_room_art(ctx.out_root) && ok;
    return ok ? 0 : 1;
}
