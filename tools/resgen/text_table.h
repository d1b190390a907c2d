#pragma once
#include <string>
#include <utility>
#include <vector>

// One language's texts: the plain source file (key, tab, text; "\n" for a line
// break; "#" comment lines) turned into the spreadsheet XML that the game reads.
class TEXT_TABLE {
public:
    // Reads the source; false (with the line named) on a malformed line or a
    // key given twice.
    bool parse(const std::string& source, const std::string& file_name);
    std::string to_spreadsheet_xml(const std::string& sheet_name) const;

private:
    std::vector<std::pair<std::string, std::string>> m_rows;
};
