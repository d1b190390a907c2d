/*
 * Plays the tracks of music.xml one after another in shuffled rounds. The constructor collects the
 * streams from the media cache and starts the first; the destructor stops and releases them.
 * play_next takes tracks off the back of m_playlist and has build_playlist refill it when it runs
 * empty.
 */
#include "game/audio/music_player.h"

#include "engine/media/media_cache.h"
#include "engine/resources/resource_manager.h"
#include "engine/sound/sound_stream.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

MUSIC_PLAYER* g_music_player = nullptr;

namespace {

uint32_t g_playlist_state = 1;

// Music is decoded in smaller chunks than effects, so a refill stays short.
constexpr int k_track_buffer_size = 10024;

} // namespace

int playlist_rand()
{
    // The unsigned product wraps at 32 bits, and bits 16 to 30 give 0 to 32767. From state 1 the
    // first result is 41.
    g_playlist_state = g_playlist_state * 214013u + 2531011u;
    return int((g_playlist_state >> 16) & 0x7FFF);
}

void reset_playlist_rand()
{
    g_playlist_state = 1;
}

MUSIC_PLAYER::MUSIC_PLAYER()
{
    KEL::KC_RESOURCE_MANAGER* resources = KEL::g_resource_manager;
    pugi::xml_document* doc = resources ? resources->get_xml_document("music.xml") : nullptr;
    if (doc) {
        pugi::xml_node first = doc->child("MUSIC").child("first_track");
        // Takes every element from first_track onwards, whatever its name; one without a file
        // attribute or a stream is skipped.
        for (pugi::xml_node track = first; track; track = track.next_sibling()) {
            if (track.type() != pugi::node_element)
                continue;
            const char* file = track.attribute("file").value();
            KEL::KC_SOUND_STREAM* stream = *file ? KEL::get_sound_stream(*resources, file) : nullptr;
            if (!stream)
                continue;
            stream->set_buffer_size(k_track_buffer_size);
            m_tracks.push_back(stream);
        }
        resources->release_xml_document(doc);
    }
    for (KEL::KC_SOUND_STREAM* track : m_tracks)
        if (track->has_source())
            track->set_gain(0.0f);
    play_next();
}

MUSIC_PLAYER::~MUSIC_PLAYER()
{
    for (KEL::KC_SOUND_STREAM* track : m_tracks) {
        track->stop();
        if (KEL::g_resource_manager)
            KEL::release_sound_stream(*KEL::g_resource_manager, track);
    }
}

void MUSIC_PLAYER::build_playlist()
{
    if (m_tracks.empty())
        return;
    // The first track stays out of the shuffle and is appended last. As play_next pops from the
    // back, it opens each round.
    m_playlist.assign(m_tracks.begin() + 1, m_tracks.end());
    for (size_t i = 1; i < m_playlist.size(); ++i) {
        int c = int(i) + 1;
        int r = playlist_rand();
        // Redraws values that would favour small remainders. For c = 3, 32767 / 3 is 10922, so
        // 32766 and 32767 are drawn again; for c = 2 all pass.
        while (!(r / c < 32767 / c || 32767 % c == c - 1))
            r = playlist_rand();
        std::swap(m_playlist[i], m_playlist[size_t(r % c)]);
    }
    m_playlist.push_back(m_tracks.front());
}

void MUSIC_PLAYER::play_next()
{
    if (m_playlist.empty())
        build_playlist();
    if (m_playlist.empty())
        return;
    m_current = m_playlist.back();
    m_playlist.pop_back();
    // play changes nothing on a stream already playing, so stop comes first to make the track
    // start from its beginning.
    m_current->stop();
    m_current->play();
    if (m_current->has_source())
        m_current->set_gain(m_volume);
}

void MUSIC_PLAYER::set_volume(float volume)
{
    // Tracks without a source are passed over; they get m_volume when play_next starts them.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    for (KEL::KC_SOUND_STREAM* track : m_tracks)
        if (track->has_source())
            track->set_gain(m_volume);
}
