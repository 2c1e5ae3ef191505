// Writes one small file of each fixture format into a folder, prefixed with the fuzz target's format byte.

#include "decode_formats.hpp"
#include "fixtures.hpp"

#include <algorithm>
#include <cstdio>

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
        auto bytes = daw::test::read_bytes(file);
        const auto& exts = daw::fuzz::kExtensions;
        const auto at = std::find(exts.begin(), exts.end(), format.extension);
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(at - exts.begin()));
        daw::test::write_bytes(out / format.name, bytes);
    }
    return 0;
}
