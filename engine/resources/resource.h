#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

namespace KEL {

class KC_TEXTURE;
class KC_SOUND_STREAM;

// What a repository entry holds in m_data.
enum KC_RESOURCE_KIND {
    RESOURCE_NONE = 0,
    RESOURCE_BYTES = 1,
    RESOURCE_TEXTURE = 2,
    RESOURCE_SOUND = 3,
    RESOURCE_XML = 4,
};

// One named file of a folder or zip archive below the Resources folder. The
// bytes are read on first use and turned into a document, texture or sound
// stream; the manager counts the references it hands out.
class KC_RESOURCE {
public:
    KC_RESOURCE(const std::string& root, const std::string& file_name, const std::string& container,
                const std::string& password);
    KC_RESOURCE(const KC_RESOURCE&) = delete;
    KC_RESOURCE& operator=(const KC_RESOURCE&) = delete;

    std::string m_file_name;   // name inside its folder or archive
    std::string m_container;   // registered path relative to the Resources folder; empty = the folder itself
    std::string m_password;    // tried on encrypted archive entries; empty = none
    int m_size = 0;            // folder file: its size + 1 (a zero byte is added); archive entry: its size
    void* m_data = nullptr;    // the bytes, or the object made from them
    int m_ref_count = 0;       // references handed out and not yet released
    KC_RESOURCE_KIND m_kind = RESOURCE_NONE;
    uint8_t m_loaded = 0;      // m_data holds a converted object

    // Reads the file into m_data as RESOURCE_BYTES. 1 on success; -1 when the
    // folder or archive is missing or the entry cannot be opened or decrypted,
    // KC_RESULT_ABORT when the file or entry is missing, KC_RESULT_STOP on a
    // short read or damaged data. An entry already holding bytes answers 1;
    // one holding a converted object answers -1 and keeps it.
    int load_bytes();
    void free_bytes();

    // Conversions without counting. get_texture never answers null while a
    // renderer exists (the default texture stands in); without one, null.
    pugi::xml_document* get_xml();
    KC_TEXTURE* get_texture();
    KC_SOUND_STREAM* get_sound();

    // Frees what an unreferenced entry holds; false while references remain.
    // A sound stream leaves the sound manager before its bytes are freed.
    bool release();

private:
    int load_from_folder(const std::string& place);
    int load_from_archive(const std::string& place);

    std::string m_root;                        // the Resources folder, ending in "/"
    unsigned char* m_stream_bytes = nullptr;   // the Ogg bytes a sound stream reads
};

} // namespace KEL
