/*
 * Decrypts zip entry data with a state of three key words. The constructor stirs the password in,
 * then decrypt advances the state with each plain byte, so data must be passed in order from its
 * first byte.
 */
#include "engine/resources/pkware_cipher.h"

#include <zlib.h>

namespace KEL {

namespace {

uint32_t crc32_step(uint32_t crc, unsigned char byte)
{
    static const z_crc_t* table = get_crc_table();
    return static_cast<uint32_t>(table[(crc ^ byte) & 0xFFu]) ^ (crc >> 8);
}

} // namespace

KC_PKWARE_CIPHER::KC_PKWARE_CIPHER(const std::string& password)
    : m_keys{0x12345678u, 0x23456789u, 0x34567890u}
{
    for (char c : password)
        update_keys(static_cast<unsigned char>(c));
}

void KC_PKWARE_CIPHER::update_keys(unsigned char plain)
{
    m_keys[0] = crc32_step(m_keys[0], plain);
    m_keys[1] = (m_keys[1] + (m_keys[0] & 0xFFu)) * 134775813u + 1u;
    m_keys[2] = crc32_step(m_keys[2], static_cast<unsigned char>(m_keys[1] >> 24));
}

unsigned char KC_PKWARE_CIPHER::key_byte() const
{
    // With m_keys[2] at 0x0100, temp is 258, 258 * 259 is 66822, and its second byte is 5.
    const uint32_t temp = (m_keys[2] | 2u) & 0xFFFFu;
    return static_cast<unsigned char>((temp * (temp ^ 1u)) >> 8);
}

void KC_PKWARE_CIPHER::decrypt(unsigned char* data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        data[i] = static_cast<unsigned char>(data[i] ^ key_byte());
        // data[i] already holds the plain byte here, which is what the key update needs.
        update_keys(data[i]);
    }
}

} // namespace KEL
