// Finding the cursor folder and reading .cur files.
#include "arrangement/cursors.hpp"
#include "window/image_decode.hpp"

#include <QByteArray>
#include <QImage>
#include <QPixmap>

#include <array>
#include <fstream>
#include <iterator>
#include <ostream>
#include <system_error>

namespace zorvi {
namespace {

// A cursor file is a few kilobytes; anything far larger is not one, and is not read into memory.
constexpr std::uintmax_t kLargestCursorFile = 1 << 20;

// An empty folder is refused too, so that the choice moves on to the next candidate. The
// error_code forms let a missing or unreadable folder come out as false instead of throwing.
bool usable_folder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    std::filesystem::directory_iterator entries(folder, error);
    return !error && entries != std::filesystem::directory_iterator();
}

std::uint16_t u16_at(const QByteArray& bytes, int at)
{
    // Low byte first: 0x34 0x12 gives 0x1234. The casts to uint8_t keep a byte of 0x80 or more
    // from being sign-extended where char is signed. The caller makes sure that at + 1 lies within
    // the bytes.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1])
                                                                                 << 8);
}

// The hotspot of the file's first image: a .cur keeps it where an .ico keeps its planes and bit count.
std::optional<QPoint> cursor_hotspot(const QByteArray& bytes)
{
    constexpr int kDirectory = 6;
    constexpr int kEntry = 16;
    // 22 bytes cover the header and the first entry, so the reads below, the last at offsets 12
    // and 13, stay in bounds.
    if (bytes.size() < kDirectory + kEntry) return std::nullopt;
    if (u16_at(bytes, 0) != 0 || u16_at(bytes, 2) != 2 || u16_at(bytes, 4) == 0) return std::nullopt;
    return QPoint(u16_at(bytes, kDirectory + 4), u16_at(bytes, kDirectory + 6));
}

}  // namespace

const char* tool_name(std::int32_t tool)
{
    // Same tool order as the stems in cursor_file_name. The array is sized by kToolCount, so
    // raising that without adding a name leaves a null pointer here.
    static constexpr std::array<const char*, kToolCount> names{"Select", "Slice", "Glue", "Stretch", "Draw", "Erase"};
    return tool >= 0 && tool < kToolCount ? names[static_cast<std::size_t>(tool)] : "";
}

std::string cursor_file_name(std::int32_t tool, bool dark)
{
    // Tool 1 gives slice.cur, or slice-dark.cur for the dark set; a number out of range gives an
    // empty name.
    static constexpr std::array<const char*, kToolCount> stems{"select", "slice", "glue", "stretch", "draw", "erase"};
    if (tool < 0 || tool >= kToolCount) return {};
    return std::string(stems[static_cast<std::size_t>(tool)]) + (dark ? "-dark.cur" : ".cur");
}

std::filesystem::path choose_cursor_folder(const std::filesystem::path& exe_dir, const std::filesystem::path& work_dir,
                                           std::ostream& log)
{
    // Beside the program (a build), then its installed place (prefix/share/zorvi-studio for prefix/bin).
    const std::array<std::filesystem::path, 5> candidates{exe_dir / "cursors", exe_dir / kInstalledCursorFolder,
                                                          exe_dir / "../cursors", work_dir / "app/cursors",
                                                          work_dir / "cursors"};
    for (const std::filesystem::path& folder : candidates) {
        if (usable_folder(folder)) {
            log << "[cursor] usando diretorio: " << folder.string() << '\n' << std::flush;
            return folder;
        }
    }
    // A path is returned even when no candidate will do. Loading from it then logs each file it
    // cannot find, and the program goes on without those cursors.
    const std::filesystem::path fallback = exe_dir / "cursors";
    log << "[cursor] diretorio nao encontrado, usando " << fallback.string() << '\n' << std::flush;
    return fallback;
}

std::optional<QCursor> load_cursor_file(const std::filesystem::path& folder, const std::string& name, std::ostream& log)
{
    const std::filesystem::path path = folder / name;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        log << "[cursor] arquivo nao encontrado: " << path.string() << '\n' << std::flush;
        return std::nullopt;
    }
    const auto fail = [&]() -> std::optional<QCursor> {
        log << "[cursor] carregamento falhou para " << path.string() << " (file existe, load retornou null)\n"
            << std::flush;
        return std::nullopt;
    };
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestCursorFile) return fail();
    std::ifstream in(path, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QByteArray bytes(raw.data(), static_cast<qsizetype>(raw.size()));
    const std::optional<QPoint> hotspot = cursor_hotspot(bytes);
    const QImage image = decode_image(bytes, "cur");
    if (!hotspot || image.isNull()) return fail();
    // The null test above guarantees a width and height of at least 1, which clamp needs for its
    // bounds to be in order. A hotspot at x 40 in an image 32 wide becomes 31.
    const QPoint spot(std::clamp(hotspot->x(), 0, image.width() - 1), std::clamp(hotspot->y(), 0, image.height() - 1));
    return QCursor(QPixmap::fromImage(image), spot.x(), spot.y());
}

bool inside_canvas(const CanvasRect& rect, QPointF logical)
{
    if (!rect.valid) return false;
    // All four edges count as inside: x 10 with width 20 takes in 10 through 30.
    return rect.x <= logical.x() && logical.x() <= rect.x + rect.width && rect.y <= logical.y() &&
           logical.y() <= rect.y + rect.height;
}

}  // namespace zorvi
