// Fuzzes decode_audio_file: the input's first byte picks the extension, the rest is the file.

#include "decode_formats.hpp"
#include "fixtures.hpp"

#include <daw/media/decode.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>

namespace {

// One private folder per fuzzing process, holding one file per extension, removed by its destructor at exit.
// (An exit handler registered while the folder's path was being made would run after that path is destroyed.)
const daw::test::TempDir& work_dir()
{
    static const daw::test::TempDir dir;
    return dir;
}

}  // namespace

// A file that makes the decoder ask for a socket is a finding: decoding reads the file and nothing else.
extern "C" int socket(int, int, int) noexcept { std::abort(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const auto path = work_dir() / ("input." + std::string(daw::fuzz::extension_for(data[0])));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 1 && std::fwrite(data + 1, 1, size - 1, file) != size - 1) std::abort();
    std::fclose(file);

    const auto result = daw::decode_audio_file(path);
    if (result.ok()) {
        // What every caller relies on, checked where a sanitizer is watching.
        const auto& audio = *result;
        if (audio.sample_rate == 0 || audio.channels == 0) std::abort();
        if (audio.samples.size() % audio.channels != 0) std::abort();
        if (audio.mono.size() != audio.samples.size() / audio.channels) std::abort();
        if (audio.display.size() > 2 * daw::kDisplayCopyLimit) std::abort();
    } else if (result.error().message.empty()) {
        std::abort();
    } else if (result.error().kind == daw::MediaErrorKind::FrameworkUnavailable) {
        // Not a finding, but every compressed input would stop here unread.
        std::fprintf(stderr, "%s\n", result.error().message.c_str());
        std::abort();
    }
    return 0;
}
