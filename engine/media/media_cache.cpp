/*
 * Makes textures and sound streams from repository entries on first use and counts their holders.
 * A take looks up the entry by key, reuses the object stored there or builds one from the entry's
 * bytes, then adds a reference on the entry. A release goes the other way, from object to entry.
 * Making and freeing both go through the global renderer and sound manager, and the free functions
 * do nothing when these are null.
 */
#include "engine/media/media_cache.h"

#include "engine/render/render.h"
#include "engine/sound/sound_manager.h"

namespace KEL {

namespace {

KC_TEXTURE* default_texture()
{
    return g_render ? g_render->m_default_texture : nullptr;
}

void free_texture(void* texture)
{
    // The renderer refuses to destroy its default texture.
    if (g_render)
        g_render->destroy_texture(static_cast<KC_TEXTURE*>(texture));
}

void free_sound_stream(void* stream)
{
    if (g_sound_manager)
        g_sound_manager->destroy_stream(static_cast<KC_SOUND_STREAM*>(stream));
}

// The entry's texture, made on first use; not counted.
KC_TEXTURE* texture_of(KC_RESOURCE& entry)
{
    // m_kind tells what m_data points at, so the cast holds only after this test; a second take of
    // the same key ends here with the same object.
    if (entry.m_kind == RESOURCE_TEXTURE)
        return static_cast<KC_TEXTURE*>(entry.m_data);
    if (!g_render)
        return nullptr;
    // Nothing is stored on the entry in this case, so the next take tries to load it again.
    if (entry.load_bytes() != 1)
        return g_render->m_default_texture;
    KC_TEXTURE* texture = g_render->load_texture_memory(entry.bytes(), static_cast<size_t>(entry.m_size));
    if (!texture) {
        entry.free_bytes();
        return nullptr;
    }
    entry.hold_object(texture, RESOURCE_TEXTURE, free_texture, false);
    return texture;
}

// The entry's sound stream, made on first use; not counted.
KC_SOUND_STREAM* sound_stream_of(KC_RESOURCE& entry)
{
    if (entry.m_kind == RESOURCE_SOUND)
        return static_cast<KC_SOUND_STREAM*>(entry.m_data);
    // Sound has no default object to fall back on, so a failure gives null and get_sound_stream
    // counts no reference.
    if (!g_sound_manager || entry.load_bytes() != 1)
        return nullptr;
    KC_SOUND_STREAM* stream = g_sound_manager->create_stream(entry.bytes(), static_cast<size_t>(entry.m_size));
    if (!stream) {
        entry.free_bytes();
        return nullptr;
    }
    // The stream reads these bytes until it is destroyed.
    entry.hold_object(stream, RESOURCE_SOUND, free_sound_stream, true);
    return stream;
}

} // namespace

KC_TEXTURE* get_texture(KC_RESOURCE_MANAGER& resources, const char* key)
{
    KC_RESOURCE* entry = resources.get(key);
    if (!entry)
        return default_texture();
    KC_TEXTURE* texture = texture_of(*entry);
    // The default texture stands in for unusable pictures and is never counted.
    if (texture && texture != default_texture())
        ++entry->m_ref_count;
    return texture;
}

KC_SOUND_STREAM* get_sound_stream(KC_RESOURCE_MANAGER& resources, const char* key)
{
    KC_RESOURCE* entry = resources.get(key);
    KC_SOUND_STREAM* stream = entry ? sound_stream_of(*entry) : nullptr;
    if (stream)
        ++entry->m_ref_count;
    return stream;
}

bool release_texture(KC_RESOURCE_MANAGER& resources, KC_TEXTURE* texture)
{
    // Takes never counted the default texture, so it must not lower a count either.
    if (!texture || texture == default_texture())
        return false;
    return resources.drop_reference(texture, RESOURCE_TEXTURE);
}

bool release_sound_stream(KC_RESOURCE_MANAGER& resources, KC_SOUND_STREAM* stream)
{
    return resources.drop_reference(stream, RESOURCE_SOUND);
}

int release_resource(intptr_t object)
{
    if (!g_resource_manager)
        return 0;
    KC_RESOURCE_MANAGER& resources = *g_resource_manager;
    const KC_RESOURCE* entry = resources.find_by_object(reinterpret_cast<const void*>(object));
    if (!entry)
        return 0;
    // The caller gives only an address; the entry's kind picks the matching release and the type
    // to cast to. Documents go back through the repository itself.
    switch (entry->m_kind) {
    case RESOURCE_TEXTURE:
        release_texture(resources, static_cast<KC_TEXTURE*>(entry->m_data));
        break;
    case RESOURCE_XML:
        resources.release_xml_document(static_cast<pugi::xml_document*>(entry->m_data));
        break;
    case RESOURCE_SOUND:
        release_sound_stream(resources, static_cast<KC_SOUND_STREAM*>(entry->m_data));
        break;
    default:
        break;
    }
    return 0;
}

} // namespace KEL
