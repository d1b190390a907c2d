#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace KEL {

// The traditional PKWARE stream cipher of zip entries (keyed CRC-32).
// Debian's minizip is built without it, so the repository decrypts here.
class KC_PKWARE_CIPHER {
public:
    static constexpr size_t HEADER_SIZE = 12;

    explicit KC_PKWARE_CIPHER(const std::string& password);

    // Decrypts in place.
    void decrypt(unsigned char* data, size_t size);

private:
    void update_keys(unsigned char plain);
    unsigned char key_byte() const;

    uint32_t m_keys[3];
};

} // namespace KEL
