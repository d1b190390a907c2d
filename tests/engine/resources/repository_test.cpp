/*
 * Checks how a resource manager turns keys into files on disk, and how the entries it hands out
 * are loaded, counted and emptied again. The fixture writes small XML files into a temporary
 * folder and then registers the main folder and two repositories, in an order the lookup tests
 * depend on. Root element names differ from file to file, so the name read back shows which file a
 * key reached. The later tests follow single entries through loading, failed reads, reference
 * counts and purges.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/resources/resource_manager.h"
#include "resource_tree.h"

using namespace KEL;

namespace {

class REPOSITORY_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tree.write("a.xml", "<main/>");
        m_tree.write("my file.xml", "<spaced/>");
        m_tree.write("XML/config/a.xml", "<config/>");
        m_tree.write("XML/config/b.xml", "<config_b/>");
        m_tree.write("XML/other/a.xml", "<other/>");
        m_tree.write("XML/other/b.xml", "<other_b/>");
        m_tree.write("XML/other/c.xml", "<other_c/>");
        // The files have to be on disk by now, since registering scans the folder: an empty main
        // folder would give 0 and a repository without files -1. A failed ASSERT here also keeps
        // the test body from running.
        ASSERT_EQ(m_manager.register_repository("", ""), 1);
        ASSERT_EQ(m_manager.register_repository("XML/config", ""), 1);
        ASSERT_EQ(m_manager.register_repository("XML/other", ""), 1);
    }

    // The root element's name of what the key finds, or "" for nothing.
    std::string root_of(const char* key)
    {
        // An unknown key and a document that does not load both end up as "", so an expected ""
        // does not tell the two apart.
        KC_RESOURCE* entry = m_manager.get(key);
        pugi::xml_document* document = entry ? entry->get_xml() : nullptr;
        return document ? document->document_element().name() : "";
    }

    RESOURCE_TREE m_tree;
    // Has to stay below m_tree: members are built in this order, and the initializer reads the
    // tree's root. Destruction runs the other way, so the folder outlives the manager.
    KC_RESOURCE_MANAGER m_manager{m_tree.root()};
};

TEST_F(REPOSITORY_TEST, KeysFindTheMainFolderFirstThenRepositoriesInRegistrationOrder)
{
    // The bare names show the search order: a.xml is in all three folders and gives main, b.xml is
    // in both repositories and gives config_b because XML/config was registered first, and c.xml
    // is only in XML/other.
    struct CASE {
        const char* key;
        const char* root;
    } cases[] = {
        {"a.xml", "main"},
        {"b.xml", "config_b"},
        {"c.xml", "other_c"},
        {"XML/config a.xml", "config"},
        {"XML/other a.xml", "other"},
        {"XML/other b.xml", "other_b"},
        {"XML/config c.xml", ""},          // that repository lacks it
        {"XML/config  a.xml", ""},         // two spaces never match
        {"XML/config ", ""},               // nothing after the space
        {"my file.xml", "spaced"},         // no such repository: the whole key
        {"XML/missing a.xml", ""},
        {"XML/config/a.xml", ""},          // a path on disk is no key
        {"A.XML", ""},
        {"", ""},
        {"nothing.xml", ""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(root_of(c.key), c.root) << "key \"" << c.key << "\"";
    EXPECT_EQ(m_manager.get(nullptr), nullptr);
}

TEST_F(REPOSITORY_TEST, RegistrationOutcomes)
{
    m_tree.write("empty/.keep/x", "");   // only a sub-folder: no files
    m_tree.write("notes.txt", "plain text\n");
    struct CASE {
        const char* path;
        int result;
    } cases[] = {
        {"XML/missing", -1},
        {"empty", -1},
        {"notes.txt", -1},
        {"XML/config", KC_RESULT_SKIPPED},
    };
    // The second argument differs from the "" given in SetUp, yet XML/config still counts as
    // registered, so the path decides.
    for (const CASE& c : cases)
        EXPECT_EQ(m_manager.register_repository(c.path, "name"), c.result) << c.path;
    EXPECT_EQ(m_manager.register_repository(nullptr, ""), -1);
    // SetUp registered three folders, but the main one is not in this list; the refused paths
    // added nothing to it.
    EXPECT_EQ(m_manager.m_repositories.size(), 2u);
}

TEST_F(REPOSITORY_TEST, ReregisteringWithNewFilesAddsThemAndKeepsTheOrder)
{
    // Kept to compare by address: a repeated scan must not replace entries, or pointers held by
    // callers would go stale.
    KC_RESOURCE* before = m_manager.get("XML/config b.xml");
    ASSERT_EQ(m_manager.register_repository("XML/config", ""), KC_RESULT_SKIPPED);
    EXPECT_EQ(m_manager.get("XML/config b.xml"), before);

    // Until now c.xml existed only in XML/other. One new file is enough to turn the result from
    // skipped into 1.
    m_tree.write("XML/config/c.xml", "<config_c/>");
    EXPECT_EQ(m_manager.register_repository("XML/config", ""), 1);
    EXPECT_EQ(m_manager.m_repositories.size(), 2u);
    EXPECT_EQ(m_manager.m_repositories[0]->m_path, "XML/config");
    // The first registered repository now has c.xml too and wins the bare name.
    EXPECT_EQ(root_of("c.xml"), "config_c");
    EXPECT_EQ(root_of("XML/config b.xml"), "config_b");
}

TEST_F(REPOSITORY_TEST, TheMainFolderWinsEvenWhenScannedLast)
{
    // The fixture's manager already has the main folder registered first, so the reversed order
    // needs a manager of its own.
    KC_RESOURCE_MANAGER manager(m_tree.root());
    ASSERT_EQ(manager.register_repository("XML/other", ""), 1);
    ASSERT_EQ(manager.register_repository("XML/config", ""), 1);
    // Both repositories hold b.xml; here XML/other came first and wins, the reverse of the
    // fixture's order.
    EXPECT_EQ(manager.get("b.xml")->m_container, "XML/other");
    ASSERT_EQ(manager.register_repository("", ""), 1);
    EXPECT_EQ(manager.get("a.xml")->m_container, "");
    EXPECT_EQ(manager.get("XML/config a.xml")->m_container, "XML/config");
}

TEST_F(REPOSITORY_TEST, AnEmptyMainFolderIsReported)
{
    RESOURCE_TREE empty;
    KC_RESOURCE_MANAGER manager(empty.root());
    // The message is a global, so text left by an earlier test could otherwise satisfy the check
    // below.
    g_engine_message.clear();
    EXPECT_EQ(manager.register_repository("", ""), 0);
    EXPECT_EQ(g_engine_message, "Main repository is empty");
}

TEST_F(REPOSITORY_TEST, FolderBytesCarryATerminatingZero)
{
    KC_RESOURCE* entry = m_manager.get("XML/config a.xml");
    ASSERT_EQ(entry->load_bytes(), 1);
    EXPECT_EQ(entry->m_kind, RESOURCE_BYTES);
    // The size counts the added zero: "<config/>" has 9 characters, so m_size is 10 and the zero
    // sits at index 9.
    ASSERT_EQ(entry->m_size, static_cast<int>(std::strlen("<config/>")) + 1);
    EXPECT_EQ(static_cast<const char*>(entry->m_data)[entry->m_size - 1], '\0');
    entry->free_bytes();
    EXPECT_EQ(entry->m_kind, RESOURCE_NONE);
    EXPECT_EQ(entry->m_data, nullptr);
}

TEST_F(REPOSITORY_TEST, ReadFailuresLeaveTheEntryEmptyAndRetryLater)
{
    // Fetched while the file is still there; the entry stays valid after the rename, and only
    // reading it fails.
    KC_RESOURCE* entry = m_manager.get("XML/other c.xml");
    std::filesystem::rename(m_tree.path("XML/other/c.xml"), m_tree.path("XML/other/c.bak"));
    EXPECT_EQ(entry->load_bytes(), KC_RESULT_ABORT);
    EXPECT_EQ(entry->m_kind, RESOURCE_NONE);
    EXPECT_EQ(m_manager.get_xml_document("XML/other c.xml"), nullptr);
    std::filesystem::rename(m_tree.path("XML/other/c.bak"), m_tree.path("XML/other/c.xml"));
    // The same entry loads once the file is back, because the failed reads left no mark on it.
    EXPECT_NE(m_manager.get_xml_document("XML/other c.xml"), nullptr);

    std::filesystem::rename(m_tree.path("XML/config"), m_tree.path("XML/gone"));
    EXPECT_EQ(m_manager.get("XML/config a.xml")->load_bytes(), -1);
}

TEST_F(REPOSITORY_TEST, AnUnparsableDocumentGivesNullAndKeepsNothing)
{
    m_tree.write("XML/broken/bad.xml", "<open><unclosed></open>");
    // Registering does not parse, so the broken file is accepted here and fails only when its
    // document is asked for.
    ASSERT_EQ(m_manager.register_repository("XML/broken", ""), 1);
    EXPECT_EQ(m_manager.get_xml_document("bad.xml"), nullptr);
    KC_RESOURCE* entry = m_manager.get("bad.xml");
    EXPECT_EQ(entry->m_kind, RESOURCE_NONE);
    EXPECT_EQ(entry->m_ref_count, 0);
    EXPECT_EQ(entry->m_data, nullptr);
}

TEST_F(REPOSITORY_TEST, CountedDocumentsSurvivePurgesUntilReleased)
{
    pugi::xml_document* first = m_manager.get_xml_document("a.xml");
    pugi::xml_document* second = m_manager.get_xml_document("a.xml");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Looking the entry up takes no reference: the count of 2 comes from the two document requests
    // alone.
    KC_RESOURCE* entry = m_manager.get("a.xml");
    EXPECT_EQ(entry->m_ref_count, 2);
    EXPECT_EQ(m_manager.find_by_object(first), entry);

    EXPECT_TRUE(m_manager.release_xml_document(first));
    // One reference is still out, so the purge has to leave the document at the same address.
    m_manager.purge_resources();
    EXPECT_EQ(entry->m_kind, RESOURCE_XML);
    EXPECT_EQ(entry->m_data, first);

    EXPECT_TRUE(m_manager.release_xml_document(second));
    EXPECT_EQ(entry->m_ref_count, 0);
    // A release too many never takes the count below zero.
    EXPECT_FALSE(m_manager.release_xml_document(first));
    EXPECT_EQ(entry->m_ref_count, 0);

    // With the count at zero the purge empties the entry. From here on first is only an address to
    // look up and must not be dereferenced.
    m_manager.purge_resources();
    EXPECT_EQ(entry->m_kind, RESOURCE_NONE);
    EXPECT_EQ(entry->m_loaded, 0);
    EXPECT_EQ(m_manager.find_by_object(first), nullptr);
    EXPECT_NE(m_manager.get_xml_document("a.xml"), nullptr);   // loads again
}

TEST_F(REPOSITORY_TEST, PurgeCountsEveryEntryItCouldFree)
{
    pugi::xml_document* held = m_manager.get_xml_document("XML/other c.xml");
    ASSERT_NE(held, nullptr);
    // 2 main files + 2 + 3 repository files, one of them held.
    EXPECT_EQ(m_manager.purge_resources(), 6);
    EXPECT_FALSE(m_manager.release_xml_document(nullptr));
    EXPECT_FALSE(m_manager.drop_reference(held, RESOURCE_SOUND));   // a document is no stream
}

} // namespace
