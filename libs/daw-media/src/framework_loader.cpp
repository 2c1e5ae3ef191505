// The decoding framework as daw_media sees it: a module loaded on first use (see framework_module.hpp).

#include "framework_loader.hpp"

#include "out_of_memory.hpp"
#include "regular_file.hpp"
#include "riff_scan.hpp"

#include <daw/media/file_extension.hpp>

#include <dlfcn.h>

#include <string>
#include <utility>

namespace daw {
namespace {

MediaError unavailable(const char* why)
{
    return MediaError{MediaErrorKind::FrameworkUnavailable,
                      std::string("audio decoding framework unavailable: ") + (why != nullptr ? why : "unknown reason")};
}

}  // namespace

LoadedFramework load_media_framework(const std::filesystem::path& module)
{
    // RTLD_NOW: a symbol missing from the framework's libraries fails here, with the loader's text, instead of
    // ending the process in the middle of a decode. RTLD_LOCAL: none of FFmpeg's symbols join the program's.
    // dlerror's text is per thread, so two threads loading at once each read their own.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return unavailable(::dlerror());
    auto entry = reinterpret_cast<MediaFrameworkEntry>(::dlsym(handle, kMediaFrameworkEntry));
    if (entry == nullptr) {
        MediaError error = unavailable(::dlerror());
        ::dlclose(handle);
        return error;
    }
    // The handle is never closed: decoded files may be in flight on other threads, and FFmpeg's libraries are
    // not made to be unloaded.
    return entry();
}

const LoadedFramework& media_framework()
{
    // Built next to daw_media; the build writes its path (ZORVI_MEDIA_FRAMEWORK_FILE) into this file.
    static const LoadedFramework framework = load_media_framework(ZORVI_MEDIA_FRAMEWORK_FILE);
    return framework;
}

MediaResult<DecodedAudio> decode_with_framework(const LoadedFramework& framework, const std::filesystem::path& path)
{
    return unless_out_of_memory([&]() -> MediaResult<DecodedAudio> {
        const auto opened = open_regular_file(path);
        if (!opened) return opened.error();
        // Whatever its name, a RIFF/WAVE file goes to the framework's WAV demuxer, which allocates what a chunk's
        // size field claims: such claims are checked against the file first, and a lying chunk after the audio
        // is cut off from what the demuxer sees.
        const RiffScan riff = scan_riff_wave(opened->fd.get(), opened->size);
        if (riff.lying_chunk) return lying_chunk_error(*riff.lying_chunk);
        if (!framework) return framework.error();

        auto raw = (*framework)->decode(FrameworkSource{opened->fd.get(), riff.usable_size, riff.pcm, file_extension(path)});
        if (!raw) return raw.error();
        return finish_decoded_audio(std::move(raw->samples), raw->sample_rate, raw->channels);
    });
}

MediaResult<DecodedAudio> decode_compressed(const std::filesystem::path& path)
{
    return decode_with_framework(media_framework(), path);
}

}  // namespace daw
