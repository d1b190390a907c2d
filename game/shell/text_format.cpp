/*
 * Puts one value into a text by scanning it once, so the text never acts as a format string.
 */
#include "game/shell/text_format.h"

#include <cstring>

#include <pugixml.hpp>

namespace {

// Length of a printf conversion starting at text[at] == '%', 0 when none.
size_t placeholder_length(const std::wstring& text, size_t at)
{
    // "%5.2f" gives 5 and "%i" gives 2; in "100% done" the space stops the scan and gives 0.
    size_t i = at + 1;
    while (i < text.size() && std::wcschr(L"-+#0123456789.l", text[i]))
        ++i;
    if (i < text.size() && std::wcschr(L"diusfxXgeS", text[i]))
        return i - at + 1;
    return 0;
}

std::wstring fill(const std::wstring& text, const std::wstring& value)
{
    std::wstring out;
    bool filled = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%') {
            out += text[i];
            continue;
        }
        // Tested before placeholders, so "%%i" becomes a plain "%i".
        if (i + 1 < text.size() && text[i + 1] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        const size_t length = placeholder_length(text, i);
        if (!filled && length) {
            // The value is not scanned again, so a "%" inside it stays.
            out += value;
            filled = true;
            // Stops on the conversion's last character; the loop steps past it.
            i += length - 1;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace

std::wstring fill_placeholder(const std::wstring& text, int64_t value)
{
    return fill(text, std::to_wstring(value));
}

std::wstring fill_placeholder(const std::wstring& text, const std::wstring& value)
{
    return fill(text, value);
}

std::wstring widen(const char* utf8)
{
    return utf8 ? pugi::as_wide(utf8) : std::wstring();
}
