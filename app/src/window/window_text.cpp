#include "window/window_text.hpp"

#include <daw/core/utf8.hpp>

namespace zorvi {
namespace {

// A byte that is not part of a valid UTF-8 sequence travels as a lone low surrogate of its own, which no
// valid text contains, so the path comes back byte for byte.
constexpr char16_t escaped_byte = 0xDC00;

}  // namespace

QString display_text(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString path_text(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t code = 0;
        if (!daw::next_code_point(bytes, i, code)) {
            text += QChar(static_cast<char16_t>(escaped_byte + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else if (code < 0x10000) {
            text += QChar(static_cast<char16_t>(code));
        } else {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        }
    }
    return text;
}

std::string path_bytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            daw::append_utf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= escaped_byte + 0x80 && unit <= escaped_byte + 0xFF) {
            bytes += static_cast<char>(unit - escaped_byte);
        } else if (QChar::isSurrogate(unit)) {
            daw::append_utf8(bytes, 0xFFFD);  // a lone surrogate no path of ours holds
        } else {
            daw::append_utf8(bytes, unit);
        }
    }
    return bytes;
}

}  // namespace zorvi
