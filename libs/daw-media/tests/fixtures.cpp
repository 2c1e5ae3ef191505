/*
 * Makes the input of the media tests: temporary directories, repeatable signals, and audio files
 * written either through libsndfile or byte by byte. The hand-built WAV, FLAC and Ogg data exists
 * so that a header can claim something untrue or a frame can be spoilt while the rest stays well
 * formed. Those builders return bytes in memory, which a test may alter before write_bytes puts
 * them on disk. Trouble while writing a fixture throws, so a test does not go on with half a file.
 */
#include "fixtures.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace daw::test {

TempDir::TempDir()
{
    // mkdtemp replaces the six X's in the buffer it is given, so the pattern must be a writable
    // string, and it holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "daw-media-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    // The error_code overload keeps remove_all from throwing out of a destructor; a directory that
    // cannot be removed is left behind.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Takes interleaved samples and needs at least one channel. The frame count is rounded down, so
// values left over after the last whole frame are not written.
void write_sndfile(const std::filesystem::path& path, int format, int channels, int rate,
                   const std::vector<float>& interleaved)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // There is no handle after a failed open, so the error text is asked for with a null one.
    if (file == nullptr) throw std::runtime_error(std::string("sf_open for writing: ") + sf_strerror(nullptr));
    // Float data written to integer formats is scaled by 2^(bits-1) and clipped, which is what the tests expect.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // In blocks: libsndfile's Vorbis encoder crashes when handed minutes of audio in one call.
    const auto frames = static_cast<sf_count_t>(interleaved.size() / static_cast<std::size_t>(channels));
    constexpr sf_count_t kBlock = 65536;
    sf_count_t written = 0;
    while (written < frames) {
        // Counts are in frames but the pointer moves in samples, hence the product with channels.
        // For 100,000 frames the calls write 65,536 and then 34,464.
        const sf_count_t n =
            sf_writef_float(file, interleaved.data() + written * channels, std::min(kBlock, frames - written));
        // Without this a call that writes nothing would repeat forever. The shortfall is reported
        // below, after the file is closed, so the handle does not leak when the exception is
        // thrown.
        if (n <= 0) break;
        written += n;
    }
    sf_close(file);
    if (written != frames) throw std::runtime_error("sf_writef_float wrote less than asked");
}

std::vector<float> sine(std::size_t frames, int channels, int rate, double frequency, float amp)
{
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int k = 0; k < channels; ++k) {
            // Channel k sounds at (k + 1) times the frequency, 220 and 440 Hz for a stereo 220 Hz
            // tone, so swapped or merged channels show up in a comparison.
            const double phase = 2.0 * std::numbers::pi * frequency * (k + 1) * static_cast<double>(i) / rate;
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(k)] =
                amp * static_cast<float>(std::sin(phase));
        }
    }
    return out;
}

std::vector<float> noisy_tone(std::size_t frames, int channels, int rate, std::uint32_t seed)
{
    auto out = sine(frames, channels, rate, 220.0, 0.4f);
    std::uint32_t state = seed;
    for (float& v : out) {
        state = state * 1664525u + 1013904223u;  // a fixed generator, so every run writes the same file
        // The top 24 bits of the state, divided by 2^23 and less 1, lie in [-1, 1). Scaled by 0.2
        // and added to a tone of amplitude 0.4, the sum stays within about 0.6 and is not clipped.
        v += 0.2f * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return out;
}

std::vector<float> staircase(std::size_t frames, int channels)
{
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        for (int k = 0; k < channels; ++k) {
            // Steps run from -999 to 999 and the cast to long comes before the subtraction, so
            // they can go negative. Frame 0 gives -999 on channel 0 and, as 3001 % 1999 is 1002, 3
            // on channel 1. Divided by 1024, a step is exact both as a float and in 16-bit PCM.
            const auto step = static_cast<long>((i * 7 + static_cast<std::size_t>(k) * 3001) % 1999) - 999;
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(k)] =
                static_cast<float>(step) / 1024.0f;
        }
    }
    return out;
}

