// One decode per file at a time, in the application's DecodeStore. Every part of the program that needs a file's
// audio (a drop, a hover's prefetch, a beat row, the sampler's texts) asks here; a request for a file that is already
// being decoded waits for that decode and shares its outcome, the engine's buffer included, so a file is neither
// decoded twice at once nor held twice. A decode that has ended answers every later request as long as somebody holds
// its engine buffer (the buffer keeps the decode's tiles with it), so a file is decoded once per engine rate
// while it is in use, whichever road asked first. The decode goes straight into the engine's two channels, with no
// interleaved copy of the whole file beside them; a request given up leaves at once, and the decode stops, keeping
// nothing, once every request waiting for it has been given up. When it ends, the allocator is told to give back what
// the decode freed.
#pragma once

#include "import/decode_store.hpp"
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

// A file's one decode at one engine rate, made once and never changed: every request that shares it, the clip
// cache's entry and every holder of its engine buffer hold this one record, none a copy of its fields.
struct DecodedFile : std::enable_shared_from_this<DecodedFile> {
    std::shared_ptr<const WaveformTiles> tiles;  // of the whole file's mono mix
    std::optional<FileSpan> span;                // none: the file has no complete frame
    float duration = 0;                          // seconds
    daw::SampleHandle audio;                     // the whole file at the engine's rate; empty for a rate of 0

    // The engine buffer as an alias of the record, so that whoever plays it (the engine's cache, a beat row)
    // keeps the tiles and the span with it and a later request finds them. Empty for a rate of 0.
    daw::SampleHandle sample() const { return audio ? daw::SampleHandle(shared_from_this(), audio.get()) : nullptr; }
};
// A request's answer: the decode's outcome, or why the file did not decode (the decoder's own words).
using SharedDecode = daw::MediaResult<std::shared_ptr<const DecodedFile>>;

// Why a decoded file has nothing to play ("no complete frame of audio"); none when it has a complete frame.
// Every road that takes a file refuses it by this, with these words.
std::optional<daw::MediaError> nothing_to_play(const DecodedFile& file);

// A request's own flag: its requester gives the request up with give_up_decode_request (from any thread).
using DecodeStop = std::shared_ptr<std::atomic<bool>>;
// A flag not given up yet.
inline DecodeStop new_decode_stop() { return std::make_shared<std::atomic<bool>>(false); }

// A request's place in a decode already running, taken where the request is made (the main thread, at a drop)
// so that the decode cannot be given up in the moment before the request's own thread asks for it. Empty when
// no decode of the file is running. DecodeClaim is declared in decode_worker.hpp, whose jobs carry it.
DecodeClaim claim_running_decode(DecodeStore& store, const std::string& path, std::uint32_t engine_rate);

// The file decoded, by this call, by the one already decoding it at the same engine rate, or by an earlier one
// whose record somebody still holds (a request at rate 0, which needs no engine buffer, takes one at any rate);
// blocks, so never on the main thread. A request that
// joined a running decode returns with MediaErrorKind::Stopped as soon as it is given up, and the decode goes
// on for the others; a decode every one of whose requests was given up stops at its next chunk, keeping
// nothing, and a request that comes after that starts a decode of its own. A null `stop` is never given up.
// Once the store is closed, Stopped at once.
SharedDecode decode_file_shared(DecodeStore& store, const std::string& path, std::uint32_t engine_rate,
                                DecodeStop stop = {}, DecodeClaim claim = {});

// Gives a request up: its flag is set and a request waiting in decode_file_shared returns at once.
void give_up_decode_request(DecodeStore& store, const DecodeStop& stop);

// The store's close begins here: every decode stops in whatever phase it is, every waiting request returns
// Stopped, and every request made from now on returns Stopped without decoding.
void stop_every_decode(DecodeStore& store);

// The decodes running now.
std::size_t shared_decodes_in_flight(const DecodeStore& store);
// The decodes the store has started.
std::uint64_t shared_decodes_started(const DecodeStore& store);

// Gives large buffers mappings of their own, so that freeing one gives its memory back at once, and tells the
// allocator to return what freed small blocks leave. Call once at start.
void keep_large_buffers_in_own_mappings();
// Hands the pages of freed blocks back (malloc_trim). Off the main thread: it walks the allocator's free lists.
void trim_freed_memory();

}  // namespace zorvi
