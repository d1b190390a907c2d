/*
 * Keeps a table of sound streams by file name and plays them through g_sound_effects, which the
 * two free functions check before doing anything. The constructor fills the table, play_sound
 * looks names up in it, and the destructor gives the references back. m_volume starts at 0, so
 * effects are played at gain 0 until a volume is set.
 */
#include "game/audio/sound_effects.h"

#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"
#include "engine/sound/sound_stream.h"

#include <algorithm>

SOUND_EFFECTS* g_sound_effects = nullptr;

namespace {

const char* const k_effect_files[] = {
    "button_click.ogg", "button_play_click.ogg", "button_level_click.ogg", "button_pack_click.ogg",
    "error.ogg", "trophie.ogg", "inc_multiplier.ogg", "bonus_ready.ogg",
    "use_bonus_shuffle.ogg", "tile_collapse.ogg", "tile_select.ogg", "level_normal.ogg",
    "level_good.ogg", "level_excellent.ogg", "pack_lock_broken.ogg", "money.ogg",
};

} // namespace

SOUND_EFFECTS::SOUND_EFFECTS(bool register_sounds)
{
    if (!register_sounds)
        return;
    for (const char* file : k_effect_files)
        add_sound(file);
}

SOUND_EFFECTS::~SOUND_EFFECTS()
{
    for (auto& entry : m_sounds)
        if (entry.second && KEL::g_resource_manager)
            KEL::release_sound_stream(*KEL::g_resource_manager, entry.second);
}

void SOUND_EFFECTS::add_sound(const char* file_name)
{
    // A repeated name would take another reference, while the destructor releases one per entry,
    // so a known name stops here.
    if (m_sounds.count(file_name))
        return;
    KEL::KC_SOUND_STREAM* stream = nullptr;
    if (KEL::g_resource_manager)
        stream = KEL::get_sound_stream(*KEL::g_resource_manager, file_name);
    m_sounds[file_name] = stream;
}

void play_sound(const char* file_name)
{
    if (!g_sound_effects || !file_name)
        return;
    auto found = g_sound_effects->m_sounds.find(file_name);
    if (found == g_sound_effects->m_sounds.end() || !found->second)
        return;
    KEL::KC_SOUND_STREAM* stream = found->second;
    stream->stop();
    stream->play();
    // set_sound_volume passes over streams without a source, so the stored volume is applied again
    // at play time.
    if (stream->has_source())
        stream->set_gain(g_sound_effects->m_volume);
}

void set_sound_volume(float volume)
{
    if (!g_sound_effects)
        return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    g_sound_effects->m_volume = volume;
    for (auto& entry : g_sound_effects->m_sounds)
        if (entry.second && entry.second->has_source())
            entry.second->set_gain(volume);
}
