#pragma once
#include <cstdint>
#include <string>

// Texts from the table carry printf-style placeholders ("%i", "%s", "%d"...),
// but a text is never handed to printf: these put one value into the first
// placeholder and turn "%%" into "%". A text without a placeholder comes back
// unchanged (with "%%" folded), and any further placeholder stays as it
// stands, so a stray or missing "%" is harmless.
std::wstring fill_placeholder(const std::wstring& text, int64_t value);
std::wstring fill_placeholder(const std::wstring& text, const std::wstring& value);

// UTF-8 to wide text (one unit per code point), as the XML library converts.
std::wstring widen(const char* utf8);
