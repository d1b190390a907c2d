/*
 * Turns a parsed spreadsheet document into rows of key and text and answers lookups by walking
 * them. load picks the columns and the first row, read_rows appends one heap entry per row, and
 * get_text compares keys in row order. The table owns the entries and deletes them in its
 * destructor.
 */
#include "engine/resources/localization.h"

#include <cstring>
#include <pugixml.hpp>

namespace KEL {

const char* const g_missing_text = "etwas";
KC_LOCALIZATION* g_localization = nullptr;

namespace {

// The first character data of the cell's first child element, which in the
// standard format is its Data element; rich text stops at its first tag.
std::string cell_text(const pugi::xml_node& cell)
{
    // Text or comments ahead of the first child element are skipped. Without such an element data
    // is a null node, whose type matches neither kind tested below, so the cell yields an empty
    // string.
    const pugi::xml_node data = cell.find_child([](const pugi::xml_node& node) {
        return node.type() == pugi::node_element;
    });
    const pugi::xml_node characters = data.first_child();
    if (characters.type() != pugi::node_pcdata && characters.type() != pugi::node_cdata)
        return "";
    return characters.value();
}

} // namespace

KC_LOCALIZATION::~KC_LOCALIZATION()
{
    for (KC_LOCALIZATION_ENTRY* entry : m_entries)
        delete entry;
}

void KC_LOCALIZATION::load(const pugi::xml_document& document)
{
    m_key_column = 1;
    m_text_column = 2;
    const pugi::xml_node first_row = document.child("Workbook").child("Worksheet").child("Table").child("Row");
    read_rows(first_row);
}

void KC_LOCALIZATION::read_rows(const pugi::xml_node& first_row)
{
    // Numbering goes on from the rows already held: after a load of 10 rows, the next load starts
    // at 11.
    int row_number = static_cast<int>(m_entries.size());
    for (pugi::xml_node row = first_row; row; row = row.next_sibling()) {
        auto* entry = new KC_LOCALIZATION_ENTRY();
        entry->m_row = ++row_number;
        int column = 0;
        // A row with a single cell never reaches the text column, so its entry keeps the default
        // text.
        for (const pugi::xml_node cell : row.children()) {
            ++column;
            if (column == m_key_column)
                entry->m_key = cell_text(cell);
            else if (column == m_text_column)
                entry->m_text = cell_text(cell);
        }
        m_entries.push_back(entry);
    }
    m_count = static_cast<int>(m_entries.size());
}

const char* KC_LOCALIZATION::get_text(const char* key) const
{
    if (!key)
        return g_missing_text;
    for (const KC_LOCALIZATION_ENTRY* entry : m_entries) {
        if (entry->m_key == key)
            return entry->m_text.c_str();
    }
    return g_missing_text;
}

} // namespace KEL
