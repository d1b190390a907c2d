#pragma once
#include <cstdint>

#include "engine/resources/resource_manager.h"

namespace KEL {

class KC_TEXTURE;
class KC_SOUND_STREAM;

// Textures and sound streams made from a repository's entries and counted
// there, as documents are. An entry keeps what was made from it with the
// function that frees it, so a purge of the repository frees textures and
// streams too; the cache itself holds nothing.
//
// Counted takes: each success adds one reference that the holder gives back.
// Never null while a renderer exists: a missing or unusable picture gives the
// renderer's default texture, which is never counted. Without a renderer, null.
KC_TEXTURE* get_texture(KC_RESOURCE_MANAGER& resources, const char* key);
// Null without a sound manager or when the bytes are no Ogg Vorbis.
KC_SOUND_STREAM* get_sound_stream(KC_RESOURCE_MANAGER& resources, const char* key);

// Drop one reference; nothing is freed until a purge. False when no entry
// holds the object, it holds no reference, or it is the default texture.
bool release_texture(KC_RESOURCE_MANAGER& resources, KC_TEXTURE* texture);
bool release_sound_stream(KC_RESOURCE_MANAGER& resources, KC_SOUND_STREAM* stream);

// The function of g_release_resource, on g_resource_manager: drops one
// reference of whatever entry holds the pointer (texture, document or sound
// stream). Always 0.
int release_resource(intptr_t object);

} // namespace KEL
