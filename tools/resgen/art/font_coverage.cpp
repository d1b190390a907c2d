/*
 * Gathers the character codes the text fonts need into one ascending list without duplicates.
 * text_font_codes seeds a set with two fixed ranges, finds the tables one folder below the
 * localization root, and lets collect_text add their characters. One unreadable table fails the
 * whole call.
 */
#include "tools/resgen/art/font_coverage.h"

#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <set>

namespace {

void collect_text(pugi::xml_node node, std::set<uint32_t>& codes)
{
    // Only text and CDATA count; attribute values and comments are passed over. The test skips
    // control codes, including 127 to 159.
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            for (wchar_t c : pugi::as_wide(child.value()))
                if (c >= 32 && (c < 127 || c >= 160))
                    codes.insert(static_cast<uint32_t>(c));
        }
        collect_text(child, codes);
    }
}

} // namespace

bool text_font_codes(const std::string& out_root, std::vector<uint32_t>& codes)
{
    std::set<uint32_t> set;
    for (uint32_t c = 32; c <= 126; ++c)
        set.insert(c);
    for (uint32_t c = 160; c <= 255; ++c)
        set.insert(c);

    const std::filesystem::path root = std::filesystem::path(out_root) / "data" / "localization";
    // With ec, a missing folder gives an empty walk instead of an exception, so it ends in the
    // message below.
    std::error_code ec;
    std::set<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec))
        if (std::filesystem::is_regular_file(entry.path() / "strings.xml"))
            tables.insert(entry.path() / "strings.xml");
    if (tables.empty()) {
        std::fprintf(stderr, "resgen: no strings.xml below %s to take the fonts' characters from\n", root.c_str());
        return false;
    }
    for (const auto& table : tables) {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_file(table.c_str());
        if (!parsed) {
            std::fprintf(stderr, "resgen: cannot read %s: %s\n", table.c_str(), parsed.description());
            return false;
        }
        collect_text(doc, set);
    }
    codes.assign(set.begin(), set.end());
    return true;
}
