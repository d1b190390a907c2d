#pragma once
// A private folder below the system's temporary folder, removed with
// everything in it when the object goes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TEMP_FOLDER {
public:
    // Below `base` when one is given (e.g. a memory file system).
    explicit TEMP_FOLDER(const std::string& prefix = "kel-test", const std::string& base = "")
    {
        const std::filesystem::path parent = base.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(base);
        std::string pattern = (parent / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TEMP_FOLDER()
    {
        std::error_code error;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, error);
    }
    TEMP_FOLDER(const TEMP_FOLDER&) = delete;
    TEMP_FOLDER& operator=(const TEMP_FOLDER&) = delete;

    // Empty when the folder could not be made. No "/" at the end.
    const std::string& path() const { return m_path; }
    std::string path(const std::string& relative) const { return m_path + "/" + relative; }

    // Writes a file below the folder, making its parent folders.
    void write(const std::string& relative, const std::string& contents) const
    {
        const std::filesystem::path file = path(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }

private:
    std::string m_path;
};
