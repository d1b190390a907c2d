#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

namespace KEL {

// What a repository entry holds in m_data. The repository makes documents
// itself; textures and sound streams are made and freed by the media cache.
enum KC_RESOURCE_KIND {
    RESOURCE_NONE = 0,
    RESOURCE_BYTES = 1,
    RESOURCE_TEXTURE = 2,
    RESOURCE_SOUND = 3,
    RESOURCE_XML = 4,
};

// Frees an object made from an entry's bytes.
using KC_FREE_OBJECT = void (*)(void* object);

// One named file of a folder or zip archive below the Resources folder. The
// bytes are read on first use and turned into an object (a document, texture
// or sound stream) that the entry keeps with the function that frees it; the
// manager counts the references it hands out.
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

    // The loaded bytes (RESOURCE_BYTES), else null.
    unsigned char* bytes() const;

    // Replaces the loaded bytes by the object made from them, freed later
    // through free_object. With keep_bytes the bytes live on until after the
    // object is freed, for an object that goes on reading them (a stream).
    void hold_object(void* object, KC_RESOURCE_KIND kind, KC_FREE_OBJECT free_object, bool keep_bytes);

    // The document, parsed on first use; not counted.
    pugi::xml_document* get_xml();

    // Frees what an unreferenced entry holds; false while references remain.
    // The object goes before the bytes it reads.
    bool release();

private:
    int load_from_folder(const std::string& place);
    int load_from_archive(const std::string& place);

    std::string m_root;                         // the Resources folder, ending in "/"
    KC_FREE_OBJECT m_free_object = nullptr;     // frees the object in m_data
    unsigned char* m_kept_bytes = nullptr;      // the bytes that object reads, if any
};

} // namespace KEL
