// The decoding framework's module (zorvi-media-framework, see framework_module.hpp): FFmpeg identifies the
// container, we pick its default audio track and decode it packet by packet. The dispatch, the track choice, the
// fallbacks and the error texts are ours. The module's only exported symbol is its entry, at the end.

#include "frame_convert.hpp"
#include "framework_module.hpp"
#include "large_buffer.hpp"
#include "out_of_memory.hpp"
#include "part_follow.hpp"
#include "sink_pipeline.hpp"
#include "sink_support.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace daw {
namespace {

constexpr int kStreamBuffer = 64 * 1024;
// Decoded values gathered before they go to the sink: big enough that the sink's work per call is long runs,
// small enough that the decoder's own buffer never matters next to the file.
constexpr std::size_t kChunkValues = 128 * 1024;
// Reserving ahead saves copies on long files, but a header's duration is only a claim: never reserve more than
// a generous 32 decoded values per byte of file (low-bitrate MP3 stays under 10).
constexpr std::uint64_t kValuesPerFileByte = 32;

struct FormatCloser {
    void operator()(AVFormatContext* ctx) const { avformat_close_input(&ctx); }
};
struct IoCloser {
    void operator()(AVIOContext* io) const
    {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* ctx) const { avcodec_free_context(&ctx); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

// A FLAC's tags are of no use here, and FFmpeg reads them in one call that nothing can stop, at a cost that grows
// with the square of their number: a tag block larger than this is shown to the framework as padding, which it
// skips.
constexpr std::uint32_t kLargestFlacTags = 64 * 1024;

// The file as the framework sees it: its first `size` bytes, which may end before the file does, with the
// headers of the FLAC tag blocks at `hidden_tags` marked as padding; every read first asks whether the decode
// is still wanted.
struct FileSource {
    int fd;
    std::int64_t size;
    AudioSink* sink = nullptr;
    std::vector<std::int64_t> hidden_tags;
    std::int64_t position = 0;
};

bool read_at(int fd, std::int64_t at, std::uint8_t* buf, std::size_t size)
{
    ssize_t got = 0;
    do {
        got = ::pread(fd, buf, size, static_cast<off_t>(at));
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(size);
}

// Where the header of each large tag block of a FLAC file lies (none for any other file).
std::vector<std::int64_t> large_flac_tags(int fd, std::int64_t size)
{
    std::vector<std::int64_t> found;
    std::uint8_t header[4] = {};
    if (!read_at(fd, 0, header, 4) || std::string_view(reinterpret_cast<const char*>(header), 4) != "fLaC") {
        return found;
    }
    constexpr int kMostBlocks = 1024;
    std::int64_t at = 4;
    for (int block = 0; block < kMostBlocks && at + 4 <= size && read_at(fd, at, header, 4); ++block) {
        const std::uint32_t length = (std::uint32_t{header[1]} << 16) | (std::uint32_t{header[2]} << 8) | header[3];
        if ((header[0] & 0x7F) == 4 && length > kLargestFlacTags) found.push_back(at);
        if ((header[0] & 0x80) != 0) break;  // the last metadata block
        at += 4 + static_cast<std::int64_t>(length);
    }
    return found;
}

int read_source(void* opaque, std::uint8_t* buf, int size)
{
    auto* src = static_cast<FileSource*>(opaque);
    if (src->sink != nullptr && src->sink->stop_requested()) return AVERROR_EXIT;
    const std::int64_t left = std::max<std::int64_t>(src->size - src->position, 0);
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(size, left));
    if (want == 0) return AVERROR_EOF;
    ssize_t got = 0;
    do {
        got = ::pread(src->fd, buf, want, static_cast<off_t>(src->position));
    } while (got < 0 && errno == EINTR);
    if (got < 0) return AVERROR(errno);
    if (got == 0) return AVERROR_EOF;
    for (const std::int64_t header : src->hidden_tags) {
        if (header >= src->position && header < src->position + got) {
            std::uint8_t& type = buf[header - src->position];
            type = static_cast<std::uint8_t>((type & 0x80) | 1);  // PADDING, keeping the last-block flag
        }
    }
    src->position += got;
    return static_cast<int>(got);
}

// The framework's own loops that may run long without reading (the search for stream parameters) ask here.
int interrupted(void* opaque) { return static_cast<AudioSink*>(opaque)->stop_requested() ? 1 : 0; }

std::int64_t seek_source(void* opaque, std::int64_t offset, int whence)
{
    auto* src = static_cast<FileSource*>(opaque);
    if ((whence & AVSEEK_SIZE) != 0) return src->size;
    std::int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: base = src->position; break;
    case SEEK_END: base = src->size; break;
    default: return AVERROR(EINVAL);
    }
    if (offset < -base || offset > INT64_MAX - base) return AVERROR(EINVAL);
    src->position = base + offset;
    return src->position;
}

// The containers of the formats we read, by the framework's names for their readers. The probe knows many more,
// and some of them act on what a file says: an SDP description binds UDP ports and waits for packets, HLS and
// concat playlists open the paths and addresses they list, image readers take any file of the right shape. Such
// a reader never runs on an audio file, whatever its content.
constexpr const char* kAudioContainers = "wav,mp3,flac,ogg";

// A container must never reach past the file it came in: playlists and reference movies would otherwise open
// whatever paths or addresses the file names.
int refuse_nested_open(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// The PCM codec of plain samples in containers of `pcm.bytes`; AV_CODEC_ID_NONE for a size no PCM codec has.
AVCodecID pcm_codec(const WavePcm& pcm)
{
    if (pcm.is_float) {
        return pcm.bytes == 4 ? AV_CODEC_ID_PCM_F32LE : pcm.bytes == 8 ? AV_CODEC_ID_PCM_F64LE : AV_CODEC_ID_NONE;
    }
    switch (pcm.bytes) {
    case 1: return AV_CODEC_ID_PCM_U8;
    case 2: return AV_CODEC_ID_PCM_S16LE;
    case 3: return AV_CODEC_ID_PCM_S24LE;
    case 4: return AV_CODEC_ID_PCM_S32LE;
    case 8: return AV_CODEC_ID_PCM_S64LE;
    default: return AV_CODEC_ID_NONE;
    }
}

// A codec FFmpeg's WAV reader may derive from a plain PCM header: PCM of some size, or none at all.
bool is_plain_pcm(AVCodecID id)
{
    switch (id) {
    case AV_CODEC_ID_NONE:
    case AV_CODEC_ID_PCM_U8:
    case AV_CODEC_ID_PCM_S16LE:
    case AV_CODEC_ID_PCM_S24LE:
    case AV_CODEC_ID_PCM_S32LE:
    case AV_CODEC_ID_PCM_S64LE:
    case AV_CODEC_ID_PCM_F16LE:
    case AV_CODEC_ID_PCM_F24LE:
    case AV_CODEC_ID_PCM_F32LE:
    case AV_CODEC_ID_PCM_F64LE: return true;
    default: return false;
    }
}

// FFmpeg's WAV reader picks an extensible header's PCM codec by its valid bits rather than by its container
// size: 24 valid bits in 32-bit containers decode as 24-bit floats (peaks of 4e31), 16 in 24 as 16-bit samples
// (half again as many frames of noise), 24-bit floats in 32 as no codec at all. The containers are what the data
// holds, so their size picks the codec. A PCM header the reader took for something else (S/PDIF-wrapped AC-3 in
// 16-bit samples) keeps its codec.
void take_pcm_codec_from_container(AVFormatContext& ctx, const std::optional<WavePcm>& pcm)
{
    if (!pcm || std::string_view(ctx.iformat->name) != "wav") return;
    const AVCodecID codec = pcm_codec(*pcm);
    if (codec == AV_CODEC_ID_NONE) return;
    for (unsigned i = 0; i < ctx.nb_streams; ++i) {
        AVCodecParameters& params = *ctx.streams[i]->codecpar;
        if (params.codec_type == AVMEDIA_TYPE_AUDIO && is_plain_pcm(params.codec_id)) params.codec_id = codec;
    }
}

std::string framework_text(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The framework's diagnostics would otherwise print on stderr for every damaged file; our callers log the
// outcome themselves. Process-wide, so set once.
void quiet_framework()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::size_t reserve_estimate(const AVFormatContext& ctx, const AVStream& stream, std::uint32_t rate,
                             std::size_t channels, std::int64_t file_size)
{
    double seconds = 0.0;
    if (stream.duration > 0)
        seconds = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    else if (ctx.duration > 0)
        seconds = static_cast<double>(ctx.duration) / AV_TIME_BASE;
    const double claimed = (seconds + 0.1) * rate * static_cast<double>(channels);
    const double bound = static_cast<double>(file_size) * kValuesPerFileByte;
    return static_cast<std::size_t>(std::max(0.0, std::min(claimed, bound)));
}

// Whether the packet decoded: false when the decoder refused it and let out nothing (a decoding error reported
// late counts against the packet that let it out; a packet of which a part decoded, as a cut WAV's last one,
// counts as decoded).
bool drain(AVCodecContext& codec, AVFrame& frame, std::vector<float>& samples, PartFollow& follow)
{
    int rc = 0;
    bool some = false;
    while ((rc = avcodec_receive_frame(&codec, &frame)) >= 0) {
        follow.append(samples, frame);
        av_frame_unref(&frame);
        some = true;
    }
    return some || rc == AVERROR(EAGAIN) || rc == AVERROR_EOF;
}

// Packets of the track, how many of them the decoder refused, and how many never reached it: FFmpeg's FLAC
// parser joins most damaged frames to the one before, so the decoder never sees them, but the frame numbers in
// the packets' timestamps show them as a gap.
struct PacketCount {
    std::uint64_t sent = 0;
    std::uint64_t failed = 0;
    std::uint64_t missing = 0;
    std::int64_t next_pts = AV_NOPTS_VALUE;

    // `numbered`: the stream's timestamps count its frames (FLAC's frame numbers), so a gap is frames lost.
    void take(const AVPacket& packet, bool numbered)
    {
        ++sent;
        if (!numbered || packet.pts == AV_NOPTS_VALUE || packet.duration <= 0) return;
        if (next_pts != AV_NOPTS_VALUE && packet.pts > next_pts) {
            missing += static_cast<std::uint64_t>((packet.pts - next_pts + packet.duration - 1) / packet.duration);
        }
        next_pts = packet.pts + packet.duration;
        block = packet.duration;
    }
    std::int64_t block = 0;  // the last numbered packet's length
};

std::string frames_lost(std::uint64_t lost, std::uint64_t of)
{
    return std::to_string(lost) + " of " + std::to_string(of) + " audio frames could not be decoded";
}

// A decode that lost most of its frames (a stream whose bit depth changes halfway, a header whose block size
// lies, frames spoilt) or gave nothing from a track that says it holds audio has not decoded the file: the
// caller is told so rather than handed what little came. A few frames lost, at the end or anywhere, leave holes
// and the rest.
std::optional<MediaError> undecoded(const PacketCount& packets, std::uint64_t values, std::uint64_t track_bytes,
                                    const AVStream& stream)
{
    const AVCodecParameters& params = *stream.codecpar;
    if (values == 0 && (stream.duration > 0 || track_bytes > 0)) {
        if (packets.sent == 0 && params.codec_id == AV_CODEC_ID_FLAC && params.bits_per_raw_sample > 24) {
            // FFmpeg before 6.0 takes every frame of a FLAC of more than 24 bits for damage and hands none over.
            return MediaError{MediaErrorKind::Unsupported,
                              "unsupported feature: " + std::to_string(params.bits_per_raw_sample) +
                                  "-bit FLAC (this FFmpeg decodes FLAC of up to 24 bits)"};
        }
        if (packets.sent == 0) {
            return MediaError{MediaErrorKind::Decoder, "none of the file's audio frames could be decoded"};
        }
        return MediaError{MediaErrorKind::Decoder,
                          frames_lost(packets.sent + packets.missing, packets.sent + packets.missing)};
    }
    std::uint64_t lost = packets.failed + packets.missing;
    // Of a stream already found damaged, the frames its header counts past the last one that came are lost too
    // (joined to it); a count that is merely too large, in a stream without damage, is not a loss.
    if (lost > 0 && packets.block > 0 && packets.next_pts != AV_NOPTS_VALUE && stream.duration > packets.next_pts) {
        lost += static_cast<std::uint64_t>((stream.duration - packets.next_pts + packets.block - 1) / packets.block);
    }
    const std::uint64_t of = packets.sent + lost - packets.failed;
    if (lost > 0 && lost * 2 > of) return MediaError{MediaErrorKind::Decoder, frames_lost(lost, of)};
    return std::nullopt;
}

MediaResult<StreamedAudio> read_compressed(const FrameworkSource& file, AudioSink& sink)
{
    quiet_framework();
    if (sink.stop_requested()) return stopped_error();
    const auto size = static_cast<std::int64_t>(file.size);
    FileSource source{file.fd, size, &sink, large_flac_tags(file.fd, size)};
    // A read refused because the decode is no longer wanted fails whatever step made it; that step's error
    // then says the decode was stopped.
    const auto failed = [&](MediaError error) { return sink.stop_requested() ? stopped_error() : std::move(error); };

    auto* buffer = static_cast<unsigned char*>(av_malloc(kStreamBuffer));
    if (buffer == nullptr) return MediaError{MediaErrorKind::Io, "out of memory"};
    std::unique_ptr<AVIOContext, IoCloser> io(
        avio_alloc_context(buffer, kStreamBuffer, 0, &source, read_source, nullptr, seek_source));
    if (!io) {
        av_free(buffer);
        return MediaError{MediaErrorKind::Io, "out of memory"};
    }

    // Only the extension reaches the probe, as a hint; the rest of the path is none of its business.
    const auto& ext = file.extension;
    const std::string hint = ext ? "hint." + *ext : std::string();
    const AVInputFormat* format = nullptr;
    int rc = av_probe_input_buffer2(io.get(), &format, ext ? hint.c_str() : nullptr, nullptr, 0, 0);
    if (rc < 0) return failed(MediaError{MediaErrorKind::Probe, framework_text(rc)});
    if (av_match_list(format->name, kAudioContainers, ',') <= 0) {
        return MediaError{MediaErrorKind::Probe, std::string("unsupported container: ") + format->name};
    }

    AVFormatContext* raw = avformat_alloc_context();
    if (raw == nullptr) return MediaError{MediaErrorKind::Probe, "out of memory"};
    raw->pb = io.get();
    raw->flags |= AVFMT_FLAG_CUSTOM_IO;
    raw->io_open = refuse_nested_open;
    raw->interrupt_callback = AVIOInterruptCB{interrupted, &sink};
    // The framework's own guards as well: only the file itself may be read (nested opens are refused above), and
    // only by the readers of our formats.
    AVDictionary* guards = nullptr;
    av_dict_set(&guards, "protocol_whitelist", "file", 0);
    av_dict_set(&guards, "format_whitelist", kAudioContainers, 0);
    rc = avformat_open_input(&raw, hint.c_str(), format, &guards);  // frees the context itself on failure
    av_dict_free(&guards);
    if (rc < 0) return failed(MediaError{MediaErrorKind::Probe, framework_text(rc)});
    std::unique_ptr<AVFormatContext, FormatCloser> container(raw);
    take_pcm_codec_from_container(*container, file.pcm);
    // Fills in what headers leave out (an MP3's channel count comes from its first frames); a failure only
    // leaves the parameters as the header gave them.
    avformat_find_stream_info(container.get(), nullptr);
    if (sink.stop_requested()) return stopped_error();

    const int track = av_find_best_stream(container.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (track < 0) return MediaError{MediaErrorKind::NoAudioTrack, "no supported audio track found"};
    const AVStream& stream = *container->streams[track];
    const AVCodecParameters& params = *stream.codecpar;
    const auto format_of_track = track_format(params);
    if (!format_of_track) return format_of_track.error();
    const std::uint32_t rate = format_of_track->sample_rate;
    const std::size_t channels = format_of_track->channels;

    const AVCodec* codec = avcodec_find_decoder(params.codec_id);
    if (codec == nullptr) {
        return MediaError{MediaErrorKind::Unsupported, "unsupported feature: core (codec): unsupported audio codec"};
    }
    std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
    if (!decoder) return MediaError{MediaErrorKind::Decoder, "out of memory"};
    rc = avcodec_parameters_to_context(decoder.get(), &params);
    if (rc >= 0) {
        decoder->pkt_timebase = stream.time_base;
        rc = avcodec_open2(decoder.get(), codec, nullptr);
    }
    if (rc < 0) return MediaError{MediaErrorKind::Decoder, framework_text(rc)};

    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    if (!packet || !frame) return MediaError{MediaErrorKind::Decoder, "out of memory"};

    const std::size_t estimate = reserve_estimate(*container, stream, rate, channels, source.size);
    sink.begin(rate, static_cast<std::uint16_t>(channels), channels > 0 ? estimate / channels : 0);
    std::vector<float> chunk;  // grows to a little over kChunkValues; two such buffers take turns from then on
    std::uint64_t values = 0;
    SinkPipeline to_sink(sink);
    const auto flush = [&] {
        values += chunk.size();
        return chunk.empty() || to_sink.write(chunk);
    };
    // A read error, end of stream included, ends the loop with what was decoded; a decoding error skips its
    // packet, and is counted.
    PartFollow follow(rate, params.ch_layout, channels);
    std::uint64_t track_bytes = 0;
    PacketCount packets;
    const bool numbered = params.codec_id == AV_CODEC_ID_FLAC;
    if (numbered) packets.next_pts = 0;  // a FLAC's frame numbers count from its first frame
    while (av_read_frame(container.get(), packet.get()) >= 0) {
        if (sink.stop_requested()) return stopped_error();
        if (packet->stream_index == track) {
            track_bytes += static_cast<std::uint64_t>(std::max(packet->size, 0));
            packets.take(*packet, numbered);
            const bool decoded =
                avcodec_send_packet(decoder.get(), packet.get()) >= 0 && drain(*decoder, *frame, chunk, follow);
            if (!decoded) ++packets.failed;
        }
        av_packet_unref(packet.get());
        if (chunk.size() >= kChunkValues && !flush()) return stopped_error();
    }
    // Decoders may hold frames back; the end of the stream lets them go.
    if (avcodec_send_packet(decoder.get(), nullptr) >= 0 && !drain(*decoder, *frame, chunk, follow)) ++packets.failed;
    follow.finish(chunk);
    if (!flush() || !to_sink.finish() || sink.stop_requested()) return stopped_error();
    if (auto failure = undecoded(packets, values, track_bytes, stream)) {
        return *failure;
    }

    return StreamedAudio{rate, static_cast<std::uint16_t>(channels), channels > 0 ? values / channels : 0};
}

MediaResult<StreamedAudio> decode(const FrameworkSource& source, AudioSink& sink)
{
    return unless_out_of_memory([&] { return read_compressed(source, sink); });
}

constexpr MediaFramework kFramework{decode};

}  // namespace
}  // namespace daw

extern "C" __attribute__((visibility("default"))) const daw::MediaFramework* zorvi_media_framework()
{
    return &daw::kFramework;
}
