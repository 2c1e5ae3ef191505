#include "regular_file.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace daw {

MediaResult<RegularFile> open_regular_file(const std::filesystem::path& path)
{
    const auto failed = [&](const char* why) { return MediaError{MediaErrorKind::Io, path.string() + ": " + why}; };
    // Without O_NONBLOCK, opening a named pipe (or a device) waits for a writer and would hold the decoding thread
    // for good before it could be refused; on a regular file the flag changes nothing.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) return failed(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return failed(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return failed("not a regular file");
    return RegularFile{std::move(fd), static_cast<std::uint64_t>(st.st_size)};
}

}  // namespace daw
