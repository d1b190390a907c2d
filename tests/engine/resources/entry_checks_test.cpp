// The checks of one archive entry each on their own: the password's check
// byte, the CRC of the data, and the sizes of zip64 entries.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/result.h"
#include "engine/resources/resource_manager.h"
#include "engine/resources/zip_archive.h"
#include "resource_tree.h"

using namespace KEL;

namespace {

const std::string PASSWORD = KEL_REPOSITORY_PASSWORD;

// Made once with Info-ZIP's zip -P: "stored.txt" stored, then "long.xml"
// deflated. The wrong password below fails the check byte of both entries.
const char* const FIXTURE_PASSWORD = "Fixture-Pass-123";
const char* const WRONG_PASSWORD = "Wrong-Password-1";
const char* const STORED_TEXT = "a stored entry, checked by its CRC alone\n";

std::string fixture_bytes()
{
    std::ifstream in(std::string(KEL_SOURCE_DIR) + "/tests/engine/resources/fixtures/pkware-entries.zip",
                     std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string long_text()
{
    std::string text = "<texts>";
    for (int i = 0; i < 40; ++i)
        text += "<t>again and again</t>";
    return text + "</texts>";
}

// Where the data of the archive's first entry starts, past its local header.
size_t first_data_start(const std::string& archive)
{
    const auto le16 = [&archive](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(archive[at]) | static_cast<unsigned char>(archive[at + 1]) << 8);
    };
    return 30 + le16(26) + le16(28);
}

class ENTRY_CHECKS : public ::testing::Test {
protected:
    int read(const std::string& file, const std::string& entry, const std::string& password, std::string& bytes)
    {
        KC_ZIP_ARCHIVE archive(m_tree.path(file));
        std::unique_ptr<unsigned char[]> data;
        size_t size = 0;
        const int result = archive.read(entry, password, data, size);
        bytes = result == 1 ? std::string(reinterpret_cast<const char*>(data.get()), size) : "";
        return result;
    }

    RESOURCE_TREE m_tree;
};

// A wrong password stops at the check byte (-1); a damaged entry under the
// right password gets past it and fails its CRC (stop).
TEST_F(ENTRY_CHECKS, WrongPasswordAndDamagedDataAreToldApart)
{
    const std::string archive = fixture_bytes();
    ASSERT_FALSE(archive.empty());
    m_tree.write("entries.zip", archive);
    std::string bytes;
    EXPECT_EQ(read("entries.zip", "stored.txt", FIXTURE_PASSWORD, bytes), 1);
    EXPECT_EQ(bytes, STORED_TEXT);
    EXPECT_EQ(read("entries.zip", "long.xml", FIXTURE_PASSWORD, bytes), 1);
    EXPECT_EQ(bytes, long_text());
    for (const char* entry : {"stored.txt", "long.xml"})
        EXPECT_EQ(read("entries.zip", entry, WRONG_PASSWORD, bytes), -1) << entry;

    // One byte of the stored data, past the 12 bytes of the cipher's header:
    // only the CRC can tell.
    std::string damaged = archive;
    const size_t at = first_data_start(archive) + 12 + 5;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    m_tree.write("damaged.zip", damaged);
    EXPECT_EQ(read("damaged.zip", "stored.txt", FIXTURE_PASSWORD, bytes), KC_RESULT_STOP);
    EXPECT_EQ(read("damaged.zip", "long.xml", FIXTURE_PASSWORD, bytes), 1);
}

TEST_F(ENTRY_CHECKS, DamagedPlainStoredEntryFailsItsCrc)
{
    m_tree.write("src/stored.txt", STORED_TEXT);
    ASSERT_TRUE(m_tree.zip("plain.zip", "src", {"stored.txt"}, "", true));
    std::string archive = m_tree.read("plain.zip");
    archive[first_data_start(archive) + 3] ^= 0x01;
    m_tree.write("plain.zip", archive);
    std::string bytes;
    EXPECT_EQ(read("plain.zip", "stored.txt", "", bytes), KC_RESULT_STOP);
}

// Info-ZIP's -fz leaves the 32-bit sizes at the zip64 marker; the real ones
// come from the extra field, and the size bound still holds for them.
TEST_F(ENTRY_CHECKS, Zip64EntriesWithAPasswordReadByteForByte)
{
    m_tree.write("src/long.xml", long_text());
    m_tree.write("src/stored.txt", STORED_TEXT);
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored" : "deflated");
        ASSERT_TRUE(m_tree.zip("z64.zip", "src", {"long.xml", "stored.txt"}, PASSWORD, stored, true));
        KC_RESOURCE_MANAGER manager(m_tree.root());
        ASSERT_EQ(manager.register_repository("z64.zip", PASSWORD.c_str()), 1);
        for (const auto& [name, text] : {std::pair<const char*, std::string>{"long.xml", long_text()},
                                         std::pair<const char*, std::string>{"stored.txt", STORED_TEXT}}) {
            KC_RESOURCE* entry = manager.get(name);
            ASSERT_NE(entry, nullptr) << name;
            ASSERT_EQ(entry->load_bytes(), 1) << name;
            EXPECT_EQ(std::string(static_cast<const char*>(entry->m_data), static_cast<size_t>(entry->m_size)), text);
        }
        std::filesystem::remove(m_tree.path("z64.zip"));
    }

    // A zip64 size past the bound in every central directory record.
    ASSERT_TRUE(m_tree.zip("z64.zip", "src", {"stored.txt"}, PASSWORD, false, true));
    std::string archive = m_tree.read("z64.zip");
    int patched = 0;
    for (size_t at = archive.find("PK\x01\x02"); at != std::string::npos; at = archive.find("PK\x01\x02", at + 4)) {
        const size_t extra = at + 46 + std::strlen("stored.txt");
        ASSERT_EQ(archive.compare(extra, 2, std::string("\x01\x00", 2)), 0);
        std::memset(&archive[extra + 4], 0x7F, 8);
        ++patched;
    }
    ASSERT_EQ(patched, 1);
    m_tree.write("z64.zip", archive);
    std::string bytes;
    EXPECT_EQ(read("z64.zip", "stored.txt", PASSWORD, bytes), -1);
}

} // namespace
