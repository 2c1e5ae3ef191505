#pragma once
// What the readers share around AudioSink: the stop error, and the whole file gathered in memory for the
// callers that want DecodedAudio.

#include <daw/media/decode.hpp>

#include <functional>

namespace daw {

inline MediaError stopped_error() { return MediaError{MediaErrorKind::Stopped, "decode stopped: nobody wants it"}; }

// Runs a streaming decode into one interleaved buffer (reserved from the sink's hint) and finishes it.
MediaResult<DecodedAudio> decode_into_memory(const std::function<MediaResult<StreamedAudio>(AudioSink&)>& stream);

}  // namespace daw
