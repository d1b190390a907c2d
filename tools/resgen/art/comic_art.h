#pragma once
#include <string>

#include "tools/resgen/art/art_text.h"

// The intro comic's second page: the master's scroll with the six gardens
// the journey leads through, from the lotus pond up to the dragon's temple.
bool write_journey_map(const std::string& path, const ART_TEXT& text);
// The finale: the temple on the mountain at night, the journey done.
bool write_finale_picture(const std::string& path, const ART_TEXT& text);
