// Writes one small file of each fixture format into a folder, prefixed with the fuzz target's format byte, and the
// files of other containers (SDP, playlists, an image, subtitles) under each of the extensions.

#include "decode_formats.hpp"
#include "fixtures.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The fuzz input that decodes `bytes` under extension `ext`.
std::vector<std::uint8_t> seed(std::vector<std::uint8_t> bytes, std::string_view ext)
{
    const auto& exts = daw::fuzz::kExtensions;
    const auto at = std::find(exts.begin(), exts.end(), ext);
    bytes.insert(bytes.begin(), static_cast<std::uint8_t>(at - exts.begin()));
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::filesystem::create_directories(out);
    const daw::test::TempDir scratch;
    for (const auto& format : daw::test::fixture_formats()) {
        const auto file = scratch / ("seed." + format.extension);
        daw::test::write_sndfile(file, format.sf_format, 2, 8000, daw::test::noisy_tone(1024, 2, 8000));
        daw::test::write_bytes(out / format.name, seed(daw::test::read_bytes(file), format.extension));
    }
    for (const auto& foreign : daw::test::foreign_files()) {
        for (const auto ext : daw::fuzz::kExtensions) {
            const std::string name = "foreign-" + foreign.container + "." + std::string(ext);
            daw::test::write_bytes(out / name, seed(foreign.bytes, ext));
        }
    }
    return 0;
}
