#pragma once
#include <cstdint>

namespace KEL {

// How every loader reads a number or a flag from the text of an attribute:
// the C locale whatever the process says, leading white space and a plus
// sign skipped, whatever follows the number ignored. No number (a missing
// attribute, "inf", "nan", hexadecimal, a decimal beyond a double's range)
// reads as 0; a number beyond its type is clamped to the type's range.
int read_int(const char* text);
int64_t read_int64(const char* text);
float read_float(const char* text);
// "1", or a text that starts with t, T, y or Y.
bool read_flag(const char* text);

// The same for a named attribute of an XML element.
template <class NODE>
int read_int(const NODE& node, const char* name)
{
    return read_int(node.attribute(name).value());
}
template <class NODE>
int64_t read_int64(const NODE& node, const char* name)
{
    return read_int64(node.attribute(name).value());
}
template <class NODE>
float read_float(const NODE& node, const char* name)
{
    return read_float(node.attribute(name).value());
}
template <class NODE>
bool read_flag(const NODE& node, const char* name)
{
    return read_flag(node.attribute(name).value());
}

} // namespace KEL
