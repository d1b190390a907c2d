#include "tools/resgen/resgen.h"
#include "tools/resgen/file_io.h"

#include <pugixml.hpp>

#include <cstdio>
#include <vector>

namespace {

// Authored folder below resources/ and where its files go in the tree.
struct CONFIG_FOLDER {
    const char* source;
    const char* target;
};

const CONFIG_FOLDER k_folders[] = {
    {"config", "XML/config"},
    {"particles", "data/particles"},
};

// Copies one authored XML file as it stands, after checking that it parses the
// way the game reads it (default options, several top-level elements allowed).
bool copy_xml(const std::string& from, const std::string& to)
{
    std::string bytes;
    if (!read_file(from, bytes))
        return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed || !doc.first_child()) {
        std::fprintf(stderr, "resgen: %s is not XML: %s at byte %td\n", from.c_str(),
                     parsed.description(), parsed.offset);
        return false;
    }
    return write_file(to, bytes);
}

} // namespace

int generate_config(const RESGEN_CONTEXT& ctx)
{
    for (const CONFIG_FOLDER& folder : k_folders) {
        const std::string source = ctx.source_root + "/" + folder.source;
        std::vector<std::string> names;
        if (!list_files(source, names))
            return 1;
        for (const std::string& name : names)
            if (!copy_xml(source + "/" + name, ctx.out_root + "/" + folder.target + "/" + name))
                return 1;
    }
    return 0;
}
