/*
 * Reads one file's bytes from a folder or zip archive and keeps either them or the object made
 * from them. m_kind tells what m_data points to, and the two change together: load_bytes takes an
 * entry from empty to bytes, hold_object from bytes to an object, and release back to empty.
 * get_xml runs the first two steps for documents.
 */
#include "engine/resources/resource.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <system_error>

#include "engine/core/result.h"
#include "engine/resources/zip_archive.h"

namespace fs = std::filesystem;

namespace KEL {

namespace {

// Folder files beyond this are refused rather than read whole.
constexpr uintmax_t MAX_FILE_SIZE = KC_ZIP_ARCHIVE::MAX_ENTRY_SIZE;

// delete[] needs the type the array was allocated with, which the void pointer in m_data has lost.
unsigned char* bytes_of(void* data)
{
    return static_cast<unsigned char*>(data);
}

void free_document(void* document)
{
    delete static_cast<pugi::xml_document*>(document);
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
    // With an empty m_container this is the Resources folder itself, so the entry is read as a
    // plain file in it.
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
    // A missing file makes file_size set error, so it gives the same result as one that is too
    // large.
    if (error || size > MAX_FILE_SIZE)
        return KC_RESULT_ABORT;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream)
        return KC_RESULT_ABORT;
    // The extra byte holds a closing zero: a file of 10 bytes gets a buffer of 11 and an m_size of
    // 11.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size + 1]);
    const size_t got = std::fread(buffer.get(), 1, size, stream);
    std::fclose(stream);
    // The entry is still untouched here, so a failed read leaves it empty and a later call can try
    // again.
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

unsigned char* KC_RESOURCE::bytes() const
{
    return m_kind == RESOURCE_BYTES ? bytes_of(m_data) : nullptr;
}

// Takes over the object. free_object must not be null, since release calls it unchecked for any
// kind other than bytes.
void KC_RESOURCE::hold_object(void* object, KC_RESOURCE_KIND kind, KC_FREE_OBJECT free_object, bool keep_bytes)
{
    // Both branches need m_data to still point to the bytes, so they come before it is
    // overwritten. Keeping the bytes also keeps m_size at their count, while freeing them sets it
    // to 0.
    if (keep_bytes)
        m_kept_bytes = bytes();
    else
        free_bytes();
    m_data = object;
    m_kind = kind;
    m_free_object = free_object;
    m_loaded = 1;
}

pugi::xml_document* KC_RESOURCE::get_xml()
{
    if (m_kind == RESOURCE_XML)
        return static_cast<pugi::xml_document*>(m_data);
    if (load_bytes() != 1)
        return nullptr;
    auto* document = new pugi::xml_document();
    // load_buffer parses a copy of its own, so the bytes can be freed while the document lives on.
    const pugi::xml_parse_result parsed = document->load_buffer(m_data, static_cast<size_t>(m_size));
    if (!parsed) {
        // This makes the entry empty again, so a later call reads and parses the file anew.
        free_bytes();
        delete document;
        return nullptr;
    }
    hold_object(document, RESOURCE_XML, free_document, false);
    // Counting starts at zero here; get_xml_document of the manager adds the caller's reference.
    m_ref_count = 0;
    return document;
}

bool KC_RESOURCE::release()
{
    if (m_ref_count > 0)
        return false;
    // An empty entry counts as released, which lets the manager delete an entry that was never
    // loaded.
    if (m_kind == RESOURCE_NONE)
        return true;
    if (m_kind == RESOURCE_BYTES) {
        delete[] bytes_of(m_data);
    } else {
        // The object first: a sound stream reads its bytes until it is gone.
        m_free_object(m_data);
        delete[] m_kept_bytes;
        m_kept_bytes = nullptr;
        m_free_object = nullptr;
    }
    m_data = nullptr;
    m_size = 0;
    m_ref_count = 0;
    // Back at RESOURCE_NONE the entry stays usable: the next load_bytes reads the file again.
    m_kind = RESOURCE_NONE;
    m_loaded = 0;
    return true;
}

} // namespace KEL
