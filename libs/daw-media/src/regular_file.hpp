#pragma once
// Opening a file that a reader is about to decode: only a regular file is read.

#include "unique_fd.hpp"

#include <daw/media/media_result.hpp>

#include <cstdint>
#include <filesystem>

namespace daw {

struct RegularFile {
    UniqueFd fd;
    std::uint64_t size = 0;
};

// The file opened for reading with its size. Fails (MediaErrorKind::Io, "<path>: <why>") when it cannot be opened or
// examined, or when it is not a regular file.
MediaResult<RegularFile> open_regular_file(const std::filesystem::path& path);

}  // namespace daw
