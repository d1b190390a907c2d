#pragma once
#include <cstdint>
#include <string>

// Writes a zip archive in memory: entries deflated (or stored when that is not
// smaller) and, with a password, encrypted with the traditional PKWARE cipher
// that the game's repository reads. Every byte follows from the entries
// alone (fixed date, header bytes derived from the data), so the same input
// always gives the same archive.
class ZIP_WRITER {
public:
    explicit ZIP_WRITER(std::string password) : m_password(std::move(password)) {}
    bool add(const std::string& name, const std::string& bytes);
    // The finished archive; call once, after the last add.
    std::string finish();

private:
    std::string m_password;
    std::string m_body;
    std::string m_directory;
    uint16_t m_count = 0;
};
