#pragma once
#include <cstdint>
#include <string>

namespace KEL {

// Wide text (one code point per unit) as UTF-8. Units that are no Unicode
// scalar value (surrogates, beyond U+10FFFF) become U+FFFD.
std::string wide_to_utf8(const std::wstring& text);

} // namespace KEL
