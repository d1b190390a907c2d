// A player file as the game meets it at start: made usable, read for its last
// player and for one by name, written back and read again. A damaged file
// must be kept aside and a written one must parse.
#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "fuzz_support.h"
#include "game/profile/player.h"
#include "game/profile/player_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = scratch_folder() + "/player";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    const std::string path = folder + "/player.xml";
    if (!write_file(path, data, size))
        return 0;
    std::unique_ptr<MAHJONG_PLAYER> last(ensure_player_file(path));
    MAHJONG_PLAYER named(L"Anna", path);
    named.m_money = 12345;
    named.record_max_score(named.m_lastpack, named.m_lastlevel, 1000);
    named.recharge_bonuses();
    if (named.save() == 1) {
        pugi::xml_document written;
        if (read_player_document(path, written) != PLAYER_FILE_OK)
            std::abort();
        // A name the file lacks gives its first player, so the profile is
        // asked for again under the name it was saved with.
        MAHJONG_PLAYER again(named.m_name, path);
        if (!named.m_name.empty() && again.m_money != named.m_money)
            std::abort();
    }
    return 0;
}
