#pragma once
#include "tests/support/temp_folder.h"

#include <string>
#include <vector>

// A private Resources folder for one test, removed again at its end.
class RESOURCE_TREE {
public:
    RESOURCE_TREE();

    // Ends in "/".
    const std::string& root() const { return m_root; }
    std::string path(const std::string& relative) const { return m_root + relative; }

    // Writes a file below the root, making its folders.
    void write(const std::string& relative, const std::string& contents) const { m_folder.write(relative, contents); }
    std::string read(const std::string& relative) const;
    // Packs files of a folder below the root into an archive below the root
    // with Info-ZIP; an empty password leaves the entries plain; stored or
    // deflated; zip64 writes every entry's sizes in a zip64 extra field.
    bool zip(const std::string& archive, const std::string& folder, const std::vector<std::string>& files,
             const std::string& password, bool stored = false, bool zip64 = false) const;

private:
    TEMP_FOLDER m_folder{"kel-resources"};
    std::string m_root;
};
