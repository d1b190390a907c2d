#pragma once
#include <cstdarg>
#include <cstddef>

namespace KEL {

// The engine's bounded formatter of on-screen text. Conversions: %d and %i
// (int, from 0 upward), %s (const wchar_t*), %f (double), with an optional "0"
// flag, a width and, for %f, a precision. Never writes past size units and
// always terminates when size > 0. Returns the units written before the
// terminator.
int format_wide(wchar_t* output, size_t size, const wchar_t* format, ...);
int vformat_wide(wchar_t* output, size_t size, const wchar_t* format, va_list arguments);

} // namespace KEL
