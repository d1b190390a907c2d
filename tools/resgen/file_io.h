#pragma once
#include <string>
#include <vector>

// File helpers of the generator. Every failure prints the file it concerns,
// so a broken build names what it could not make.

// Writes the bytes, making missing parent folders first.
bool write_file(const std::string& path, const std::string& bytes);
bool read_file(const std::string& path, std::string& bytes);
// Names of the plain files directly in a folder, sorted, so output order never
// depends on the file system.
bool list_files(const std::string& folder, std::vector<std::string>& names);
