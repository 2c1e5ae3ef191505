// Waveform tiles: the pyramid of column minima and maxima that clip images are drawn from (one per file,
// shared by the file's clips), the main thread's tile cache (each clip's binding to its file's pyramid,
// and tiles of clips without one) and the drawn clip images. Plain C++: images are RGBA byte
// buffers.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorvi {

// One level of the pyramid: both lists have one entry per column.
struct PeakLevel {
    std::vector<float> minima;
    std::vector<float> maxima;

    std::size_t columns() const { return minima.size(); }
    bool operator==(const PeakLevel&) const = default;
};

// A pyramid, finest level first (a file's, or a clip's crop of it); no levels means no audio (draws nothing).
struct WaveformTiles {
    std::vector<PeakLevel> levels;
    std::uint64_t sample_count = 0;  // mono samples the levels cover

    bool empty() const { return levels.empty(); }
    bool operator==(const WaveformTiles&) const = default;
};

// Levels of 16384..32767 columns, then halving targets down to 2 or 3 columns (a level that would repeat
// the previous column count is skipped). Touches no shared state, so any thread may call it.
std::vector<PeakLevel> peaks_for_clip(std::span<const float> mono);

// The samples each column of each level covers (the last column may cover fewer), finest level first, in
// peaks_for_clip's levels of `samples` samples.
std::vector<std::size_t> peak_column_widths(std::uint64_t samples);

// The same levels folded while the samples arrive in order, keeping of them only the blocks that the columns'
// edges cut (a long file's mix is never held whole), for every count near `expected_samples` (a header's count,
// which a compressed file's only estimates): when the count added lies near it, the levels are peaks_for_clip's,
// value for value; from an estimate further off they keep the estimate's column widths and cover every sample
// added. A short file's samples, or an estimate of none, are kept and folded whole. Not for sharing between
// threads.
class PeakFolder {
public:
    explicit PeakFolder(std::uint64_t expected_samples);
    PeakFolder(PeakFolder&&) noexcept;
    PeakFolder& operator=(PeakFolder&&) noexcept;
    ~PeakFolder();

    void add(std::span<const float> mono);
    // The tiles of every sample added; the folder is empty afterwards.
    WaveformTiles finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Cuts every level at `fraction` of the clip; each side keeps at least one column and one sample
// wherever the input has two or more.
std::pair<WaveformTiles, WaveformTiles> split_waveform_tiles(const WaveformTiles& tiles, double fraction);

// Keeps the columns of [start, start + length) (fractions of the clip) of every level; a non-empty level
// keeps at least one column.
std::vector<PeakLevel> crop_peaks_to_view(const std::vector<PeakLevel>& levels, double start, double length);

// Linear fades (in the unit of `width`) and a gain clamped to 0..4, every value clamped to -1..1.
PeakLevel apply_fade_shape(const PeakLevel& level, std::uint32_t width, float gain, float fade_in, float fade_out);

// The coarsest level with at least `width` columns, else the finest; tiles without levels give an empty level.
PeakLevel choose_waveform_level(const WaveformTiles& tiles, std::uint32_t width);

// Brings a level to exactly `columns` columns covering the whole level: each output column takes the min of
// the minima and the max of the maxima of the input columns it spans (a narrower level repeats columns).
PeakLevel reduce_level_to_columns(const PeakLevel& level, std::uint32_t columns);

// Where a clip's audio comes from: the tiles of the whole kept audio as it was imported, and the beats they
// span. A clip's own tiles are always a crop of these by its source offset and length, so after any edit,
// undo or redo the waveform shows exactly the clip's audio, and an evicted entry can be rebuilt.
struct WaveformSource {
    std::shared_ptr<const WaveformTiles> tiles;
    double origin_beats = 0;  // source offset of the tiles' first sample
    double span_beats = 0;    // beats the tiles' samples cover
};

// The tiles of a clip that starts `source_offset` beats into its file and lasts `length` beats.
WaveformTiles derive_clip_tiles(const WaveformSource& source, double source_offset, double length);

// Clip id -> tiles. Every clip placed through the import is bound to its source instead (a shared pointer
// and three numbers): its file's pyramid, shared by every clip of the file, and the clip's offset and
// length, from which its image is drawn (`waveform_clip_level`) without a copy of its own. A lookup of a
// bound clip (`waveform_tiles_get`) derives its tiles and keeps them among at most `capacity` such
// entries, the least recently used evicted; tiles put without a source are never evicted.
struct WaveformTileCache {
    explicit WaveformTileCache(std::size_t capacity = 256) : capacity(capacity) {}

