// One decode per file at a time. Every part of the program that needs a file's audio (a drop, a hover's
// prefetch, a beat row, the sampler's texts) asks here; a request for a file that is already being decoded
// waits for that decode and shares its outcome, the engine's buffer included, so a file is neither decoded
// twice at once nor held twice. The decode goes straight into the engine's two channels, with no interleaved
// copy of the whole file beside them, and stops, keeping nothing, once every request waiting for it has been
// given up. When it ends, the allocator is told to give back what the decode freed.
#pragma once

#include "import/decode_worker.hpp"
#include "waveform/waveform.hpp"

#include <daw/audio/buffer.hpp>
#include <daw/media/media_result.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zorvi {

struct DecodedFile {
    daw::SampleHandle sample;                    // the whole file at the engine's rate; empty for a rate of 0
    std::shared_ptr<const WaveformTiles> tiles;  // of the whole file's mono mix
    std::optional<FileSpan> span;                // none: the file has no complete frame
    float duration = 0;                          // seconds
};
using SharedDecode = daw::MediaResult<std::shared_ptr<const DecodedFile>>;

// A request's own flag: its requester sets it (on any thread) to give the request up.
using DecodeStop = std::shared_ptr<std::atomic<bool>>;
inline DecodeStop new_decode_stop() { return std::make_shared<std::atomic<bool>>(false); }

// Blocks until the file is decoded, by this call or by the one already decoding it at the same engine rate
// (a request at rate 0, which needs no engine buffer, joins one at any rate). Never on the main thread. A
// decode every one of whose requests was given up ends with MediaErrorKind::Stopped; a request that joins
// after that starts a decode of its own. A null `stop` is never given up.
// A request's place in a decode already running, taken where the request is made (the main thread, at a drop)
// so that the decode cannot be given up in the moment before the request's own thread asks for it. Empty when
// no decode of the file is running. (DecodeClaim is in decode_worker.hpp, which its jobs carry it.)
DecodeClaim claim_running_decode(const std::string& path, std::uint32_t engine_rate);

SharedDecode decode_file_shared(const std::string& path, std::uint32_t engine_rate, DecodeStop stop = {},
                                DecodeClaim claim = {});

// Decodes running now, and decodes started since the process began.
std::size_t shared_decodes_in_flight();
std::uint64_t shared_decodes_started();

// Large buffers get mappings of their own, so freeing one gives its memory back at once, and the allocator is
// told to return what freed small blocks leave. Call once at start.
void keep_large_buffers_in_own_mappings();
// Hands the pages of freed blocks back (malloc_trim). Off the main thread: it walks the allocator's free lists.
void trim_freed_memory();

}  // namespace zorvi
