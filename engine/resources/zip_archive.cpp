/*
 * Lists a zip archive through minizip and reads single entries whole into memory. A read walks the
 * directory to the wanted name, then read_current checks the sizes, copies the raw bytes, decrypts
 * them if needed, unpacks them and compares the CRC. minizip serves only as directory reader and
 * raw byte source. Its handle keeps one current entry, shared by list, read and current_name, so
 * each walk starts again at the first entry.
 */
#include "engine/resources/zip_archive.h"

#include <cstdint>
#include <cstring>
#include <minizip/unzip.h>
#include <zlib.h>

#include "engine/core/result.h"
#include "engine/resources/pkware_cipher.h"

namespace KEL {

namespace {

constexpr unsigned long FLAG_ENCRYPTED = 0x1;
constexpr unsigned long FLAG_DATA_DESCRIPTOR = 0x8;
constexpr int METHOD_STORED = 0;
constexpr int METHOD_DEFLATED = 8;

constexpr ZPOS64_T ZIP64_MARKER = 0xFFFFFFFFu;
constexpr unsigned ZIP64_EXTRA_ID = 0x0001;

unzFile handle(void* file)
{
    return static_cast<unzFile>(file);
}

// Builds a little-endian number from its last byte down: the bytes 34 12 (hex) give 0x12, then
// 0x1234. At most 8 bytes fit the result.
uint64_t read_le(const unsigned char* bytes, int count)
{
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

// minizip hands over the 32-bit marker of an entry whose sizes live in its
// zip64 extra field (Info-ZIP's -fz writes them so): the real sizes are read
// from that field, which holds the marked ones only, uncompressed first.
bool read_zip64_sizes(unzFile file, unz_file_info64& info)
{
    if (info.uncompressed_size != ZIP64_MARKER && info.compressed_size != ZIP64_MARKER)
        return true;
    const size_t extra_size = static_cast<size_t>(info.size_file_extra);
    if (extra_size == 0)
        return false;
    const std::unique_ptr<unsigned char[]> extra(new unsigned char[extra_size]);
    unz_file_info64 again;
    if (unzGetCurrentFileInfo64(file, &again, nullptr, 0, extra.get(), static_cast<uLong>(extra_size), nullptr, 0)
        != UNZ_OK)
        return false;
    // Each extra record is a 2-byte id, a 2-byte length and that many bytes. A record at 0 with
    // length 16 ends at 20, where the next one starts.
    for (size_t at = 0; at + 4 <= extra_size;) {
        const size_t size = static_cast<size_t>(read_le(&extra[at + 2], 2));
        const size_t end = at + 4 + size;
        // The length comes from the archive: a record reaching past the buffer must end the walk
        // before its fields are read.
        if (end > extra_size)
            return false;
        if (read_le(&extra[at], 2) == ZIP64_EXTRA_ID) {
            size_t field = at + 4;
            // The position moves on only for a marked size. When just the compressed size is
            // marked, it is therefore taken from the record's first 8 bytes.
            for (ZPOS64_T* value : {&info.uncompressed_size, &info.compressed_size}) {
                if (*value != ZIP64_MARKER)
                    continue;
                if (field + 8 > end)
                    return false;
                *value = read_le(&extra[field], 8);
                field += 8;
            }
            return true;
        }
        at = end;
    }
    return false;
}

// Reads exactly size raw bytes of the open entry.
bool read_raw(unzFile file, unsigned char* into, size_t size)
{
    while (size > 0) {
        // minizip returns the count as an int, so chunks stop at 2^30 bytes to keep it positive.
        // Zero means the data ended early.
        const unsigned chunk = static_cast<unsigned>(size < (1u << 30) ? size : (1u << 30));
        const int got = unzReadCurrentFile(file, into, chunk);
        if (got <= 0)
            return false;
        into += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// Inflates raw deflate data into exactly size bytes.
bool inflate_exactly(const unsigned char* packed, size_t packed_size, unsigned char* into, size_t size)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    // Negative window bits select raw deflate, without the zlib header and trailer, which is how
    // zip stores it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = const_cast<unsigned char*>(packed);
    stream.avail_in = static_cast<uInt>(packed_size);
    stream.next_out = into;
    stream.avail_out = static_cast<uInt>(size);
    // All input and output space is given at once, so one call must reach the end of the stream.
    // Data longer than size never gets there, and shorter data fails the total_out comparison.
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole;
}

} // namespace

// A failed open leaves m_file null, which list and read answer with -1.
KC_ZIP_ARCHIVE::KC_ZIP_ARCHIVE(const std::string& path)
    : m_file(unzOpen64(path.c_str()))
{
}

KC_ZIP_ARCHIVE::~KC_ZIP_ARCHIVE()
{
    if (m_file)
        unzClose(handle(m_file));
}

// Works in two calls: the first learns the name's length, the second copies the name.
bool KC_ZIP_ARCHIVE::current_name(std::string& name)
{
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handle(m_file), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The buffer holds the whole name plus a terminator, whatever its length.
    std::vector<char> buffer(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(handle(m_file), &info, buffer.data(), static_cast<uLong>(buffer.size()), nullptr,
                                0, nullptr, 0) != UNZ_OK)
        return false;
    name.assign(buffer.data(), info.size_filename);
    return true;
}

int KC_ZIP_ARCHIVE::list(std::vector<std::string>& names)
{
    if (!m_file)
        return -1;
    int count = 0;
    int status = unzGoToFirstFile(handle(m_file));
    while (status == UNZ_OK) {
        std::string name;
        if (!current_name(name))
            return -1;
        names.push_back(name);
        ++count;
        status = unzGoToNextFile(handle(m_file));
    }
    // Only a walk that reached the end of the directory counts. After -1, names may still hold the
    // entries appended before the failure.
    return status == UNZ_END_OF_LIST_OF_FILE ? count : -1;
}

int KC_ZIP_ARCHIVE::read(const std::string& name, const std::string& password,
                         std::unique_ptr<unsigned char[]>& data, size_t& size)
{
    if (!m_file || unzGoToFirstFile(handle(m_file)) != UNZ_OK)
        return -1;
    int status = UNZ_OK;
    while (status == UNZ_OK) {
        std::string entry;
        if (!current_name(entry))
            return -1;
        // The comparison is exact, including case and any folder part. Of several entries with the
        // same name the first one is read.
        if (entry == name)
            return read_current(password, data, size);
        status = unzGoToNextFile(handle(m_file));
    }
    return KC_RESULT_ABORT;
}

// Works on the entry the walk stopped at. The caller's data and size are set only after every
// check has passed, so a failure leaves them as they were.
int KC_ZIP_ARCHIVE::read_current(const std::string& password, std::unique_ptr<unsigned char[]>& data,
                                 size_t& size)
{
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handle(m_file), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || !read_zip64_sizes(handle(m_file), info))
        return -1;
    const bool encrypted = (info.flag & FLAG_ENCRYPTED) != 0;
    if (encrypted && password.empty())
        return -1;
    // Must come before the allocations, and it also keeps both sizes within zlib's 32-bit counts
    // used below.
    if (info.compressed_size > MAX_ENTRY_SIZE || info.uncompressed_size > MAX_ENTRY_SIZE)
        return -1;
    const size_t header = encrypted ? KC_PKWARE_CIPHER::HEADER_SIZE : 0;
    const size_t packed_size = static_cast<size_t>(info.compressed_size);
    const size_t plain_size = static_cast<size_t>(info.uncompressed_size);
    // The packed size of an encrypted entry includes the cipher header; a smaller one would make
    // the payload size below wrap around.
    if (packed_size < header)
        return KC_RESULT_STOP;

    int method = 0;
    int level = 0;
    // Raw: minizip neither decrypts nor inflates; both happen below.
    if (unzOpenCurrentFile2(handle(m_file), &method, &level, 1) != UNZ_OK)
        return -1;
    if (method != METHOD_STORED && method != METHOD_DEFLATED) {
        unzCloseCurrentFile(handle(m_file));
        return -1;
    }
    std::unique_ptr<unsigned char[]> packed(new unsigned char[packed_size > 0 ? packed_size : 1]);
    const bool complete = read_raw(handle(m_file), packed.get(), packed_size);
    unzCloseCurrentFile(handle(m_file));
    if (!complete)
        return KC_RESULT_STOP;

    const unsigned char* payload = packed.get();
    if (encrypted) {
        KC_PKWARE_CIPHER cipher(password);
        // The header is decrypted along with the data because the cipher's state after it is
        // needed for the bytes that follow.
        cipher.decrypt(packed.get(), packed_size);
        // With a data descriptor the writer did not know the CRC yet and
        // checked against the modification time instead.
        const unsigned char check = (info.flag & FLAG_DATA_DESCRIPTOR)
                                        ? static_cast<unsigned char>(info.dosDate >> 8)
                                        : static_cast<unsigned char>(info.crc >> 24);
        // For a CRC of 0xA1B2C3D4 the last header byte must be 0xA1. A single byte lets about one
        // wrong password in 256 through; unpacking or the CRC then fails with KC_RESULT_STOP
        // instead of -1.
        if (packed[header - 1] != check)
            return -1;
        payload += header;
    }
    const size_t payload_size = packed_size - header;

    std::unique_ptr<unsigned char[]> plain(new unsigned char[plain_size > 0 ? plain_size : 1]);
    if (method == METHOD_STORED) {
        // Stored data is copied as it is, so unequal sizes would make the copy read past the
        // payload or drop part of it.
        if (payload_size != plain_size)
            return KC_RESULT_STOP;
        std::memcpy(plain.get(), payload, plain_size);
    } else if (!inflate_exactly(payload, payload_size, plain.get(), plain_size)) {
        return KC_RESULT_STOP;
    }
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), plain.get(), static_cast<uInt>(plain_size));
    if (crc != info.crc)
        return KC_RESULT_STOP;
    data = std::move(plain);
    size = plain_size;
    return 1;
}

} // namespace KEL
