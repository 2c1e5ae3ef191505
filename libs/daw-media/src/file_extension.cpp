#include <daw/media/file_extension.hpp>

#include <daw/core/utf8.hpp>

#include <cwctype>
#include <locale.h>

namespace daw {
namespace {

// Upper-case mappings that become more than one character; the C library only knows the one-to-one ones.
struct Expansion {
    char32_t from;
    const char* to;
};
constexpr Expansion kExpansions[] = {
    {U'\u00DF', "SS"}, {U'\u0149', "\u02BCN"}, {U'\u01F0', "J\u030C"}, {U'\uFB00', "FF"}, {U'\uFB01', "FI"},
    {U'\uFB02', "FL"}, {U'\uFB03', "FFI"},     {U'\uFB04', "FFL"},     {U'\uFB05', "ST"}, {U'\uFB06', "ST"},
};

// C.UTF-8 carries the full one-to-one case tables and, unlike setlocale, is safe to use from any thread.
locale_t utf8_locale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t upper_one(char32_t cp)
{
    if (cp < 0x80) return (cp >= U'a' && cp <= U'z') ? cp - 0x20 : cp;
    const locale_t locale = utf8_locale();
    if (locale == static_cast<locale_t>(nullptr)) return cp;
    return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale));
}

}  // namespace

std::optional<std::string> file_extension(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    if (name == "..") return std::nullopt;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;  // the last dot at 0 is the only one
    std::string ext = name.substr(dot + 1);
    if (!valid_utf8(ext)) return std::nullopt;
    return ext;
}

std::string upper_extension(const std::filesystem::path& path)
{
    const auto ext = file_extension(path);
    return ext ? upper_case(*ext) : std::string();
}

bool decodable_extension(std::string_view upper)
{
    return upper == "WAV" || upper == "FLAC" || upper == "MP3" || upper == "OGG" || upper == "OGA";
}

std::optional<std::string> file_stem(const std::filesystem::path& path)
{
    const std::string name = path.filename().native();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    std::string stem = path.stem().native();  // a name whose only dot is its first character stays whole
    if (stem.empty() || !valid_utf8(stem)) return std::nullopt;
    return stem;
}

std::string upper_case(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        if (!next_code_point(text, i, cp)) {  // leaves i on the byte, which passes through
            out += text[i++];
            continue;
        }
        const Expansion* expansion = nullptr;
        for (const auto& e : kExpansions) {
            if (e.from == cp) expansion = &e;
        }
        if (expansion != nullptr)
            out += expansion->to;
        else
            append_utf8(out, upper_one(cp));
    }
    return out;
}

}  // namespace daw
