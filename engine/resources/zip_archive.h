#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace KEL {

// A zip archive opened for listing and reading whole entries. Entry sizes and
// names are outside input: sizes are bounded, names taken by their length.
class KC_ZIP_ARCHIVE {
public:
    // Larger entries are refused rather than allocated.
    static constexpr size_t MAX_ENTRY_SIZE = size_t(256) << 20;

    explicit KC_ZIP_ARCHIVE(const std::string& path);
    ~KC_ZIP_ARCHIVE();
    KC_ZIP_ARCHIVE(const KC_ZIP_ARCHIVE&) = delete;
    KC_ZIP_ARCHIVE& operator=(const KC_ZIP_ARCHIVE&) = delete;

    bool is_open() const { return m_file != nullptr; }

    // Appends every entry name in archive order: their number, or -1.
    int list(std::vector<std::string>& names);

    // Reads the entry of exactly this name. An encrypted entry is decrypted
    // with the password; its check byte and CRC must hold. 1 on success;
    // -1 when the archive has no entries or the entry cannot be opened (no or
    // wrong password, unknown method, too large); KC_RESULT_ABORT when no entry
    // has the name; KC_RESULT_STOP when its data is short or damaged.
    int read(const std::string& name, const std::string& password, std::unique_ptr<unsigned char[]>& data,
             size_t& size);

private:
    int read_current(const std::string& password, std::unique_ptr<unsigned char[]>& data, size_t& size);
    bool current_name(std::string& name);

    void* m_file = nullptr;   // minizip's unzFile
};

} // namespace KEL
