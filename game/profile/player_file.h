#pragma once
#include <string>

namespace pugi {
class xml_document;
}

class MAHJONG_PLAYER;

enum PLAYER_FILE_STATE {
    PLAYER_FILE_OK = 1,
    PLAYER_FILE_MISSING = 0,
    PLAYER_FILE_DAMAGED = -1, // exists but cannot be read or does not parse
};

// "<user data>/<company>/<folder>/player.xml"; empty when a name is unsafe.
std::string player_file_path(const std::string& company_name, const std::string& folder_name);

// Parses the player file (it has several top-level elements).
PLAYER_FILE_STATE read_player_document(const std::string& path, pugi::xml_document& doc);

// Writes the document beside the file, flushes it to disk and renames it over
// the file, keeping the previous version as "<path>.bak". Returns 1 or -1.
int write_player_document(const std::string& path, const pugi::xml_document& doc);

// The pack list, rank table and last player that every player file starts
// from: "default_player.xml" of the repository.
bool load_default_player_document(pugi::xml_document& doc);

// Makes sure a usable player file exists at the path and returns the profile of
// its last player. A damaged file is never deleted: it is kept as
// "<path>.damaged" and the file is rebuilt from its backup or from the defaults.
MAHJONG_PLAYER* ensure_player_file(const std::string& path);

// Moves a damaged file aside so that nothing overwrites it. Returns 1 or -1.
int keep_damaged_player_file(const std::string& path);
