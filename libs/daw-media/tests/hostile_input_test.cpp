// Files made to hurt: empty, random, lying headers. Each must give a result or a clear error, never a crash, a
// hang or an allocation that the file's size does not justify.

#include "decoded_invariants.hpp"
#include "fixtures.hpp"

#include <daw/media/decode.hpp>

#include <gtest/gtest.h>

#include <sndfile.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <new>
#include <random>
#include <string_view>
#include <unistd.h>

namespace {

// The largest single allocation through operator new since the last reset; std::vector's storage goes this way.
std::atomic<std::size_t> largest_allocation{0};
// Allocations above this size fail, as they would on a machine without the memory.
std::atomic<std::size_t> allocation_limit{SIZE_MAX};
// How many allocations the limit refused since the last reset.
std::atomic<int> refused_allocations{0};

void* counted_allocation(std::size_t size)
{
    std::size_t seen = largest_allocation.load(std::memory_order_relaxed);
    while (size > seen && !largest_allocation.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    if (size > allocation_limit.load(std::memory_order_relaxed)) {
        refused_allocations.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// Sockets asked for since the last reset. A decoder has no business with the network.
std::atomic<int> sockets_asked{0};

// Allocations above `bytes` fail while the scope lasts.
class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes) { allocation_limit = bytes; }
    ~AllocationLimit() { allocation_limit = SIZE_MAX; }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;
};

}  // namespace

void* operator new(std::size_t size) { return counted_allocation(size); }
void* operator new[](std::size_t size) { return counted_allocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Every socket is counted and refused, so a decoder that tries to open one fails at once instead of binding a
// port on this machine and waiting on it.
extern "C" int socket(int, int, int) noexcept
{
    sockets_asked.fetch_add(1, std::memory_order_relaxed);
    errno = EACCES;
    return -1;
}

namespace daw {
namespace {

using test::WavBytes;

std::vector<std::uint8_t> random_bytes(std::size_t n, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(gen());
    return out;
}

std::vector<std::uint8_t> wav_claiming(std::uint32_t data_size)
{
    WavBytes wav{1, 2, 44100, 16, std::vector<std::uint8_t>(56, 0x40)};
    wav.declared_data_size = data_size;
    return test::wav_file_bytes(wav);
}

std::vector<std::uint8_t> wav_with(std::uint16_t channels, std::uint32_t rate)
{
    return test::wav_file_bytes({1, channels, rate, 16, std::vector<std::uint8_t>(256, 0x20)});
}

// A FLAC stream header that promises 2^36 - 1 frames of stereo, and then no audio at all.
std::vector<std::uint8_t> flac_claiming_forever()
{
    std::vector<std::uint8_t> out = {'f', 'L', 'a', 'C', 0x80, 0, 0, 34};
    test::put_le(out, 0x0010, 2);  // min block size 4096, big-endian
    test::put_le(out, 0x0010, 2);  // max block size 4096
    out.insert(out.end(), 6, 0);   // frame sizes unknown
    // 20 bits of 44,100 Hz, 3 bits of channels - 1, 5 bits of bits - 1, 36 bits of total frames (all ones).
    const std::uint64_t packed = (44100ULL << 44) | (1ULL << 41) | (15ULL << 36) | 0xFFFFFFFFFULL;
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(packed >> (8 * i)));
    out.insert(out.end(), 16, 0);  // MD5
    return out;
}

struct HostileCase {
    std::string what;
    std::string name;
    std::vector<std::uint8_t> bytes;
    bool may_succeed;
};

std::vector<HostileCase> hostile_cases()
{
    std::vector<HostileCase> cases;
    for (const char* ext : {"wav", "flac", "mp3", "ogg", "oga"}) {
        cases.push_back({std::string("empty .") + ext, std::string("empty.") + ext, {}, false});
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            // Random bytes can by chance pass for a raw stream; either outcome is fine, only a crash is not.
            cases.push_back(
                {"random ." + std::string(ext), "random." + std::string(ext), random_bytes(4096, seed), true});
        }
    }
    cases.push_back({"a data chunk claiming 4 GiB", "huge.wav", wav_claiming(0xFFFFFFF0u), true});
    cases.push_back({"a data chunk claiming one byte too many", "over.wav", wav_claiming(57), true});
    cases.push_back({"a header sample rate of 0", "rate0.wav", wav_with(2, 0), false});
    cases.push_back({"a sample rate of 4 GHz", "rate-huge.wav", wav_with(2, 0xFFFFFFFFu), true});
    cases.push_back({"65,535 channels", "channels.wav", wav_with(65535, 44100), true});
    cases.push_back({"no channels", "nochannels.wav", wav_with(0, 44100), false});
    cases.push_back({"a FLAC header promising 2^36 frames", "forever.flac", flac_claiming_forever(), true});
    cases.push_back({"RIFF without WAVE", "riff.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, false});
    return cases;
}

TEST(HostileInput, EveryFileGivesAResultOrAClearErrorWithinItsSize)
{
    const test::TempDir dir;
    for (const auto& c : hostile_cases()) {
        test::write_bytes(dir / c.name, c.bytes);
        largest_allocation = 0;
        const auto result = decode_audio_file(dir / c.name);
        // 16 MiB covers the decoders' own tables; a header's claims must not add to it.
        EXPECT_LT(largest_allocation.load(), std::size_t{16} << 20) << c.what;
        if (result.ok()) {
            EXPECT_TRUE(c.may_succeed) << c.what << " decoded";
            test::expect_decoded_invariants(*result, c.what);
            EXPECT_LE(result->samples.size(), c.bytes.size()) << c.what;
        } else {
            EXPECT_FALSE(result.error().message.empty()) << c.what;
        }
    }
}

TEST(HostileInput, ADataChunkClaimingMoreThanTheFileDecodesWhatIsThere)
{
    const test::TempDir dir;
    test::write_bytes(dir / "huge.wav", wav_claiming(0xFFFFFFF0u));
    EXPECT_FALSE(decode_wav(dir / "huge.wav").ok());
    const auto result = decode_audio_file(dir / "huge.wav");
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->samples.size(), 28u);  // the 56 bytes that are there, as 16-bit values
    EXPECT_EQ(result->channels, 2);
}

// A metadata chunk that claims 2 GiB: a LIST of one title holding 32 bytes, or a broadcast extension of 64.
std::vector<std::uint8_t> lying_chunk(std::string_view id)
{
    std::vector<std::uint8_t> chunk(id.begin(), id.end());
    test::put_le(chunk, 0x7FFFFFF0u, 4);
    if (id == "LIST") {
        const char info[] = "INFOINAM\x14\0\0\0a title of the song.";
        chunk.insert(chunk.end(), info, info + sizeof info - 1);
    } else {
        chunk.insert(chunk.end(), 64, 0);
    }
    return chunk;
}

// A stereo 16-bit WAV of `frames` frames with `chunk` before the data chunk or after it.
std::vector<std::uint8_t> wav_with_chunk(std::size_t frames, const std::vector<std::uint8_t>& chunk, bool after_data)
{
    std::vector<std::uint8_t> samples;
    for (std::size_t i = 0; i < frames * 2; ++i) test::put_le(samples, (i * 7) % 2000, 2);
    std::vector<std::uint8_t> bytes = test::wav_file_bytes({1, 2, 44100, 16, samples});
    const auto at = after_data ? bytes.end() : bytes.begin() + 36;  // before "data", after "fmt "
    bytes.insert(at, chunk.begin(), chunk.end());
    const std::uint32_t riff = static_cast<std::uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
    return bytes;
}

TEST(HostileInput, AChunkClaimingMoreThanTheFileBeforeTheDataFailsAtOnceOnBothRoads)
{
    // Named .wav it meets the WAV reader first; named .flac the framework probes it as a WAV.
    const test::TempDir dir;
    for (const char* name : {"lying.wav", "lying.flac"}) {
        test::write_bytes(dir / name, wav_with_chunk(4, lying_chunk("LIST"), false));
        const auto result = decode_audio_file(dir / name);
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error().kind, MediaErrorKind::InvalidHeader) << name;
        EXPECT_EQ(result.error().message, "invalid audio header: 'LIST' claims 2147483632 bytes where 56 remain")
            << name;
    }
}

TEST(HostileInput, AChunkClaimingMoreThanTheFileAfterTheDataLeavesTheAudioWhole)
{
    // Three seconds of stereo and then the lying chunk, which both readers pass over: the file is neither
    // refused for it nor read by a reader that would allocate what it claims (the framework's WAV reader
    // allocated the 2 GiB a LIST's entry claimed, and refused a file whose broadcast extension runs short).
    constexpr std::size_t frames = 132'300;
    const test::TempDir dir;
    for (const char* id : {"LIST", "bext"}) {
        const auto bytes = wav_with_chunk(frames, lying_chunk(id), true);
        for (const char* name : {"trailing.wav", "trailing.flac"}) {
            test::write_bytes(dir / name, bytes);
            largest_allocation = 0;
            const auto result = decode_audio_file(dir / name);
            ASSERT_TRUE(result.ok()) << id << " in " << name << ": " << result.error().message;
            EXPECT_EQ(result->mono.size(), frames) << id << " in " << name;
            const std::size_t last = 2 * frames - 1;
            EXPECT_EQ(result->samples[last], static_cast<float>(last * 7 % 2000) / 32768.0f) << id << " in " << name;
            EXPECT_LT(largest_allocation.load(), frames * 2 * sizeof(float) * 2) << id << " in " << name;
        }
    }
}

TEST(HostileInput, AFileOfAnotherContainerIsRefusedBeforeItsReaderActsOnIt)
{
    // A 70-byte SDP description named kick.wav made the framework bind UDP ports and wait 20 s for RTP packets,
    // which it then decoded as the file's audio; a playlist would have its reader open what it lists.
    const test::TempDir dir;
    for (const auto& file : test::foreign_files()) {
        for (const char* name : {"kick.wav", "kick.ogg", "kick.mp3", "kick.flac"}) {
            test::write_bytes(dir / name, file.bytes);
            sockets_asked = 0;
            const auto result = decode_audio_file(dir / name);
            EXPECT_EQ(sockets_asked.load(), 0) << file.what << " as " << name;
            ASSERT_FALSE(result.ok()) << file.what << " as " << name << " decoded";
            EXPECT_EQ(result.error().kind, MediaErrorKind::Probe) << file.what << " as " << name;
            EXPECT_EQ(result.error().message, "unsupported container: " + file.container) << name;
        }
    }
}

TEST(HostileInput, ASampleRateOfZeroIsAnError)
{
    const test::TempDir dir;
    test::write_bytes(dir / "rate0.wav", wav_with(1, 0));
    const auto wav = decode_wav(dir / "rate0.wav");
    ASSERT_FALSE(wav.ok());
    EXPECT_FALSE(decode_audio_file(dir / "rate0.wav").ok());
}

TEST(HostileInput, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    const test::TempDir dir;
    for (const char* name : {"pipe.wav", "pipe.flac"}) {
        const auto path = dir / name;
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << name;
        auto pending = std::async(std::launch::async, [&] { return decode_audio_file(path); });
        if (pending.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << name << ": opening the pipe waits for a writer";
            // A writer lets the blocked open go; each reader that opens the pipe again needs one of its own.
            while (pending.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout) {
                const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
            }
        }
        const auto result = pending.get();
        ASSERT_FALSE(result.ok()) << name;
        EXPECT_EQ(result.error().kind, MediaErrorKind::Io) << name;
        EXPECT_EQ(result.error().message, path.string() + ": not a regular file") << name;
    }
}

TEST(HostileInput, AFileTooLargeForMemoryIsAnErrorNotAnException)
{
    const test::TempDir dir;
    // A second of stereo: 88,200 values, 345 KiB of floats, where only 64 KiB may be had at once.
    const auto content = test::staircase(44100, 2);
    test::write_sndfile(dir / "long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, content);
    test::write_sndfile(dir / "long.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100, content);
    for (const char* name : {"long.wav", "long.flac"}) {
        std::optional<MediaResult<DecodedAudio>> result;
        refused_allocations = 0;
        {
            const AllocationLimit limit(64 * 1024);
            EXPECT_NO_THROW(result.emplace(decode_audio_file(dir / name))) << name;
        }
        ASSERT_TRUE(result.has_value()) << name;
        ASSERT_FALSE(result->ok()) << name;
        EXPECT_EQ(result->error().message, "out of memory") << name;
        EXPECT_EQ(result->error().kind, MediaErrorKind::OutOfMemory) << name;
        // The WAV reader's failure ends the decode: the framework does not decode the whole file again. Two
        // refusals: the room the header's frame count asked for, then the buffer's growth without it.
        if (std::string(name) == "long.wav") {
            EXPECT_EQ(refused_allocations.load(), 2) << name;
        }
    }
}

TEST(HostileInput, ADurationClaimTooLargeToReserveDoesNotFailAFileThatFits)
{
    const test::TempDir dir;
    const auto content = test::staircase(2000, 2);
    test::write_sndfile(dir / "claim.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, 44100, content);
    auto bytes = test::read_bytes(dir / "claim.flac");
    // STREAMINFO follows "fLaC" and its block header; the low 36 bits of its bytes 10 ... 17 count the frames.
    ASSERT_GE(bytes.size(), 26u);
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "fLaC");
    ASSERT_EQ(bytes[4] & 0x7F, 0);
    bytes[21] |= 0x0F;
    for (std::size_t i = 22; i < 26; ++i) bytes[i] = 0xFF;
    test::write_bytes(dir / "claim.flac", bytes);

    // The claim bounded by the file's size (32 values a byte) asks for more than may be had; the audio itself
    // (4,000 values) needs far less.
    const std::size_t limit_bytes = bytes.size() * 32 * sizeof(float) / 2;
    std::optional<MediaResult<DecodedAudio>> result;
    {
        const AllocationLimit limit(limit_bytes);
        EXPECT_NO_THROW(result.emplace(decode_audio_file(dir / "claim.flac")));
    }
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->ok()) << result->error().message;
    EXPECT_EQ((*result)->samples, content);
}

}  // namespace
}  // namespace daw
