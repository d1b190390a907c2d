#pragma once
#include <pugixml.hpp>

#include <string>
#include <vector>

// Reads the generated Resources tree the way the game finds files: a
// registered folder is either a folder or a zip archive of the same name,
// whose entries open with the repository password.
bool is_archive(const std::string& folder);
std::vector<std::string> list_folder(const std::string& folder);
bool read_tree_file(const std::string& folder, const std::string& name, std::string& bytes);
// Parses with the default options, as the game does; false when missing or not XML.
bool load_tree_xml(const std::string& folder, const std::string& name, pugi::xml_document& doc);