// Low byte first: 44100, which is 0xAC44, in two bytes gives 44 AC. Bits above the asked width are
// dropped without notice.
void put_le(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> wav_file_bytes(const WavBytes& wav)
{
    std::vector<std::uint8_t> fmt;
    // Bytes per frame, with the depth rounded up to whole bytes: stereo at 24 bits gives 6, stereo
    // at 12 bits gives 4.
    const std::uint32_t block = wav.channels * ((wav.bits + 7u) / 8u);
    put_le(fmt, wav.format_tag, 2);
    put_le(fmt, wav.channels, 2);
    put_le(fmt, wav.sample_rate, 4);
    put_le(fmt, static_cast<std::uint64_t>(wav.sample_rate) * block, 4);
    put_le(fmt, block, 2);
    put_le(fmt, wav.bits, 2);
    // The extensible format adds an extension of 22 bytes: 2 for the valid bits, 4 for the channel
    // mask and 16 for the GUID. With its own size field it takes the chunk from 16 bytes to 40.
    if (wav.format_tag == 0xFFFE) {
        put_le(fmt, 22, 2);
        put_le(fmt, wav.valid_bits != 0 ? wav.valid_bits : wav.bits, 2);
        put_le(fmt, 0, 4);  // channel mask
        // KSDATAFORMAT_SUBTYPE_PCM, or another tag's GUID of the same tail
        put_le(fmt, wav.sub_format, 4);
        const std::uint8_t tail[12] = {0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        fmt.insert(fmt.end(), std::begin(tail), std::end(tail));
    }
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    // Counts what follows this field: "WAVE", two chunk headers of 8 bytes and both bodies, so 36
    // plus the data for a plain format chunk. It uses the real data size even when the data chunk
    // declares another.
    put_le(out, 4 + 8 + fmt.size() + 8 + wav.data.size(), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_le(out, fmt.size(), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    // A negative declared size stands for the truth; zero or more is written as given, which lets
    // a test have the header disagree with the data.
    put_le(out, wav.declared_data_size < 0 ? wav.data.size() : static_cast<std::uint64_t>(wav.declared_data_size), 4);
    out.insert(out.end(), wav.data.begin(), wav.data.end());
    return out;
}

void write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since writing to a stream that did not open leaves it in the
    // failed state.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty vector, not an exception.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

// High byte first, the order FLAC uses outside its tag block; 255 in two bytes gives 00 FF.
void put_be(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint8_t flac_crc8(const std::uint8_t* data, std::size_t size)
{
    // Starts at 0 and takes the high bit first: the single byte 0x01 is shifted up to 0x80, and
    // the last shift turns it into 0x07.
    std::uint8_t crc = 0;  // polynomial 0x07, as the frame header's check
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint8_t>((crc & 0x80) != 0 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

std::uint16_t flac_crc16(const std::uint8_t* data, std::size_t size)
{
    std::uint16_t crc = 0;  // polynomial 0x8005, as the frame's closing check
    for (std::size_t i = 0; i < size; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x8005 : crc << 1);
    }
    return crc;
}

// An unlisted depth throws rather than falling back to code 0, which in FLAC means the depth is
// taken from STREAMINFO. Writing the code per frame is what allows the depth to change in
// mid-stream.
int flac_size_code(int bits)
{
    switch (bits) {
    case 8: return 1;
    case 16: return 4;
    case 24: return 6;
    case 32: return 7;
    default: throw std::invalid_argument("FLAC fixture: no sample size code for this bit depth");
    }
}

// The frame number as FLAC writes it, in the UTF-8 scheme (numbers below 2048 here).
void put_frame_number(std::vector<std::uint8_t>& out, std::size_t n)
{
    if (n < 0x80) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else {
        // Six low bits go in the second byte and the rest in the first: 200 is 3 * 64 + 8, so it
        // becomes C3 88. From 2048 on, the first byte would run into the marker for three bytes.
        out.push_back(static_cast<std::uint8_t>(0xC0 | (n >> 6)));
        out.push_back(static_cast<std::uint8_t>(0x80 | (n & 0x3F)));
    }
}

}  // namespace

std::vector<std::uint8_t> flac_file_bytes(const FlacBytes& flac)
{
    const auto channels = static_cast<std::size_t>(flac.channels);
    // Starting at 1 keeps the block size above zero when there are no frames.
    std::size_t largest = 1;
    std::uint64_t total = 0;
    for (const auto& frame : flac.frames) {
        largest = std::max(largest, frame.samples.size() / channels);
        total += frame.samples.size() / channels;
    }
    // A given block size replaces only the claim in STREAMINFO; the frames below still carry their
    // true sizes.
    const std::size_t block = flac.block_size > 0 ? static_cast<std::size_t>(flac.block_size) : largest;

    std::vector<std::uint8_t> out{'f', 'L', 'a', 'C'};
    const bool tags = flac.tag_count > 0;
    out.push_back(tags ? 0x00 : 0x80);  // STREAMINFO, the last block unless tags follow
    put_be(out, 34, 3);
    put_be(out, block, 2);
    put_be(out, block, 2);
    put_be(out, 0, 3);  // frame sizes unknown
    put_be(out, 0, 3);
    // Packs 20 bits of rate, 3 of channels less one, 5 of depth less one and 36 of total frames.
    // For 44100 Hz, stereo, 16 bits, the bytes start 0A C4 42 F0.
    const std::uint64_t packed = (static_cast<std::uint64_t>(flac.sample_rate) << 44) |
                                 (static_cast<std::uint64_t>(flac.channels - 1) << 41) |
                                 (static_cast<std::uint64_t>(flac.bits - 1) << 36) | total;
    put_be(out, packed, 8);
    out.insert(out.end(), 16, 0);  // no MD5 signature
    if (tags) {
        // Built apart because its size is written before it. Lengths inside the body are
        // little-endian, as in Vorbis comments, while the block's own length is big-endian and has
        // three bytes, so the body must stay below 16 MiB.
        std::vector<std::uint8_t> body;
        // Each text is appended byte by byte: GCC 12 at -O3 misreads a range insert after the length's bytes
        // as a write past the vector's end (-Wstringop-overflow).
        const auto put_text = [&body](const std::string& text) {
            put_le(body, text.size(), 4);
            for (const char c : text) body.push_back(static_cast<std::uint8_t>(c));
        };
        put_text("fixture");
        put_le(body, flac.tag_count, 4);
        for (std::size_t i = 0; i < flac.tag_count; ++i) put_text("COMMENT=note " + std::to_string(i));
        out.push_back(0x80 | 4);  // VORBIS_COMMENT, the last block
        put_be(out, body.size(), 3);
        out.insert(out.end(), body.begin(), body.end());
    }

    for (std::size_t n = 0; n < flac.frames.size(); ++n) {
        const FlacFrameBytes& frame = flac.frames[n];
        const std::size_t frames = frame.samples.size() / channels;
        // Both checks cover the frame from its first sync byte, so its position is kept.
        const std::size_t start = out.size();
        out.push_back(0xFF);
        out.push_back(0xF8);  // fixed block size
        // The block size in 16 bits below; the rate coded in the header where it has a code (readers that find
        // frames by their headers want it there), else taken from STREAMINFO.
        out.push_back(static_cast<std::uint8_t>((0x7 << 4) | (flac.sample_rate == 44'100 ? 0x9 : 0x0)));
        out.push_back(static_cast<std::uint8_t>(((channels - 1) << 4) | (flac_size_code(frame.bits) << 1)));
        put_frame_number(out, n);
        // The size is stored less one, so 256 frames are written as 00 FF and a frame needs
        // between 1 and 65,536 of them.
        put_be(out, frames - 1, 2);
        out.push_back(flac_crc8(out.data() + start, out.size() - start));
        for (std::size_t k = 0; k < channels; ++k) {
            // Verbatim subframe; a set padding bit is a header no decoder takes.
            out.push_back(frame.spoilt && k == 0 ? 0x80 : 0x02);
            for (std::size_t f = 0; f < frames; ++f) {
                // FLAC stores the channels one after another, so the interleaved input is read
                // with a stride.
                const std::int32_t v = frame.samples[f * channels + k];
                // Keeps the low bits of the two's complement value: -100 at 8 bits is 9C. At 32
                // bits the mask is written out because shifting a 32-bit value by 32 is undefined.
                put_be(out, static_cast<std::uint32_t>(v) & (frame.bits == 32 ? 0xFFFFFFFFu : (1u << frame.bits) - 1),
                       frame.bits / 8);
            }
        }
        // Computed after the subframes, so it matches for spoilt frames too: their length and
        // checks are right and the first subframe's header is the only damage.
        put_be(out, flac_crc16(out.data() + start, out.size() - start), 2);
    }
    return out;
}

std::vector<std::uint8_t> ogg_page(std::uint8_t flags, std::uint32_t sequence, std::uint64_t granule,
                                   const std::vector<std::uint8_t>& packet)
{
    if (packet.size() > 255) throw std::invalid_argument("an Ogg page of one segment holds at most 255 bytes");
    std::vector<std::uint8_t> page = {'O', 'g', 'g', 'S', 0, flags};
    put_le(page, granule, 8);
    put_le(page, 1, 4);  // stream serial number
    put_le(page, sequence, 4);
    put_le(page, 0, 4);  // checksum, computed over the page with this field 0
    // One segment, and its length: the packet's size must fit in this single byte, hence the limit
    // above.
    page.push_back(1);
    page.push_back(static_cast<std::uint8_t>(packet.size()));
    page.insert(page.end(), packet.begin(), packet.end());
    std::uint32_t crc = 0;  // CRC-32, polynomial 0x04C11DB7, not reflected, no final inversion
    for (const std::uint8_t byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    // The checksum field starts at byte 22, after 4 + 1 + 1 + 8 + 4 + 4 bytes, and is filled in
    // last because the sum is taken while it is zero.
    for (int i = 0; i < 4; ++i) page[22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    return page;
}

const std::vector<ForeignFile>& foreign_files()
{
    const auto text = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    // Content that is not an audio file, paired with the name of the FFmpeg demuxer for it. Being
    // static, the list is built on the first call and the returned reference stays valid.
    static const std::vector<ForeignFile> files = {
        {"an SDP description of an RTP stream", "sdp",
         text("v=0\no=- 0 0 IN IP4 127.0.0.1\ns=x\nc=IN IP4 127.0.0.1\nt=0 0\nm=audio 5004 RTP/AVP 0\n")},
        {"an HLS playlist", "hls",
         text("#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nhttp://127.0.0.1:9/a.ts\n#EXT-X-ENDLIST\n")},
        {"a concat script", "concat",
         text("ffconcat version 1.0\nfile 'http://127.0.0.1:9/a.wav'\nfile '/etc/passwd'\n")},
        {"a PNG image", "png_pipe", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                                     'R',  0,   0,   0,   1,    0,    0,    0,    1, 8, 0, 0,  0,   0}},
        {"subtitles", "srt",
         text("1\n00:00:00,000 --> 00:00:01,000\nhello\n\n2\n00:00:02,000 --> 00:00:03,000\nagain\n")},
    };
    return files;
}

const std::vector<FixtureFormat>& fixture_formats()
{
    // Four entries share the extension "wav", so a test that writes them all into one directory
    // needs the entry's name in the file name.
    static const std::vector<FixtureFormat> formats = {
        {"wav16", "wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"wav24", "wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24},
        {"wavfloat", "wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {"wavadpcm", "wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM},
        {"flac", "flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"ogg", "ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"mp3", "mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
    };
    return formats;
}

}  // namespace daw::test
