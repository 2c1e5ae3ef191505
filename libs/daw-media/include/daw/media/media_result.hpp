#pragma once
// The outcome of a media operation: its value, or an error whose message callers log as it stands.

#include <string>
#include <utility>
#include <variant>

namespace daw {

enum class MediaErrorKind {
    UnsupportedFormat,     // the extension names no format we read
    Io,                    // the file could not be opened or read
    WavReader,             // the WAV reader refused the file or could not read it to the end
    FrameworkUnavailable,  // the decoding framework's module could not be loaded
    Probe,                 // the decoding framework did not recognise the container
    NoAudioTrack,          // the container has no default audio track
    NoCodecParameters,     // the default track's parameters are not audio parameters
    Unsupported,           // no decoder for the track's codec, or a layout we cannot hold
    Decoder,               // the decoder could not be created
    InvalidHeader,  // the header describes audio that cannot exist (a sample rate of 0, a chunk larger than the file)
    OutOfMemory,    // the decoded file does not fit in memory
    MountTable,     // the table of mounted volumes could not be read
    Stopped,        // the caller's sink asked the decode to stop
    NoThread,       // the thread that was to decode could not be started
};

struct MediaError {
    MediaErrorKind kind;
    std::string message;
};

template <class T>
class [[nodiscard]] MediaResult {
public:
    MediaResult(T value) : state_(std::move(value)) {}           // NOLINT: implicit by design, like an optional
    MediaResult(MediaError error) : state_(std::move(error)) {}  // NOLINT

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const MediaError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, MediaError> state_;
};

}  // namespace daw
