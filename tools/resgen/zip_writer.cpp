/*
 * Builds a zip archive in two growing strings, one for the entries and one for the central
 * directory. add() compresses an entry, encrypts it if there is a password, then appends it to the
 * body and its matching record to the directory. finish() joins the two and adds the end record,
 * which tells a reader where the directory lies. The order of add() calls is the order of the
 * entries.
 */
#include "tools/resgen/zip_writer.h"

#include <zlib.h>

namespace {

// 2020-01-01 00:00:00 in MS-DOS form.
constexpr uint16_t k_dos_time = 0;
// Years since 1980 from bit 9, the month from bit 5, the day below: 40, 1 and 1 give 0x5021.
constexpr uint16_t k_dos_date = ((2020 - 1980) << 9) | (1 << 5) | 1;

// Low byte first, as zip requires: put32 of 0x04034B50 gives the bytes 50 4B 03 04.
void put16(std::string& out, uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The traditional PKWARE stream cipher.
class PKWARE_CIPHER {
public:
    explicit PKWARE_CIPHER(const std::string& password)
    {
        for (unsigned char c : password)
            update(c);
    }
    unsigned char encrypt(unsigned char plain)
    {
        const uint32_t t = (m_keys[2] & 0xFFFF) | 2;
        const unsigned char mask = static_cast<unsigned char>(((t * (t ^ 1)) >> 8) & 0xFF);
        // The mask is taken from the keys before this update, and the update uses the plain byte,
        // which a reader has only after decrypting. Both sides thus keep their keys in step.
        update(plain);
        return plain ^ mask;
    }

private:
    static uint32_t crc_step(uint32_t crc, unsigned char c)
    {
        return get_crc_table()[(crc ^ c) & 0xFF] ^ (crc >> 8);
    }
    void update(unsigned char c)
    {
        m_keys[0] = crc_step(m_keys[0], c);
        // The three keys form a chain: each is updated from the new value of the one before, so
        // the order of these lines matters.
        m_keys[1] = (m_keys[1] + (m_keys[0] & 0xFF)) * 134775813u + 1;
        m_keys[2] = crc_step(m_keys[2], static_cast<unsigned char>(m_keys[1] >> 24));
    }
    uint32_t m_keys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

bool deflate_raw(const std::string& in, std::string& out)
{
    z_stream z{};
    // Negative window bits give a raw deflate stream without zlib's header and checksum, as zip
    // entries need.
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // With room for the worst case, a single deflate() call with Z_FINISH can complete the stream.
    out.resize(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END;
}

} // namespace

bool ZIP_WRITER::add(const std::string& name, const std::string& bytes)
{
    // The entry count has 16 bits in the end record, and the size limit keeps lengths within the
    // 32-bit fields.
    if (m_count == 0xFFFF || bytes.size() > 0x7FFFFFFF)
        return false;
    // Taken over the original bytes, before compression and encryption, since a reader checks what
    // it has unpacked.
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    std::string data;
    uint16_t method = 8;
    if (!deflate_raw(bytes, data))
        return false;
    // Empty input ends up here too, as even an empty deflate stream takes up some bytes.
    if (data.size() >= bytes.size()) {
        data = bytes;
        method = 0;
    }
    uint16_t flags = 0;
    if (!m_password.empty()) {
        flags = 1;
        // Eleven header bytes from a small generator seeded by the entry, then
        // the check byte the reader compares: the CRC's high byte.
        std::string header;
        uint32_t seed = crc ^ static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size())));
        for (int i = 0; i < 11; ++i) {
            seed = seed * 1664525u + 1013904223u;
            header += static_cast<char>(seed >> 24);
        }
        header += static_cast<char>(crc >> 24);
        // A new cipher for each entry, so every entry can be decrypted on its own. The twelve
        // header bytes go through it first and so affect the keys for the data.
        PKWARE_CIPHER cipher(m_password);
        std::string sealed;
        sealed.reserve(header.size() + data.size());
        for (unsigned char c : header + data)
            sealed += static_cast<char>(cipher.encrypt(c));
        data.swap(sealed);
    }
    // Read before the local header is appended, because the directory must point at that header's
    // first byte.
    const uint32_t offset = static_cast<uint32_t>(m_body.size());
    // These fields are the same in both headers. The packed size includes the encryption header:
    // 100 compressed bytes are recorded as 112.
    auto common = [&](std::string& out) {
        put16(out, 20);  // version needed: 2.0
        put16(out, flags);
        put16(out, method);
        put16(out, k_dos_time);
        put16(out, k_dos_date);
        put32(out, crc);
        put32(out, static_cast<uint32_t>(data.size()));
        put32(out, static_cast<uint32_t>(bytes.size()));
        put16(out, static_cast<uint32_t>(name.size()));
        put16(out, 0);  // extra field
    };
    put32(m_body, 0x04034B50);
    common(m_body);
    m_body += name;
    m_body += data;

    put32(m_directory, 0x02014B50);
    put16(m_directory, (3 << 8) | 20);  // made by: Unix, 2.0
    common(m_directory);
    put16(m_directory, 0);  // comment
    put16(m_directory, 0);  // disk
    put16(m_directory, 0);  // internal attributes
    put32(m_directory, 0100644u << 16);  // external attributes: a plain file, rw-r--r--
    put32(m_directory, offset);
    m_directory += name;
    ++m_count;
    // False here means the body has outgrown the limit; the entry has been added by then, so the
    // archive should be given up.
    return m_body.size() < 0x7FFFFFFF;
}

std::string ZIP_WRITER::finish()
{
    std::string archive = m_body + m_directory;
    put32(archive, 0x06054B50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, m_count);
    put16(archive, m_count);
    put32(archive, static_cast<uint32_t>(m_directory.size()));
    // The directory starts right after the body, so the body's size is also the directory's
    // offset.
    put32(archive, static_cast<uint32_t>(m_body.size()));
    put16(archive, 0);
    return archive;
}
