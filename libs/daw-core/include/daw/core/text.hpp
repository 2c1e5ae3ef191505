#pragma once
// `joined({"a", b, "c"})`: the pieces one after another, in one string. Texts are put together through it rather
// than with `"a" + b`, which GCC 12 at -O3 misreads as an overlapping copy (-Wrestrict) and which so stops a
// Release build.

#include <initializer_list>
#include <string>
#include <string_view>

namespace daw {

inline std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (const std::string_view piece : pieces) size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces) text.append(piece);
    return text;
}

}  // namespace daw
