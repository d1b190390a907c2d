#include "engine/resources/resource.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <system_error>

#include "engine/core/result.h"
#include "engine/render/render.h"
#include "engine/resources/zip_archive.h"
#include "engine/sound/sound_manager.h"

namespace fs = std::filesystem;

namespace KEL {

namespace {

// Folder files beyond this are refused rather than read whole.
constexpr uintmax_t MAX_FILE_SIZE = KC_ZIP_ARCHIVE::MAX_ENTRY_SIZE;

unsigned char* bytes_of(void* data)
{
    return static_cast<unsigned char*>(data);
}

} // namespace

KC_RESOURCE::KC_RESOURCE(const std::string& root, const std::string& file_name, const std::string& container,
                         const std::string& password)
    : m_file_name(file_name), m_container(container), m_password(password), m_root(root)
{
}

int KC_RESOURCE::load_bytes()
{
    if (m_kind == RESOURCE_BYTES)
        return 1;
    if (m_kind != RESOURCE_NONE)
        return -1;
    const std::string place = m_root + m_container;
    std::error_code error;
    const fs::file_status status = fs::status(place, error);
    if (!fs::exists(status))
        return -1;
    return fs::is_directory(status) ? load_from_folder(place) : load_from_archive(place);
}

int KC_RESOURCE::load_from_folder(const std::string& place)
{
    const std::string file = place + "/" + m_file_name;
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error || size > MAX_FILE_SIZE)
        return KC_RESULT_ABORT;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream)
        return KC_RESULT_ABORT;
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size + 1]);
    const size_t got = std::fread(buffer.get(), 1, size, stream);
    std::fclose(stream);
    if (got != size)
        return KC_RESULT_STOP;
    buffer[size] = 0;
    m_size = static_cast<int>(size + 1);
    m_data = buffer.release();
    m_kind = RESOURCE_BYTES;
    return 1;
}

int KC_RESOURCE::load_from_archive(const std::string& place)
{
    if (m_file_name.empty())
        return -1;
    KC_ZIP_ARCHIVE archive(place);
    std::unique_ptr<unsigned char[]> buffer;
    size_t size = 0;
    const int result = archive.read(m_file_name, m_password, buffer, size);
    if (result != 1)
        return result;
    m_size = static_cast<int>(size);
    m_data = buffer.release();
    m_kind = RESOURCE_BYTES;
    return 1;
}

void KC_RESOURCE::free_bytes()
{
    if (m_kind != RESOURCE_BYTES)
        return;
    delete[] bytes_of(m_data);
    m_data = nullptr;
    m_size = 0;
    m_kind = RESOURCE_NONE;
}

pugi::xml_document* KC_RESOURCE::get_xml()
{
    if (m_kind == RESOURCE_XML)
        return static_cast<pugi::xml_document*>(m_data);
    if (load_bytes() != 1)
        return nullptr;
    auto* document = new pugi::xml_document();
    const pugi::xml_parse_result parsed = document->load_buffer(m_data, static_cast<size_t>(m_size));
    free_bytes();
    if (!parsed) {
        delete document;
        return nullptr;
    }
    m_data = document;
    m_kind = RESOURCE_XML;
    m_loaded = 1;
    m_ref_count = 0;
    return document;
}

KC_TEXTURE* KC_RESOURCE::get_texture()
{
    if (m_kind == RESOURCE_TEXTURE)
        return static_cast<KC_TEXTURE*>(m_data);
    if (!g_render)
        return nullptr;
    if (load_bytes() != 1)
        return g_render->m_default_texture;
    KC_TEXTURE* texture = g_render->load_texture_memory(bytes_of(m_data), static_cast<size_t>(m_size));
    free_bytes();
    if (!texture)
        return nullptr;
    m_data = texture;
    m_kind = RESOURCE_TEXTURE;
    m_loaded = 1;
    return texture;
}

KC_SOUND_STREAM* KC_RESOURCE::get_sound()
{
    if (m_kind == RESOURCE_SOUND)
        return static_cast<KC_SOUND_STREAM*>(m_data);
    if (!g_sound_manager || load_bytes() != 1)
        return nullptr;
    KC_SOUND_STREAM* stream = g_sound_manager->create_stream(bytes_of(m_data), static_cast<size_t>(m_size));
    if (!stream) {
        free_bytes();
        return nullptr;
    }
    // The stream reads these bytes until it is destroyed.
    m_stream_bytes = bytes_of(m_data);
    m_data = stream;
    m_kind = RESOURCE_SOUND;
    m_loaded = 1;
    return stream;
}

bool KC_RESOURCE::release()
{
    if (m_ref_count > 0)
        return false;
    switch (m_kind) {
    case RESOURCE_NONE:
        return true;
    case RESOURCE_BYTES:
        delete[] bytes_of(m_data);
        break;
    case RESOURCE_TEXTURE:
        // The renderer refuses to destroy its default texture.
        if (g_render)
            g_render->destroy_texture(static_cast<KC_TEXTURE*>(m_data));
        break;
    case RESOURCE_SOUND:
        // The stream leaves the streaming thread before its bytes go.
        if (g_sound_manager)
            g_sound_manager->destroy_stream(static_cast<KC_SOUND_STREAM*>(m_data));
        delete[] m_stream_bytes;
        m_stream_bytes = nullptr;
        break;
    case RESOURCE_XML:
        delete static_cast<pugi::xml_document*>(m_data);
        break;
    }
    m_data = nullptr;
    m_size = 0;
    m_ref_count = 0;
    m_kind = RESOURCE_NONE;
    m_loaded = 0;
    return true;
}

} // namespace KEL
