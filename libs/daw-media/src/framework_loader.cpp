// The decoding framework as daw_media sees it: a module loaded on first use (see framework_module.hpp).

#include "framework_loader.hpp"

#include "out_of_memory.hpp"
#include "regular_file.hpp"
#include "riff_scan.hpp"
#include "sink_support.hpp"

#include <daw/media/file_extension.hpp>

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace daw {
namespace {

MediaError unavailable(const char* why)
{
    return MediaError{MediaErrorKind::FrameworkUnavailable, std::string("audio decoding framework unavailable: ") +
                                                                (why != nullptr ? why : "unknown reason")};
}

std::string cut_short(std::uint64_t size, std::uint64_t needed)
{
    return "damaged module file: it is " + std::to_string(size) +
           " bytes long, its ELF headers place data up to byte " + std::to_string(needed);
}

// Whether [offset, offset + count × each) lies within `size`, without overflow.
bool within(std::uint64_t offset, std::uint64_t count, std::uint64_t each, std::uint64_t size)
{
    if (offset > size) return false;
    return each == 0 || count <= (size - offset) / each;
}

}  // namespace

std::optional<std::string> damaged_elf_file(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;  // the loader says why it cannot open it
    std::ifstream in(file, std::ios::binary);
    Elf64_Ehdr header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    const auto got = static_cast<std::uint64_t>(in.gcount());
    if (got < SELFMAG || std::string_view(reinterpret_cast<const char*>(header.e_ident), SELFMAG) != ELFMAG) {
        return std::nullopt;  // no ELF file: the loader refuses it with its own text
    }
    if (header.e_ident[EI_CLASS] != ELFCLASS64) return std::nullopt;  // another machine's: the loader says so
    if (got < sizeof header) return cut_short(size, sizeof header);
    if (!within(header.e_phoff, header.e_phnum, header.e_phentsize, size)) {
        return cut_short(size, header.e_phoff + std::uint64_t{header.e_phnum} * header.e_phentsize);
    }
    if (header.e_shoff != 0 && !within(header.e_shoff, header.e_shnum, header.e_shentsize, size)) {
        return cut_short(size, header.e_shoff + std::uint64_t{header.e_shnum} * header.e_shentsize);
    }
    if (header.e_phentsize < sizeof(Elf64_Phdr)) return std::nullopt;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        in.seekg(static_cast<std::streamoff>(header.e_phoff + std::uint64_t{i} * header.e_phentsize));
        in.read(reinterpret_cast<char*>(&segment), sizeof segment);
        if (in.gcount() != sizeof segment) return cut_short(size, header.e_phoff + (i + 1) * sizeof segment);
        if (segment.p_type == PT_LOAD && !within(segment.p_offset, 1, segment.p_filesz, size)) {
            return cut_short(size, segment.p_offset + segment.p_filesz);
        }
    }
    return std::nullopt;
}

