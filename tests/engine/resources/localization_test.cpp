/*
 * Feeds spreadsheet XML to the localization table and checks which key and text each row yields.
 * The helpers nest strings into cells, rows and a workbook; the fixture parses the result and
 * hands the document to the table, which is then queried by key. Two fallbacks are told apart
 * throughout: "Value not loaded" stands in for a cell that a row lacks, and "etwas" answers a key
 * that no row has. A last test loads the generated English table through the resource manager, if
 * it is present.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <iterator>

#include "engine/resources/localization.h"
#include "engine/resources/resource_manager.h"

using namespace KEL;

namespace {

// The cells are inserted without escaping, so tests can pass raw markup, such as a cell with an
// index attribute or none at all.
std::string row(const std::string& cells)
{
    return "<Row>" + cells + "</Row>";
}

std::string cell(const std::string& data)
{
    return "<Cell><Data ss:Type=\"String\">" + data + "</Data></Cell>";
}

// A Column element precedes the rows, and a second sheet follows with a row of its own. Neither
// may add an entry: the table takes rows from the first sheet only.
std::string workbook(const std::string& rows)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
<Worksheet ss:Name="english"><Table><Column ss:Width="80"/>)" +
           rows + "</Table></Worksheet><Worksheet><Table>" + row(cell("second_sheet") + cell("ignored")) +
           "</Table></Worksheet></Workbook>";
}

class LOCALIZATION_TEST : public ::testing::Test {
protected:
    void load(const std::string& xml)
    {
        ASSERT_TRUE(m_document.load_string(xml.c_str()));
        m_table.load(m_document);
    }

    pugi::xml_document m_document;
    KC_LOCALIZATION m_table;
};

TEST_F(LOCALIZATION_TEST, RowsGiveKeysAndTexts)
{
    load(workbook(row(cell("key") + cell("text")) +                       // a header is a row like any other
                  row(cell("title_btn_play") + cell("Play") + cell("extra")) +
                  row(cell("title_btn_play") + cell("Lower duplicate")) +
                  row(cell("only_key")) +
                  row("") +
                  row(cell("rich") + "<Cell><Data>Hello <B>bold</B> world</Data></Cell>") +
                  row(cell("cdata") + "<Cell><Data><![CDATA[a < b]]></Data></Cell>") +
                  row(cell("empty") + cell("")) +
                  row(cell("escaped") + cell("one&#10;two &amp; three")) +
                  row(cell("utf8") + cell("\xC3\xBC\xE2\x82\xAC")) +
                  row("<Cell ss:Index=\"2\"><Data>shifted</Data></Cell>") +
                  row(cell("no_data") + "<Cell/>")));
    // Each of the twelve rows makes an entry, including the header, the lower duplicate and the
    // row without cells. Row numbers start at 1, so entry 11 carries row 12.
    EXPECT_EQ(m_table.m_count, 12);
    EXPECT_EQ(m_table.m_entries[0]->m_row, 1);
    EXPECT_EQ(m_table.m_entries[11]->m_row, 12);
    // The row without cells gets the placeholder for both key and text, so it can be found under
    // "Value not loaded". A lone cell is taken as the key even if its index says 2, which is how
    // "shifted" ends up without a text. A cell that exists but has no Data gives an empty text
    // instead. For duplicates the upper row wins, and rich text stops at the first nested element,
    // leaving "Hello ". Keys must match whole and in case.
    struct CASE {
        const char* key;
        const char* text;
    } cases[] = {
        {"key", "text"},
        {"title_btn_play", "Play"},
        {"only_key", "Value not loaded"},
        {"Value not loaded", "Value not loaded"},
        {"rich", "Hello "},
        {"cdata", "a < b"},
        {"empty", ""},
        {"escaped", "one\ntwo & three"},
        {"utf8", "\xC3\xBC\xE2\x82\xAC"},
        {"shifted", "Value not loaded"},   // the index attribute is not read
        {"no_data", ""},
        {"TITLE_BTN_PLAY", "etwas"},
        {"title_btn", "etwas"},
        {"", "etwas"},
        {"second_sheet", "etwas"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(m_table.get_text(c.key), c.text) << c.key;
    EXPECT_STREQ(m_table.get_text(nullptr), "etwas");
}

TEST_F(LOCALIZATION_TEST, DocumentsWithoutThePathGiveAnEmptyTable)
{
    // The first has the path but no rows, the second stops at the root, and the third holds a row
    // with key "k" under another root, which must not be found.
    for (const char* xml : {"<Workbook><Worksheet><Table/></Worksheet></Workbook>", "<Workbook/>",
                            "<Sheet><Row><Cell><Data>k</Data></Cell></Row></Sheet>"}) {
        KC_LOCALIZATION table;
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml));
        table.load(document);
        EXPECT_EQ(table.m_count, 0) << xml;
        EXPECT_STREQ(table.get_text("k"), "etwas");
        EXPECT_STREQ(table.get_text(""), "etwas");
    }
}

// The generated English table, when the tree has been generated.
TEST(GENERATED_TEXTS, TheEnglishTableLoadsThroughTheRepository)
{
    KC_RESOURCE_MANAGER manager(KEL_TEST_RESOURCES);
    if (manager.register_repository("data/localization/english", "") != 1)
        GTEST_SKIP() << "no generated text table";
    pugi::xml_document* document = manager.get_xml_document("strings.xml");
    ASSERT_NE(document, nullptr);
    KC_LOCALIZATION table;
    table.load(*document);
    // Every row of the sheet is an entry.
    const pugi::xml_node sheet = document->child("Workbook").child("Worksheet").child("Table");
    const auto rows = sheet.children();
    // child() picks the first sheet, the same one the table reads, so the two counts can be
    // compared.
    EXPECT_EQ(table.m_count, std::distance(rows.begin(), rows.end()));
    EXPECT_GT(table.m_count, 0);
    EXPECT_STRNE(table.get_text("title_btn_play"), g_missing_text);
    // Released last, because the sheet node and its rows point into this document.
    EXPECT_TRUE(manager.release_xml_document(document));
}

} // namespace
