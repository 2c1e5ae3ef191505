/*
 * Cuts, crops, reduces and shapes the minimum/maximum columns that clip waveforms are drawn from,
 * and holds the cached tiles and the drawn images per clip. A bound clip's tiles are disposable:
 * the binding keeps the source and the span, a lookup derives the tiles and caches them, and
 * binding or following a new span removes them so that the next lookup derives afresh. Drawing can
 * take its level straight from the source through waveform_clip_level, without filling the cache.
 * Finished images go into the store under a new revision and reach other threads only once they
 * are published under the mutex.
 */
#include "waveform/waveform.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvi {
namespace {

// Copies the half-open column range [lo, hi). Nothing is checked here: callers must pass lo <= hi
// <= the level's column count.
PeakLevel slice_level(const PeakLevel& level, std::size_t lo, std::size_t hi)
{
    PeakLevel out;
    out.minima.assign(level.minima.begin() + static_cast<std::ptrdiff_t>(lo),
                      level.minima.begin() + static_cast<std::ptrdiff_t>(hi));
    out.maxima.assign(level.maxima.begin() + static_cast<std::ptrdiff_t>(lo),
                      level.maxima.begin() + static_cast<std::ptrdiff_t>(hi));
    return out;
}

// Round half away from zero into an unsigned count; negative and NaN give 0.
std::size_t round_to_count(double v)
{
    if (!(v > 0)) return 0;
    const double r = std::round(v);
    // Capped before the cast, because converting a double that is too large for the integer type
    // is undefined; infinity ends here too.
    if (r >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::size_t>(r);
}

// The columns [lo, hi) of a level of `n` columns that a crop from `start` over `length` (fractions of
// the clip) keeps; a non-empty level keeps at least one column.
std::pair<std::size_t, std::size_t> crop_bounds(std::size_t n, double start, double length)
{
    if (n == 0) return {0, 0};
    const double dn = static_cast<double>(n);
    // The start is rounded down and the end up, so a column only partly inside the crop is kept.
    // With n = 10, start 0.25 and length 0.5, the edges 2.5 and 7.5 give [2, 8).
    const double lo_f = std::floor(start * dn);
    const std::size_t lo = lo_f > 0 ? std::min(static_cast<std::size_t>(lo_f), n - 1) : 0;
    const double hi_f = std::ceil((start + length) * dn);
    const std::size_t hi = hi_f > 0 ? static_cast<std::size_t>(std::min(hi_f, dn)) : 0;
    // A zero length still yields one column through lo + 1, which cannot pass n because lo is at
    // most n - 1.
    return {lo, std::min(std::max(hi, lo + 1), n)};
}

// Where a clip of `length` beats from `source_offset` lies in its source, as fractions of the source.
std::pair<double, double> clip_fractions(const WaveformSource& source, double source_offset, double length)
{
    // Divides by the span, so callers check crops() first. With origin 4, span 16, offset 8 and
    // length 4, the result is start 0.25 and length 0.25; the length is capped so that the crop
    // ends within the source.
    const double start = std::clamp((source_offset - source.origin_beats) / source.span_beats, 0.0, 1.0);
    return {start, std::clamp(length / source.span_beats, 0.0, 1.0 - start)};
}

// The tiles a bound clip shows are its source's cropped (false: the whole source, uncropped).
bool crops(const WaveformSource& source) { return source.span_beats > 0 && !source.tiles->empty(); }

// Moves the id to the front, the most recently used end, and removes its old place first so that
// each id stands in the order once. Eviction searches from the back.
void touch(WaveformTileCache& cache, std::uint64_t id)
{
    const auto it = std::find(cache.order.begin(), cache.order.end(), id);
    if (it != cache.order.end()) cache.order.erase(it);
    cache.order.push_front(id);
}

}  // namespace

// Both results keep the input's number of levels, and each level with two or more columns is cut
// without overlap, leaving at least one column per side. A NaN fraction counts as 0.
std::pair<WaveformTiles, WaveformTiles> split_waveform_tiles(const WaveformTiles& tiles, double fraction)
{
    const double x = std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0);
    WaveformTiles left, right;
    left.levels.reserve(tiles.levels.size());
    right.levels.reserve(tiles.levels.size());
    for (const PeakLevel& level : tiles.levels) {
        const std::size_t n = level.columns();
        if (n < 2) {
            // Nothing to cut: both sides show the single column (or nothing), which keeps the level count.
            left.levels.push_back(level);
            right.levels.push_back(level);
            continue;
        }
        // Rounds to the nearest column: 10 columns at 0.25 give floor(3.0) = 3, so 3 go left and 7
        // right. The clamp keeps a cut at 0 or 1 from emptying a side.
        const auto t =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::floor(static_cast<double>(n) * x + 0.5)), 1, n - 1);
        left.levels.push_back(slice_level(level, 0, t));
        right.levels.push_back(slice_level(level, t, n));
    }
    const std::uint64_t total = tiles.sample_count;
    if (total >= 2) {
        // The right side takes the remainder rather than its own rounding, so the two counts add
        // up to the total.
        const auto h = std::clamp<std::uint64_t>(
            static_cast<std::uint64_t>(std::llround(x * static_cast<double>(total))), 1, total - 1);
        left.sample_count = h;
        right.sample_count = total - h;
    } else {
        // One sample cannot be shared out; each side claims it rather than an empty span.
        left.sample_count = total;
        right.sample_count = total;
    }
    return {std::move(left), std::move(right)};
}