LoadedFramework load_media_framework(const std::filesystem::path& module)
{
    if (const auto damaged = damaged_elf_file(module)) return unavailable((module.string() + ": " + *damaged).c_str());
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

std::vector<std::filesystem::path> media_framework_places(const std::filesystem::path& program_folder,
                                                          const std::filesystem::path& build_folder,
                                                          const std::filesystem::path& built)
{
    std::vector<std::filesystem::path> places;
    if (!program_folder.empty()) {
        places.push_back(program_folder / built.filename());
        places.push_back(program_folder / kInstalledMediaFrameworkFolder / built.filename());
    }
    // Only a program inside the build tree may fall back to the build's own copy: an installed program never
    // loads whatever module happens to lie at the path of the build it was made from.
    const bool inside_build =
        !build_folder.empty() &&
        std::mismatch(build_folder.begin(), build_folder.end(), program_folder.begin(), program_folder.end()).first ==
            build_folder.end();
    if (inside_build && std::find(places.begin(), places.end(), built) == places.end()) places.push_back(built);
    return places;
}

std::vector<std::filesystem::path> media_framework_places(const std::filesystem::path& program_folder)
{
    // The build writes its folder and the module's path into this file, and puts a copy of the module beside the
    // program; an installed program finds it under lib/zorvi-studio of its prefix.
    std::error_code error;
    std::filesystem::path build_folder = std::filesystem::weakly_canonical(ZORVI_BUILD_FOLDER, error);
    if (error) build_folder = ZORVI_BUILD_FOLDER;
    return media_framework_places(program_folder, build_folder, ZORVI_MEDIA_FRAMEWORK_FILE);
}

LoadedFramework load_first_media_framework(const std::vector<std::filesystem::path>& places)
{
    std::string looked;
    for (const auto& place : places) {
        std::error_code error;
        if (std::filesystem::exists(place, error)) return load_media_framework(place);
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    return unavailable(("module not found (looked in " + looked + ")").c_str());
}

namespace {

// Who holds the module now: plain values under a plain mutex, so that nothing of it is destroyed at exit.
std::mutex module_mutex;
DecodingModule* module_held = nullptr;
std::size_t module_holders = 0;

void let_go_of_module(const DecodingModule* module)
{
    std::unique_lock lock(module_mutex);
    if (--module_holders != 0) return;
    module_held = nullptr;
    lock.unlock();
    delete module;
}

}  // namespace

std::shared_ptr<const DecodingModule> hold_decoding_module()
{
    {
        std::lock_guard lock(module_mutex);
        if (module_held) {
            ++module_holders;
            return std::shared_ptr<const DecodingModule>(module_held, let_go_of_module);
        }
    }
    // Loaded outside the lock (the dynamic loader takes a while); two first holders at once each load, and the
    // one that comes second is kept only for its own call.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    auto loaded = std::make_unique<DecodingModule>(DecodingModule{
        load_first_media_framework(media_framework_places(error ? std::filesystem::path() : program.parent_path()))});
    std::lock_guard lock(module_mutex);
    if (module_held) return std::shared_ptr<const DecodingModule>(std::move(loaded));
    module_held = loaded.release();
    ++module_holders;
    return std::shared_ptr<const DecodingModule>(module_held, let_go_of_module);
}

MediaResult<StreamedAudio> stream_with_framework(const LoadedFramework& framework, const std::filesystem::path& path,
                                                 AudioSink& sink)
{
    return unless_out_of_memory([&]() -> MediaResult<StreamedAudio> {
        const auto opened = open_regular_file(path);
        if (!opened) return opened.error();
        // Whatever its name, a RIFF/WAVE file goes to the framework's WAV demuxer, which allocates what a chunk's
        // size field claims: such claims are checked against the file first, and a lying chunk after the audio
        // is cut off from what the demuxer sees.
        const RiffScan riff = scan_riff_wave(opened->fd.get(), opened->size);
        if (riff.lying_chunk) return lying_chunk_error(*riff.lying_chunk);
        if (!framework) return framework.error();
        return (*framework)
            ->decode(FrameworkSource{opened->fd.get(), riff.usable_size, riff.pcm, file_extension(path)}, sink);
    });
}

MediaResult<DecodedAudio> decode_with_framework(const LoadedFramework& framework, const std::filesystem::path& path)
{
    return decode_into_memory([&](AudioSink& sink) { return stream_with_framework(framework, path, sink); });
}

MediaResult<StreamedAudio> stream_compressed(const std::filesystem::path& path, AudioSink& sink)
{
    const std::shared_ptr<const DecodingModule> module = hold_decoding_module();
    return stream_with_framework(module->framework, path, sink);
}

MediaResult<DecodedAudio> decode_compressed(const std::filesystem::path& path)
{
    const std::shared_ptr<const DecodingModule> module = hold_decoding_module();
    return decode_with_framework(module->framework, path);
}

}  // namespace daw