    struct Binding {
        WaveformSource source;
        double source_offset = 0;
        double length = 0;
    };

    std::size_t capacity;
    std::unordered_map<std::uint64_t, WaveformTiles> entries;
    std::deque<std::uint64_t> order;  // most recently used at the front; exactly the ids of `entries`
    std::unordered_map<std::uint64_t, Binding> bindings;
};

// A hit (or a rebuild from the clip's source) moves the id to the front of the order. The pointer stays
// valid until that id is removed or evicted.
const WaveformTiles* waveform_tiles_get(WaveformTileCache& cache, std::uint64_t clip_id);
std::optional<WaveformTiles> waveform_tiles_put(WaveformTileCache& cache, std::uint64_t clip_id, WaveformTiles tiles);
std::optional<WaveformTiles> waveform_tiles_remove(WaveformTileCache& cache, std::uint64_t clip_id);

// The level a clip's image `width` columns wide is drawn from: `choose_waveform_level` of the clip's tiles
// (for a bound clip, of its source cropped to its span: the one level is cut from the file's pyramid,
// nothing else is copied). Empty for a clip without tiles.
PeakLevel waveform_clip_level(WaveformTileCache& cache, std::uint64_t clip_id, std::uint32_t width);

// Binds a clip to its source at its current span (dropping tiles stored for it before).
void waveform_tiles_bind(WaveformTileCache& cache, std::uint64_t clip_id, WaveformSource source, double source_offset,
                         double length);
// The clip now starts `source_offset` beats into its source and lasts `length` beats: its image follows.
// Returns false (and changes nothing) for a clip without a source.
bool waveform_tiles_follow(WaveformTileCache& cache, std::uint64_t clip_id, double source_offset, double length);
// A copy of a clip (paste, duplicate, the right part of a split) reads the same source.
bool waveform_tiles_share_source(WaveformTileCache& cache, std::uint64_t from_id, std::uint64_t to_id);
const WaveformTileCache::Binding* waveform_source_of(const WaveformTileCache& cache, std::uint64_t clip_id);

// A drawn image: straight-alpha RGBA, rows top to bottom, 4 bytes per pixel, no padding.
struct WaveformImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
    bool operator==(const WaveformImage&) const = default;
};

// Clip id -> current image with a revision that changes on every put, so the markup can key its image
// source by (id, revision) and reload only what changed.
class WaveformImageStore {
public:
    struct Entry {
        std::shared_ptr<const WaveformImage> image;
        std::uint64_t revision = 0;
    };

    // A copy of the stored image (shared, read-only), or an empty image.
    std::shared_ptr<const WaveformImage> image(std::uint64_t clip_id) const;
    std::uint64_t revision(std::uint64_t clip_id) const;  // 0 when none is stored
    void put(std::uint64_t clip_id, WaveformImage image);
    void remove(std::uint64_t clip_id);

private:
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t next_revision_ = 1;
    std::shared_ptr<const WaveformImage> empty_ = std::make_shared<const WaveformImage>();
};

// The copy of the images the window engines read: their image loading may run off the main thread.
struct PublishedWaveformImages {
    mutable std::mutex mutex;
    std::unordered_map<std::uint64_t, std::shared_ptr<const WaveformImage>> images;
};

// The clip images of one song's windows: the store the redraw fills and the clip rows name (main thread
// only), and the copy published to the engines, which each window's image provider shares so that a load
// still running as its engine goes reads images that exist. Owned with the song's view models; when they
// go, every image goes with them.
struct WaveformImages {
    WaveformImageStore store;
    std::shared_ptr<PublishedWaveformImages> published = std::make_shared<PublishedWaveformImages>();
};

// Copies the clip's current image from the store to the published copy: called whenever the redraw has
// drawn it, and after the store's entry was removed.
void publish_waveform_image(WaveformImages& images, std::uint64_t clip_id);
// The published image of the clip, or null. Any thread.
std::shared_ptr<const WaveformImage> published_waveform_image(const PublishedWaveformImages& images,
                                                              std::uint64_t clip_id);

}  // namespace zorvi