std::vector<PeakLevel> crop_peaks_to_view(const std::vector<PeakLevel>& levels, double start, double length)
{
    std::vector<PeakLevel> out;
    out.reserve(levels.size());
    for (const PeakLevel& level : levels) {
        const auto [lo, hi] = crop_bounds(level.columns(), start, length);
        out.push_back(slice_level(level, lo, hi));
    }
    return out;
}

// Fades arrive in pixels of `width` and are converted to columns, so their length on screen does
// not depend on the level chosen. With width 200, 100 columns and a fade-in of 20, the ramp covers
// 10 columns, from 1/10 up to 10/10.
PeakLevel apply_fade_shape(const PeakLevel& level, std::uint32_t width, float gain, float fade_in, float fade_out)
{
    const std::size_t n = level.columns();
    const double w = std::max<std::uint32_t>(width, 1);
    const std::size_t fi = round_to_count(static_cast<double>(fade_in) / w * static_cast<double>(n));
    const std::size_t fo = round_to_count(static_cast<double>(fade_out) / w * static_cast<double>(n));
    // Guards the unsigned subtraction. A fade-out longer than the level starts part-way down: with
    // n = 100 and fo = 200 the first column is already at 0.5.
    const std::size_t fade_out_at = fo > n ? 0 : n - fo;
    const float g = std::clamp(std::isnan(gain) ? 0.0f : gain, 0.0f, 4.0f);

    PeakLevel out;
    out.minima.resize(n);
    out.maxima.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float ramp = i < fi ? static_cast<float>(i + 1) / static_cast<float>(fi) : 1.0f;
        // Where the fades overlap their factors multiply. With no fade-out, fade_out_at equals n,
        // so the division by fo is never reached.
        const float factor =
            i < fade_out_at ? ramp * g : ramp * (static_cast<float>(n - i) / static_cast<float>(fo)) * g;
        out.minima[i] = std::clamp(level.minima[i] * factor, -1.0f, 1.0f);
        out.maxima[i] = std::clamp(level.maxima[i] * factor, -1.0f, 1.0f);
    }
    return out;
}

PeakLevel choose_waveform_level(const WaveformTiles& tiles, std::uint32_t width)
{
    if (tiles.levels.empty()) return {};
    // Levels get coarser with the index: the last one wide enough is the coarsest that still fills the width.
    for (std::size_t i = tiles.levels.size(); i-- > 0;) {
        // With levels of 16384, 8192 and 4096 columns and a width of 5000, 4096 is too narrow and
        // 8192 is returned.
        if (tiles.levels[i].columns() >= width) return tiles.levels[i];
    }
    // No level reaches the width, so the finest is given although it has fewer columns than asked
    // for.
    return tiles.levels.front();
}

// Gives exactly `columns` columns, whether that means merging or repeating. 10 columns into 4 use
// the edges 0, 2, 5, 7, 10; 2 into 4 show each input column twice.
PeakLevel reduce_level_to_columns(const PeakLevel& level, std::uint32_t columns)
{
    const std::size_t n = level.columns();
    PeakLevel out;
    if (n == 0 || columns == 0) return out;
    out.minima.resize(columns);
    out.maxima.resize(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        // Column c spans input columns [c*n/columns, (c+1)*n/columns), at least one of them.
        const std::size_t lo = std::min(c * n / columns, n - 1);
        const std::size_t hi = std::max(lo + 1, std::min(n, (c + 1) * n / columns));
        // Takes the minimum of minima and the maximum of maxima, so a short peak survives the
        // reduction where an average would flatten it.
        out.minima[c] = *std::min_element(level.minima.begin() + static_cast<std::ptrdiff_t>(lo),
                                          level.minima.begin() + static_cast<std::ptrdiff_t>(hi));
        out.maxima[c] = *std::max_element(level.maxima.begin() + static_cast<std::ptrdiff_t>(lo),
                                          level.maxima.begin() + static_cast<std::ptrdiff_t>(hi));
    }
    return out;
}

