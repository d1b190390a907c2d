#pragma once
#include <pugixml.hpp>

#include "engine/core/text_utils.h"

// Numbers of the screens' layout files, read in the C locale; a missing or
// unreadable attribute reads 0.
inline float attribute_float(const pugi::xml_node& node, const char* name)
{
    float value = 0.0f;
    return KEL::parse_float(node.attribute(name).value(), value) ? value : 0.0f;
}

inline int attribute_int(const pugi::xml_node& node, const char* name)
{
    int value = 0;
    return KEL::parse_int(node.attribute(name).value(), value) ? value : 0;
}
