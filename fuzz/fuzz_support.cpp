/*
 * Gives the fuzz targets their parsed input, files on disk and corpus texts. The scratch folder is
 * made once per process and removed by a static object's destructor, with everything written below
 * it. File errors show as false or an empty string.
 */
#include "fuzz_support.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

bool parse_input(const uint8_t* data, size_t size, pugi::xml_document& document)
{
    return bool(document.load_buffer(data, size));
}

namespace {

struct SCRATCH {
    std::string m_path;
    SCRATCH()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/kel-fuzz-XXXXXX";
        // mkdtemp writes the final name over the X's in pattern. m_path is set only on success, so
        // the destructor has nothing to remove after a failure.
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~SCRATCH()
    {
        std::error_code ec;
        if (!m_path.empty())
            fs::remove_all(m_path, ec);
    }
};

} // namespace

const std::string& scratch_folder()
{
    static SCRATCH scratch;
    return scratch.m_path;
}

bool write_file(const std::string& path, const uint8_t* data, size_t size)
{
    std::error_code ec;
    // An error here is not examined: without the folder the open fails, the write does nothing and
    // the result is false.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return bool(out);
}

std::string corpus_file(const char* relative)
{
    std::ifstream in(std::string(KEL_FUZZ_CORPUS) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
