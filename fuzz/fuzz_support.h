#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pugi {
class xml_document;
}

// The input as the game parses a data file; false when it is no XML.
bool parse_input(const uint8_t* data, size_t size, pugi::xml_document& document);

// A folder of this process's own for targets that read files, made on first
// use below TMPDIR (or /tmp) and removed at exit.
const std::string& scratch_folder();

// Writes the bytes as the whole file, making its folders; false on failure.
bool write_file(const std::string& path, const uint8_t* data, size_t size);

// A seed of the committed corpus ("<target>/<file>") as text; empty when missing.
std::string corpus_file(const char* relative);