WaveformTiles derive_clip_tiles(const WaveformSource& source, double source_offset, double length)
{
    // Must come before crops(), which reads through the pointer.
    if (!source.tiles) return {};
    const WaveformTiles& whole = *source.tiles;
    if (!crops(source)) return whole;
    const auto [start, span] = clip_fractions(source, source_offset, length);
    WaveformTiles out;
    out.levels = crop_peaks_to_view(whole.levels, start, span);
    const double samples = std::round(span * static_cast<double>(whole.sample_count));
    // Rounding a very short span could give 0 samples; a source that has samples keeps at least 1,
    // and the crop never claims more than the source holds.
    out.sample_count = std::clamp<std::uint64_t>(static_cast<std::uint64_t>(samples), whole.sample_count > 0 ? 1 : 0,
                                                 whole.sample_count);
    return out;
}

// Derives a bound clip's tiles on first use and gives null for a clip with neither tiles nor
// binding. The pointer leads into the cache's own entry, so use it before anything removes or
// evicts that entry.
const WaveformTiles* waveform_tiles_get(WaveformTileCache& cache, std::uint64_t clip_id)
{
    auto it = cache.entries.find(clip_id);
    if (it == cache.entries.end()) {
        const auto bound = cache.bindings.find(clip_id);
        if (bound == cache.bindings.end()) return nullptr;
        const WaveformTileCache::Binding b = bound->second;
        waveform_tiles_put(cache, clip_id, derive_clip_tiles(b.source, b.source_offset, b.length));
        // The put evicts before it inserts, so the new entry is there to find, and it has already
        // been marked as most recently used.
        it = cache.entries.find(clip_id);
        return &it->second;
    }
    touch(cache, clip_id);
    return &it->second;
}

std::optional<WaveformTiles> waveform_tiles_put(WaveformTileCache& cache, std::uint64_t clip_id, WaveformTiles tiles)
{
    std::optional<WaveformTiles> previous;
    if (auto it = cache.entries.find(clip_id); it != cache.entries.end()) {
        previous = std::exchange(it->second, std::move(tiles));
    } else {
        // The capacity is a soft limit: when no cached clip has a binding, nothing is evicted and
        // the cache grows past it.
        if (cache.entries.size() >= cache.capacity) {
            // Only tiles that can be rebuilt from their clip's source are dropped: the least recently used of
            // those. Tiles put without a source stay (they may belong to a clip that still exists).
            const auto victim = std::find_if(cache.order.rbegin(), cache.order.rend(),
                                             [&](std::uint64_t id) { return cache.bindings.contains(id); });
            if (victim != cache.order.rend()) {
                // Erased from the entries first, since `victim` points into the order list and
                // cannot be read after the next line. next(victim).base() is the forward iterator
                // to the same element.
                cache.entries.erase(*victim);
                cache.order.erase(std::next(victim).base());
            }
        }
        cache.entries.emplace(clip_id, std::move(tiles));
    }
    touch(cache, clip_id);
    return previous;
}

// Leaves the binding alone, so a bound clip's tiles come back at the next lookup, while tiles put
// without a source survive only in the returned value.
std::optional<WaveformTiles> waveform_tiles_remove(WaveformTileCache& cache, std::uint64_t clip_id)
{
    const auto it = cache.entries.find(clip_id);
    if (it == cache.entries.end()) return std::nullopt;
    std::optional<WaveformTiles> removed = std::move(it->second);
    cache.entries.erase(it);
    std::erase(cache.order, clip_id);
    return removed;
}

