#include "tools/resgen/resgen.h"
#include "tools/resgen/file_io.h"
#include "tools/resgen/zip_writer.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders the game registers with the repository password. Each becomes a
// zip archive under the folder's own name (no extension): the repository
// takes a registered path that is a file starting with "PK\3" as an archive.
// The XML folders and the language folder stay plain: they are small, and
// readable configuration helps whoever tunes the game.
const char* const k_packed_folders[] = {
    "data/tiles", "data/trophies", "data/fonts", "data/btns", "data/surface",
    "data/particles", "data/logos", "data/audio",
    "data/bgnd/1", "data/bgnd/2", "data/bgnd/3", "data/bgnd/4", "data/bgnd/5", "data/bgnd/6",
};

int pack_folder(const std::string& folder, const std::string& password)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return 0;  // nothing generated for it
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (!entry.is_regular_file()) {
            std::fprintf(stderr, "resgen: %s: archives hold plain files only\n", entry.path().c_str());
            return 1;
        }
    std::vector<std::string> names;
    if (!list_files(folder, names))
        return 1;
    ZIP_WRITER zip(password);
    for (const std::string& name : names) {
        std::string bytes;
        if (!read_file(folder + "/" + name, bytes))
            return 1;
        if (!zip.add(name, bytes)) {
            std::fprintf(stderr, "resgen: cannot pack %s/%s\n", folder.c_str(), name.c_str());
            return 1;
        }
    }
    const std::string temporary = folder + ".zip-part";
    if (!write_file(temporary, zip.finish()))
        return 1;
    fs::remove_all(folder, ec);
    if (!ec)
        fs::rename(temporary, folder, ec);
    if (ec) {
        std::fprintf(stderr, "resgen: cannot replace %s by its archive: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}

} // namespace

int pack_archives(const RESGEN_CONTEXT& ctx)
{
    if (ctx.password.empty()) {
        std::fprintf(stderr, "resgen: no archive password given\n");
        return 1;
    }
    for (const char* folder : k_packed_folders)
        if (pack_folder(ctx.out_root + "/" + folder, ctx.password) != 0)
            return 1;
    return 0;
}
