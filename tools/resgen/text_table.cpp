/*
 * Turns a tab-separated text source into spreadsheet XML in two steps. parse() splits the source
 * into lines, undoes the backslash escapes in the text and keeps the pairs in file order.
 * to_spreadsheet_xml() then writes one row of two string cells for each pair, escaping them for
 * XML. It writes whatever rows are held, so it is to be called only after parse() has returned
 * true.
 */
#include "tools/resgen/text_table.h"

#include <cstdio>
#include <set>

namespace {

// "\n" in the source is a line break; "\\" a backslash.
bool unescape(const std::string& raw, std::string& text)
{
    text.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            text += raw[i];
            continue;
        }
        // A lone backslash at the end of the line has nothing to escape and is refused, as is a
        // backslash before any character other than n or another backslash.
        if (i + 1 >= raw.size())
            return false;
        const char next = raw[++i];
        if (next == 'n') text += '\n';
        else if (next == '\\') text += '\\';
        else return false;
    }
    return true;
}

// Works on single characters, so the ampersands it writes are not escaped again. Bytes of UTF-8
// sequences pass through unchanged. Quotes need escaping because the sheet name stands inside an
// attribute.
std::string escape_xml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += "&#10;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string cell(const std::string& text)
{
    return "<Cell><Data ss:Type=\"String\">" + escape_xml(text) + "</Data></Cell>";
}

} // namespace

bool TEXT_TABLE::parse(const std::string& source, const std::string& file_name)
{
    // Clearing first lets a table be parsed again. After a failure, the rows before the bad line
    // are still held.
    m_rows.clear();
    std::set<std::string> keys;
    size_t start = 0;
    int line_number = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos)
            end = source.size();
        const std::string line = source.substr(start, end - start);
        // For a last line without a line break this goes past the size, which ends the loop.
        start = end + 1;
        // Counted before blank and comment lines are skipped, so messages give the true line of
        // the file.
        ++line_number;
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        std::string text;
        // An empty key or a missing tab is rejected before the substr() is reached. Only the first
        // tab separates, so later tabs belong to the text, and an empty text is allowed.
        if (tab == 0 || tab == std::string::npos || !unescape(line.substr(tab + 1), text)) {
            std::fprintf(stderr, "resgen: %s:%d: expected key, tab, text\n", file_name.c_str(), line_number);
            return false;
        }
        const std::string key = line.substr(0, tab);
        // The set only detects repeats; the order of the rows comes from the vector.
        if (!keys.insert(key).second) {
            std::fprintf(stderr, "resgen: %s:%d: key %s given twice\n", file_name.c_str(), line_number, key.c_str());
            return false;
        }
        m_rows.emplace_back(key, text);
    }
    return true;
}

std::string TEXT_TABLE::to_spreadsheet_xml(const std::string& sheet_name) const
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                      "\t<Worksheet ss:Name=\"" + escape_xml(sheet_name) + "\">\n\t\t<Table>\n";
    for (const auto& row : m_rows)
        xml += "\t\t\t<Row>" + cell(row.first) + cell(row.second) + "</Row>\n";
    xml += "\t\t</Table>\n\t</Worksheet>\n</Workbook>\n";
    return xml;
}
