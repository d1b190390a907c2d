#pragma once
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}

namespace KEL {

// The text a key the table lacks yields.
extern const char* const g_missing_text;

// One row of the text table.
struct KC_LOCALIZATION_ENTRY {
    int m_row = 0;   // counted from 1
    std::string m_key = "Value not loaded";
    std::string m_text = "Value not loaded";
};

// The text table of the current language, read from a SpreadsheetML
// document: Workbook / first Worksheet / first Table / rows, key in cell 1,
// text in cell 2. Texts stay UTF-8 as the document holds them.
class KC_LOCALIZATION {
public:
    KC_LOCALIZATION() = default;
    KC_LOCALIZATION(const KC_LOCALIZATION&) = delete;
    KC_LOCALIZATION& operator=(const KC_LOCALIZATION&) = delete;
    ~KC_LOCALIZATION();

    std::vector<KC_LOCALIZATION_ENTRY*> m_entries;   // row order
    int m_count = 0;
    int m_key_column = 1;
    int m_text_column = 2;

    void load(const pugi::xml_document& document);
    // The first row and every sibling node after it.
    void read_rows(const pugi::xml_node& first_row);
    // The upper row's text for the key (exact bytes), else g_missing_text.
    // The text belongs to the table.
    const char* get_text(const char* key) const;
};

extern KC_LOCALIZATION* g_localization;

} // namespace KEL
