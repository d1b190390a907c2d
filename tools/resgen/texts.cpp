/*
 * Converts each .txt file in the texts folder, taking the language from the file name for both the
 * target folder and the sheet name. The first failure ends the run with 1, and files written
 * before it stay in place.
 */
#include "tools/resgen/resgen.h"
#include "tools/resgen/file_io.h"
#include "tools/resgen/text_table.h"

#include <vector>

// Every resources/texts/<language>.txt becomes data/localization/<language>/strings.xml.
int generate_texts(const RESGEN_CONTEXT& ctx)
{
    const std::string folder = ctx.source_root + "/texts";
    std::vector<std::string> names;
    if (!list_files(folder, names))
        return 1;
    for (const std::string& name : names) {
        // The length test also keeps size() - 4 from wrapping below zero and skips a file named
        // just ".txt".
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".txt") != 0)
            continue;
        const std::string language = name.substr(0, name.size() - 4);
        std::string source;
        TEXT_TABLE table;
        if (!read_file(folder + "/" + name, source) || !table.parse(source, folder + "/" + name))
            return 1;
        const std::string target = ctx.out_root + "/data/localization/" + language + "/strings.xml";
        if (!write_file(target, table.to_spreadsheet_xml(language)))
            return 1;
    }
    return 0;
}