// A binding takes precedence over cached tiles, and neither the entries nor the order of use
// change.
PeakLevel waveform_clip_level(WaveformTileCache& cache, std::uint64_t clip_id, std::uint32_t width)
{
    const auto bound = cache.bindings.find(clip_id);
    if (bound == cache.bindings.end()) {
        const auto own = cache.entries.find(clip_id);
        return own == cache.entries.end() ? PeakLevel{} : choose_waveform_level(own->second, width);
    }
    const WaveformTileCache::Binding& b = bound->second;
    if (!b.source.tiles) return {};
    const WaveformTiles& whole = *b.source.tiles;
    if (!crops(b.source)) return choose_waveform_level(whole, width);
    // choose_waveform_level of the cropped pyramid, reading only the crops' column counts.
    const auto [start, span] = clip_fractions(b.source, b.source_offset, b.length);
    std::size_t chosen = 0;
    for (std::size_t i = whole.levels.size(); i-- > 0;) {
        const auto [lo, hi] = crop_bounds(whole.levels[i].columns(), start, span);
        // The width is compared with the cropped count: for a clip showing the first quarter, 8192
        // columns leave only 2048, so a width of 3000 needs the level of 16384, which leaves 4096.
        // If none suffices, `chosen` stays at the finest, index 0.
        if (hi - lo >= width) {
            chosen = i;
            break;
        }
    }
    const auto [lo, hi] = crop_bounds(whole.levels[chosen].columns(), start, span);
    return slice_level(whole.levels[chosen], lo, hi);
}

void waveform_tiles_bind(WaveformTileCache& cache, std::uint64_t clip_id, WaveformSource source, double source_offset,
                         double length)
{
    // Without this a lookup would go on returning tiles of the former source, as cached entries
    // are found before bindings.
    waveform_tiles_remove(cache, clip_id);
    cache.bindings[clip_id] = {std::move(source), source_offset, length};
}

bool waveform_tiles_follow(WaveformTileCache& cache, std::uint64_t clip_id, double source_offset, double length)
{
    const auto it = cache.bindings.find(clip_id);
    // An unbound clip has no source to derive from, so its own tiles are left as they are.
    if (it == cache.bindings.end()) return false;
    it->second.source_offset = source_offset;
    it->second.length = length;
    waveform_tiles_remove(cache, clip_id);  // tiles a lookup derived for the old span
    return true;
}

bool waveform_tiles_share_source(WaveformTileCache& cache, std::uint64_t from_id, std::uint64_t to_id)
{
    const auto it = cache.bindings.find(from_id);
    if (it == cache.bindings.end()) return false;
    // Copied out first, because the bind below writes to the same map that `it` points into. The
    // new clip starts with the same span, and waveform_tiles_follow can then give it its own.
    const WaveformTileCache::Binding copy = it->second;
    waveform_tiles_bind(cache, to_id, copy.source, copy.source_offset, copy.length);
    return true;
}

const WaveformTileCache::Binding* waveform_source_of(const WaveformTileCache& cache, std::uint64_t clip_id)
{
    const auto it = cache.bindings.find(clip_id);
    return it == cache.bindings.end() ? nullptr : &it->second;
}

std::shared_ptr<const WaveformImage> WaveformImageStore::image(std::uint64_t clip_id) const
{
    const auto it = entries_.find(clip_id);
    return it == entries_.end() ? empty_ : it->second.image;
}

std::uint64_t WaveformImageStore::revision(std::uint64_t clip_id) const
{
    const auto it = entries_.find(clip_id);
    return it == entries_.end() ? 0 : it->second.revision;
}

void WaveformImageStore::put(std::uint64_t clip_id, WaveformImage image)
{
    // Each put makes a new image object, so a reader holding the old one is undisturbed. The
    // counter is shared by all clips and does not go back on removal, so a clip removed and drawn
    // again gets a different revision.
    entries_[clip_id] = {std::make_shared<const WaveformImage>(std::move(image)), next_revision_++};
}

// The published copy stays visible to readers until publish_waveform_image runs for this clip.
void WaveformImageStore::remove(std::uint64_t clip_id) { entries_.erase(clip_id); }

void publish_waveform_image(WaveformImages& images, std::uint64_t clip_id)
{
    // The revision decides, since image() answers with empty_ for a missing clip; 0 has to remain
    // reserved for "no image".
    const bool stored = images.store.revision(clip_id) != 0;
    std::shared_ptr<const WaveformImage> image = stored ? images.store.image(clip_id) : nullptr;
    PublishedWaveformImages& p = *images.published;
    // Guards only the published map. The store is read before the lock and has no lock of its own,
    // so publish from the thread that changes it.
    std::lock_guard lock(p.mutex);
    if (stored)
        p.images[clip_id] = std::move(image);
    else
        p.images.erase(clip_id);
}

std::shared_ptr<const WaveformImage> published_waveform_image(const PublishedWaveformImages& images,
                                                              std::uint64_t clip_id)
{
    // The pointer is copied while the lock is held, and that copy keeps the image alive if it is
    // replaced or erased afterwards.
    std::lock_guard lock(images.mutex);
    const auto it = images.images.find(clip_id);
    return it == images.images.end() ? nullptr : it->second;
}

}  // namespace zorvi
