/*
 * Packs small source files into zip archives inside a test tree, registers them with a resource
 * manager and checks what loading each entry gives. The fixture writes the sources first; a test
 * then packs them, registers the archive so its entries can be found by key, and calls load_bytes,
 * where passwords and damage show up. Several tests change the archive on disk after registration,
 * so the load meets a file that no longer matches what was listed. The last test does the same
 * walk over generated resources and skips itself when there are none.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/core/result.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/resource_manager.h"
#include "resource_tree.h"

using namespace KEL;

namespace {

const std::string PASSWORD = KEL_REPOSITORY_PASSWORD;

class ARCHIVE_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string long_text = "<texts>";
        // The text comes to 7 + 200 * 22 + 8 = 4415 bytes of mostly repeated data, so deflating it
        // really shrinks it, while short.txt covers the three-byte end of the range.
        for (int i = 0; i < 200; ++i)
            long_text += "<t>again and again</t>";
        m_long_text = long_text + "</texts>";
        m_tree.write("src/long.xml", m_long_text);
        m_tree.write("src/short.txt", "abc");
        m_tree.write("src/sub/inner.xml", "<inner/>");
    }

    // Packs the sources and registers the archive under the name; the archive's result.
    int pack_and_register(const std::string& zip_password, const std::string& name, bool stored = false)
    {
        // EXPECT is needed here because ASSERT returns without a value and would not compile in a
        // function that returns int. A failed packing is still reported, and registration is tried
        // anyway.
        EXPECT_TRUE(m_tree.zip("data.zip", "src", {"long.xml", "short.txt", "sub/inner.xml"}, zip_password, stored));
        return m_manager.register_repository("data.zip", name.c_str());
    }

    std::string bytes_of(const char* key)
    {
        KC_RESOURCE* entry = m_manager.get(key);
        // The marker differs from the contents of the three source files, so a missing entry or
        // failed load cannot compare equal to expected text.
        if (!entry || entry->load_bytes() != 1)
            return "<failed>";
        return std::string(static_cast<const char*>(entry->m_data), static_cast<size_t>(entry->m_size));
    }

    // Must stay declared before m_manager, whose initializer calls root() on it; members are built
    // in declaration order and destroyed in reverse.
    RESOURCE_TREE m_tree;
    KC_RESOURCE_MANAGER m_manager{m_tree.root()};
    std::string m_long_text;
};

TEST(REPOSITORY_PASSWORD, TheGameAndTheGeneratorShareOneSixteenCharacterName)
{
    EXPECT_EQ(std::string(KC_REPOSITORY_PASSWORD), PASSWORD);
    EXPECT_EQ(PASSWORD.size(), 16u);
}

TEST_F(ARCHIVE_TEST, EntriesAreListedInArchiveOrder)
{
    ASSERT_TRUE(m_tree.zip("data.zip", "src", {"short.txt", "long.xml", "sub/inner.xml"}, PASSWORD));
    // Starts non-empty to show that the listing appends: the result is 3 for the entries added,
    // while the vector ends up with four names.
    std::vector<std::string> names = {"kept"};
    EXPECT_EQ(list_zip_entries(m_tree.path("data.zip").c_str(), names), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "short.txt", "long.xml", "sub/inner.xml"}));
    EXPECT_EQ(get_file_signature(m_tree.path("data.zip").c_str()), KC_ZIP_SIGNATURE);
}

TEST_F(ARCHIVE_TEST, PasswordsAndMethods)
{
    struct CASE {
        const char* what;
        std::string zip_password;
        std::string name;
        bool stored;
        bool readable;
    } cases[] = {
        {"right password, deflated", PASSWORD, PASSWORD, false, true},
        {"right password, stored", PASSWORD, PASSWORD, true, true},
        {"plain entries in a password repository", "", PASSWORD, false, true},
        {"plain entries without a password", "", "", true, true},
        {"wrong password", "SomeOtherSecret1", PASSWORD, false, false},
        {"wrong password, stored", "SomeOtherSecret1", PASSWORD, true, false},
        {"no password for encrypted entries", PASSWORD, "", false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins without the previous archive and with its own manager, so neither old
        // entries nor bytes already loaded can carry over into the next result.
        std::filesystem::remove(m_tree.path("data.zip"));
        KC_RESOURCE_MANAGER manager(m_tree.root());
        ASSERT_TRUE(m_tree.zip("data.zip", "src", {"long.xml", "short.txt"}, c.zip_password, c.stored));
        // Registration succeeds even in the cases with a wrong or absent password, as names are
        // listed without decrypting anything. The mismatch only appears when an entry is loaded.
        ASSERT_EQ(manager.register_repository("data.zip", c.name.c_str()), 1);
        for (const char* key : {"long.xml", "short.txt"}) {
            KC_RESOURCE* entry = manager.get(key);
            ASSERT_NE(entry, nullptr);
            const int result = entry->load_bytes();
            if (c.readable) {
                EXPECT_EQ(result, 1) << key;
                EXPECT_EQ(entry->m_kind, RESOURCE_BYTES);
            } else {
                // A failure, never bytes.
                EXPECT_NE(result, 1) << key;
                EXPECT_EQ(entry->m_kind, RESOURCE_NONE);
                EXPECT_EQ(entry->m_data, nullptr);
            }
        }
        if (c.readable) {
            KC_RESOURCE* entry = manager.get("long.xml");
            EXPECT_EQ(std::string(static_cast<const char*>(entry->m_data), static_cast<size_t>(entry->m_size)),
                      m_long_text);
        }
    }
}

TEST_F(ARCHIVE_TEST, ArchiveEntriesHoldTheirExactSizeAndInnerPaths)
{
    ASSERT_EQ(pack_and_register(PASSWORD, PASSWORD), 1);
    KC_RESOURCE* entry = m_manager.get("short.txt");
    ASSERT_EQ(entry->load_bytes(), 1);
    EXPECT_EQ(entry->m_size, 3);   // no zero byte added, unlike a folder file
    EXPECT_EQ(entry->m_container, "data.zip");
    EXPECT_EQ(entry->m_password, PASSWORD);
    // An entry can also be reached by its archive's name, a space and its path inside the archive,
    // which keeps the folder part "sub/".
    EXPECT_EQ(bytes_of("data.zip sub/inner.xml"), "<inner/>");
    pugi::xml_document* document = m_manager.get_xml_document("long.xml");
    ASSERT_NE(document, nullptr);
    EXPECT_STREQ(document->document_element().name(), "texts");
}

TEST_F(ARCHIVE_TEST, DamagedArchivesFail)
{
    ASSERT_EQ(pack_and_register("", ""), 1);
    std::string archive = m_tree.read("data.zip");

    // A truncated archive has no directory left to list.
    m_tree.write("cut.zip", archive.substr(0, archive.size() / 2));
    EXPECT_EQ(m_manager.register_repository("cut.zip", ""), -1);

    // A changed byte inside the deflated data of the first entry.
    const size_t extra = static_cast<unsigned char>(archive[28]) | static_cast<unsigned char>(archive[29]) << 8;
    // The entry's data follows 30 fixed header bytes, the name and an extra field whose length
    // sits in bytes 28 and 29, low byte first. With an extra length of 28, for example, it starts
    // at 30 + 8 + 28 = 66.
    const size_t data_start = 30 + std::strlen("long.xml") + extra;
    // XOR with a non-zero value changes the byte whatever it held before, so the damage is
    // certain.
    archive[data_start + 20] = static_cast<char>(archive[data_start + 20] ^ 0x55);
    m_tree.write("data.zip", archive);
    KC_RESOURCE* entry = m_manager.get("long.xml");
    const int result = entry->load_bytes();
    EXPECT_TRUE(result == KC_RESULT_STOP || result == -1) << result;
    EXPECT_EQ(entry->m_data, nullptr);
}

TEST_F(ARCHIVE_TEST, HugeDeclaredSizesAreRefusedUnread)
{
    ASSERT_EQ(pack_and_register("", ""), 1);
    std::string archive = m_tree.read("data.zip");
    // The uncompressed size in every central directory record.
    for (size_t at = archive.find("PK\x01\x02"); at != std::string::npos; at = archive.find("PK\x01\x02", at + 4))
        std::memset(&archive[at + 24], 0xF0, 4);
    // The patched fields now read 0xF0F0F0F0, about four billion bytes, while the data itself is
    // unchanged. Registration took place before this write, so the refusal has to come from the
    // load.
    m_tree.write("data.zip", archive);
    EXPECT_EQ(m_manager.get("short.txt")->load_bytes(), -1);
}

TEST_F(ARCHIVE_TEST, MissingEntriesAndEmptyNames)
{
    ASSERT_EQ(pack_and_register(PASSWORD, PASSWORD), 1);
    // The archive is replaced by one without short.txt.
    std::filesystem::remove(m_tree.path("data.zip"));
    ASSERT_TRUE(m_tree.zip("data.zip", "src", {"long.xml"}, PASSWORD));
    // The manager still holds the entry from the first listing, but the archive no longer has it.
    // That gives its own result, distinct from the -1 for a nameless entry below.
    EXPECT_EQ(m_manager.get("short.txt")->load_bytes(), KC_RESULT_ABORT);

    KC_RESOURCE nameless(m_tree.root(), "", "data.zip", PASSWORD);
    EXPECT_EQ(nameless.load_bytes(), -1);
    EXPECT_EQ(nameless.m_kind, RESOURCE_NONE);
}

} // namespace

namespace {

// The resource generator's own archives, when the tree has been generated.
TEST(GENERATED_ARCHIVES, EveryEntryOpensWithTheRepositoryPassword)
{
    const std::string root = std::string(KEL_TEST_RESOURCES) + "/";
    // Passing an error code lets an absent folder lead to the skip instead of an exception.
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        GTEST_SKIP() << "no generated Resources tree at " << root;
    KC_RESOURCE_MANAGER manager(root);
    int archives = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root, error)) {
        // Archives are picked by their first bytes, not by extension, so files of other kinds are
        // passed over whatever they are called.
        if (!file.is_regular_file() || get_file_signature(file.path().c_str()) != KC_ZIP_SIGNATURE)
            continue;
        // The manager works from its root, so the path is made relative to it, with forward
        // slashes. The same string then finds the repository again.
        const std::string path = std::filesystem::relative(file.path(), root).generic_string();
        ASSERT_EQ(manager.register_repository(path.c_str(), KC_REPOSITORY_PASSWORD), 1) << path;
        ++archives;
        for (const auto& [name, entry] : manager.find_repository(path)->m_entries) {
            EXPECT_EQ(entry->load_bytes(), 1) << path << " " << name;
            // Freed right after the check, so the walk does not keep the unpacked contents of the
            // whole tree in memory.
            entry->free_bytes();
        }
    }
    // A run that found nothing to check is shown as skipped rather than passed.
    if (archives == 0)
        GTEST_SKIP() << "the generated tree holds no archives";
}

} // namespace
