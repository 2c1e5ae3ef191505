#include "waveform/waveform.hpp"
#include "waveform/waveform_follow.hpp"

#include <daw/core/edits.hpp>
#include <daw/core/history.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace zorvi {
namespace {

std::vector<std::size_t> column_counts(const std::vector<PeakLevel>& levels)
{
    std::vector<std::size_t> counts;
    for (const PeakLevel& l : levels) counts.push_back(l.columns());
    return counts;
}

// Sample i holds i / n, so every column's minimum and maximum say which samples it covers.
std::vector<float> ramp(std::size_t n)
{
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<float>(i) / static_cast<float>(n);
    return s;
}

PeakLevel level_of(std::vector<float> minima, std::vector<float> maxima)
{
    return {std::move(minima), std::move(maxima)};
}

// Levels of columns of the given widths, folded sample by sample.
std::vector<PeakLevel> folded_by_hand(const std::vector<float>& mono, const std::vector<std::size_t>& widths)
{
    std::vector<PeakLevel> levels;
    for (const std::size_t width : widths) {
        PeakLevel level;
        for (std::size_t start = 0; start < mono.size(); start += width) {
            const auto first = mono.begin() + static_cast<std::ptrdiff_t>(start);
            const auto last = mono.begin() + static_cast<std::ptrdiff_t>(std::min(mono.size(), start + width));
            level.minima.push_back(*std::min_element(first, last));
            level.maxima.push_back(*std::max_element(first, last));
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

// A decode folds the tiles chunk by chunk from the count its file's header gives. With that count, or one a few
// thousand samples off (a FLAC's rounded to whole blocks, an MP3's estimate), the tiles are the whole mix's, value
// for value, however the chunks fall; with an estimate further off they are the estimate's column widths folded
// over every sample, never a column lost or left out.
TEST(PeakFolder, StreamedTilesAreTheWholeMixsWhateverTheChunksAndTheEstimate)
{
    struct Case {
        std::size_t samples;
        double estimate;  // the expected count, as a fraction of the samples that come
        std::size_t chunk;
        bool whole_mixs;  // false: the estimate's widths
    };
    const Case cases[] = {
        {16384 * 100 + 37, 1.0, 4096, true},
        {16384 * 100 + 37, 1.0, 1, true},
        {16384 * 100 + 37, 1.0, 1000003, true},
        {3'000'001, 1.0, 1152, true},
        {3'000'001, 1.0, 3'000'001, true},
        {3'000'001, 1.002, 4096, true},
        {3'000'001, 0.998, 1152, true},
        {3'000'001, 0.99, 1152, false},
        {3'000'001, 1.03, 4096, false},
        {16384 * 64 + 5, 0.9, 4096, true},  // narrower columns than the blocks: kept whole
        {50'000, 1.0, 333, true},
        {50'000, 2.0, 333, true},
        {2'000'000, 0.0, 4096, true},  // no count at all
    };
    for (const Case& c : cases) {
        // A signal whose sign and size change within every block, with a NaN and a zero of each sign.
        std::vector<float> mono(c.samples);
        for (std::size_t i = 0; i < c.samples; ++i)
            mono[i] = std::sin(static_cast<float>(i) * 0.37f) * static_cast<float>(i % 977) / 977.0f;
        mono[c.samples / 3] = std::numeric_limits<float>::quiet_NaN();
        mono[c.samples / 2] = -0.0f;
        mono[c.samples / 2 + 1] = 0.0f;
        const auto expected_count = static_cast<std::uint64_t>(static_cast<double>(c.samples) * c.estimate);
        PeakFolder folder(expected_count);
        for (std::size_t at = 0; at < c.samples; at += c.chunk)
            folder.add(std::span<const float>(mono).subspan(at, std::min(c.chunk, c.samples - at)));
        const WaveformTiles got = folder.finish();
        EXPECT_EQ(got.sample_count, c.samples);

        const std::string where = std::to_string(c.samples) + " samples, estimate " + std::to_string(c.estimate) +
                                  ", chunks of " + std::to_string(c.chunk);
        if (c.whole_mixs) {
            EXPECT_TRUE(got.levels == peaks_for_clip(mono)) << where;
        } else {
            const std::vector<PeakLevel> by_hand = folded_by_hand(mono, peak_column_widths(expected_count));
            ASSERT_EQ(got.levels.size(), by_hand.size()) << where;
            // The hand fold lets NaN through where the columns skip it; only those columns differ.
            for (std::size_t l = 0; l < by_hand.size(); ++l) {
                ASSERT_EQ(got.levels[l].columns(), by_hand[l].columns()) << where << ", level " << l;
                for (std::size_t k = 0; k < by_hand[l].columns(); ++k) {
                    if (std::isnan(by_hand[l].minima[k]) || std::isnan(by_hand[l].maxima[k])) continue;
                    ASSERT_EQ(got.levels[l].minima[k], by_hand[l].minima[k]) << where << ", level " << l;
                    ASSERT_EQ(got.levels[l].maxima[k], by_hand[l].maxima[k]) << where << ", level " << l;
                }
            }
        }
    }
}

TEST(PeaksForClip, LevelColumnCounts)
{
    struct Case {
        std::size_t samples;
        std::vector<std::size_t> counts;
    };
    const Case cases[] = {
        {0, {}},
        {1, {1}},
        {2, {2}},
        {3, {3}},
        {100000, {16667, 8334, 4167, 2084, 1031, 513, 257, 129, 65, 32, 16, 8, 4, 2}},
        {5000, {5000, 2500, 1250, 556, 264, 129, 65, 33, 17, 8, 4, 2}},
    };
    for (const Case& c : cases) {
        const auto levels = peaks_for_clip(ramp(c.samples));
        EXPECT_EQ(column_counts(levels), c.counts) << c.samples << " samples";
    }
}

// A long file's columns are folded from blocks of samples: every column of every level still holds the first and
// the last sample it covers, a NaN inside a block moves neither bound, and the column counts follow the same halving.
TEST(PeaksForClip, ALongFilesLevelsHoldTheirColumnsSamples)
{
    const std::size_t n = 5'000'003;
    std::vector<float> s = ramp(n);
    s[3203] = std::numeric_limits<float>::quiet_NaN();  // inside a column at every level
    const auto levels = peaks_for_clip(s);
    ASSERT_GE(levels.size(), 10u);
    EXPECT_LE(levels.back().columns(), 3u);
    const auto per_column_at = [&](std::size_t target) { return std::max<std::size_t>(1, n / target); };
    const auto columns_at = [&](std::size_t target) { return (n + per_column_at(target) - 1) / per_column_at(target); };
    std::size_t target = 16384;
    for (const PeakLevel& level : levels) {
        while (columns_at(target) != level.columns()) {  // a level that would repeat the one before is skipped
            target /= 2;
            ASSERT_GE(target, 2u);
        }
        const std::size_t per_column = per_column_at(target);
        for (std::size_t c = 0; c < level.columns(); ++c) {
            ASSERT_EQ(level.minima[c], s[c * per_column]) << per_column << " per column, column " << c;
            ASSERT_EQ(level.maxima[c], s[std::min(n, (c + 1) * per_column) - 1])
                << per_column << " per column, column " << c;
        }
        target /= 2;
    }
}

TEST(PeaksForClip, ColumnsHoldTheirSamplesExtremesAndIgnoreNaN)
{
    std::vector<float> s = ramp(100000);
    s[7] = std::numeric_limits<float>::quiet_NaN();
    const auto levels = peaks_for_clip(s);
    const PeakLevel& fine = levels[0];  // 6 samples per column
    EXPECT_FLOAT_EQ(fine.minima[1], s[6]);
    EXPECT_FLOAT_EQ(fine.maxima[1], s[11]);
    // The last column covers what is left (100000 = 16666 × 6 + 4).
    EXPECT_FLOAT_EQ(fine.minima.back(), s[99996]);
    EXPECT_FLOAT_EQ(fine.maxima.back(), s[99999]);

    const std::vector<float> nan(10, std::numeric_limits<float>::quiet_NaN());
    const auto silent = peaks_for_clip(nan);
    EXPECT_EQ(silent[0].minima[0], 0.0f);
    EXPECT_EQ(silent[0].maxima[0], 0.0f);
}

TEST(SplitWaveformTiles, CutsEveryLevelAndTheSampleCount)
{
    WaveformTiles tiles{peaks_for_clip(ramp(100)), 100};
    tiles.levels.push_back(level_of({-1, -2}, {1, 2}));
    const auto [left, right] = split_waveform_tiles(tiles, 0.25);
    EXPECT_EQ(left.sample_count, 25u);
    EXPECT_EQ(right.sample_count, 75u);
    ASSERT_EQ(left.levels.size(), tiles.levels.size());
    EXPECT_EQ(left.levels[0].columns(), 25u);
    EXPECT_EQ(right.levels[0].columns(), 75u);
    EXPECT_FLOAT_EQ(right.levels[0].minima[0], 0.25f);
    EXPECT_EQ(left.levels.back().columns(), 1u);  // a level of 2 columns gives 1 and 1
    EXPECT_EQ(right.levels.back().columns(), 1u);
}

TEST(SplitWaveformTiles, OutOfRangeAndTinyInputsKeepSomethingOnEachSide)
{
    struct Case {
        double fraction;
        std::uint64_t samples;
        std::uint64_t left, right;
    };
    const Case cases[] = {
        {-3.0, 100, 1, 99}, {7.0, 100, 99, 1}, {std::nan(""), 100, 1, 99}, {0.5, 1, 1, 1}, {0.5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        WaveformTiles tiles{{level_of({0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}), level_of({0.7f}, {0.8f}), {}},
                            c.samples};
        const auto [left, right] = split_waveform_tiles(tiles, c.fraction);
        EXPECT_EQ(left.sample_count, c.left) << c.fraction << " of " << c.samples;
        EXPECT_EQ(right.sample_count, c.right) << c.fraction << " of " << c.samples;
        ASSERT_EQ(left.levels.size(), 3u);
        EXPECT_GE(left.levels[0].columns(), 1u);
        EXPECT_GE(right.levels[0].columns(), 1u);
        EXPECT_EQ(left.levels[1].columns(), 1u);  // a single column is kept whole on both sides
        EXPECT_EQ(right.levels[1].columns(), 1u);
        EXPECT_EQ(left.levels[2].columns(), 0u);
    }
}

TEST(CropPeaksToView, KeepsTheViewAndAtLeastOneColumn)
{
    const std::vector<PeakLevel> levels = {level_of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
                                           {}};
    struct Case {
        double start, length;
        std::vector<float> kept;
    };
    const Case cases[] = {
        {0.0, 1.0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0.25, 0.5, {2, 3, 4, 5, 6, 7}},
        {0.95, 0.0, {9}},
        {1.0, 0.0, {9}},
    };
    for (const Case& c : cases) {
        const auto cropped = crop_peaks_to_view(levels, c.start, c.length);
        EXPECT_EQ(cropped[0].minima, c.kept) << c.start << " + " << c.length;
        EXPECT_TRUE(cropped[1].minima.empty());
    }
}

TEST(ApplyFadeShape, LinearFadesAndClampedGain)
{
    const PeakLevel flat = level_of(std::vector<float>(200, -0.5f), std::vector<float>(200, 0.5f));
    const PeakLevel in = apply_fade_shape(flat, 100, 1.0f, 10.0f, 0.0f);
    EXPECT_FLOAT_EQ(in.maxima[0], 0.5f / 20);
    EXPECT_FLOAT_EQ(in.maxima[19], 0.5f);
    EXPECT_FLOAT_EQ(in.minima[9], -0.5f * 10 / 20);
    EXPECT_FLOAT_EQ(in.maxima[20], 0.5f);

    const PeakLevel out = apply_fade_shape(flat, 100, 1.0f, 0.0f, 5.0f);  // 10 columns
    EXPECT_FLOAT_EQ(out.maxima[189], 0.5f);
    EXPECT_FLOAT_EQ(out.maxima[190], 0.5f);
    EXPECT_FLOAT_EQ(out.maxima[199], 0.5f / 10);

    const PeakLevel loud = apply_fade_shape(flat, 100, 9.0f, 0.0f, 0.0f);  // gain clamps to 4
    EXPECT_FLOAT_EQ(loud.maxima[50], 1.0f);
    EXPECT_FLOAT_EQ(loud.minima[50], -1.0f);
    const PeakLevel muted = apply_fade_shape(flat, 0, -2.0f, -5.0f, -5.0f);
    EXPECT_FLOAT_EQ(muted.maxima[0], 0.0f);
}

TEST(ChooseWaveformLevel, CoarsestLevelWideEnough)
{
    const WaveformTiles tiles{peaks_for_clip(ramp(100000)), 100000};
    EXPECT_EQ(choose_waveform_level(tiles, 3000).columns(), 4167u);
    EXPECT_EQ(choose_waveform_level(tiles, 16384).columns(), 16667u);
    EXPECT_EQ(choose_waveform_level(tiles, 20000).columns(), 16667u);  // none wide enough: the finest
    EXPECT_EQ(choose_waveform_level(tiles, 16).columns(), 16u);
    EXPECT_EQ(choose_waveform_level(WaveformTiles{}, 16).columns(), 0u);
}

TEST(ReduceLevelToColumns, WholeLevelInExactlyTheImageColumns)
{
    const PeakLevel level = level_of({-1, -2, -3, -4, -5, -6}, {1, 2, 3, 4, 5, 6});
    const PeakLevel half = reduce_level_to_columns(level, 3);
    EXPECT_EQ(half.minima, (std::vector<float>{-2, -4, -6}));
    EXPECT_EQ(half.maxima, (std::vector<float>{2, 4, 6}));
    // 4167 columns into 3000: the last column of the level lands in the last image column.
    const WaveformTiles tiles{peaks_for_clip(ramp(100000)), 100000};
    const PeakLevel fine = choose_waveform_level(tiles, 3000);
    const PeakLevel fitted = reduce_level_to_columns(fine, 3000);
    ASSERT_EQ(fitted.columns(), 3000u);
    EXPECT_FLOAT_EQ(fitted.maxima.back(), fine.maxima.back());
    EXPECT_FLOAT_EQ(fitted.minima.front(), fine.minima.front());
    // Fewer columns than pixels repeat them.
    EXPECT_EQ(reduce_level_to_columns(level_of({-1, -2}, {1, 2}), 4).maxima, (std::vector<float>{1, 1, 2, 2}));
    EXPECT_EQ(reduce_level_to_columns(PeakLevel{}, 4).columns(), 0u);
}

WaveformSource source_of(std::size_t samples, double origin, double span)
{
    return {std::make_shared<const WaveformTiles>(WaveformTiles{peaks_for_clip(ramp(samples)), samples}), origin, span};
}

TEST(WaveformTileCache, EvictsTheLeastRecentlyUsedRebuildableEntry)
{
    WaveformTileCache cache(256);
    const WaveformSource src = source_of(1000, 0, 4);
    for (std::uint64_t id = 1; id <= 257; ++id) waveform_tiles_bind(cache, id, src, 0, 4);
    for (std::uint64_t id = 1; id <= 256; ++id) ASSERT_NE(waveform_tiles_get(cache, id), nullptr);
    ASSERT_NE(waveform_tiles_get(cache, 1), nullptr);  // 1 is now the most recent; 2 the least
    ASSERT_NE(waveform_tiles_get(cache, 257), nullptr);
    EXPECT_EQ(cache.entries.size(), 256u);
    EXPECT_FALSE(cache.entries.contains(2));
    EXPECT_TRUE(cache.entries.contains(1));
    EXPECT_EQ(cache.order.size(), cache.entries.size());

    // Re-putting a stored id evicts nothing.
    waveform_tiles_put(cache, 257, WaveformTiles{});
    EXPECT_EQ(cache.entries.size(), 256u);
    EXPECT_TRUE(cache.entries.contains(3));

    // The evicted clip still exists: its tiles come back from its source.
    const WaveformTiles* back = waveform_tiles_get(cache, 2);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sample_count, 1000u);
    EXPECT_EQ(cache.entries.size(), 256u);
}

// Clips of one file share its pyramid: binding them copies none of it, and each image's level is the
// one the clip's own cropped tiles would give, cut from the file's pyramid.
TEST(WaveformTileCache, BoundClipsKeepNoTilesOfTheirOwn)
{
    WaveformTileCache cache;
    const WaveformSource src = source_of(100000, 2.0, 16.0);
    for (std::uint64_t id = 1; id <= 600; ++id) waveform_tiles_bind(cache, id, src, 2.0 + (id % 16) * 0.5, 4.0);
    ASSERT_TRUE(waveform_tiles_follow(cache, 7, 3.0, 1.0));
    ASSERT_TRUE(waveform_tiles_share_source(cache, 7, 601));
    EXPECT_TRUE(cache.entries.empty());
    EXPECT_EQ(src.tiles.use_count(), 602);

    struct Case {
        double offset, length;
        std::uint32_t width;
    };
    for (const Case c : {Case{2.0, 16.0, 16}, Case{2.0, 16.0, 5000}, Case{5.5, 4.0, 200}, Case{17.9, 0.1, 16},
                         Case{0.0, 40.0, 1000}, Case{10.0, 2.0, 100000}, Case{2.0, 0.0, 16}}) {
        waveform_tiles_follow(cache, 1, c.offset, c.length);
        EXPECT_EQ(waveform_clip_level(cache, 1, c.width),
                  choose_waveform_level(derive_clip_tiles(src, c.offset, c.length), c.width))
            << c.offset << " + " << c.length << " beats at " << c.width << " px";
    }
    EXPECT_TRUE(cache.entries.empty());
    // Tiles of its own (put without a source) are what a clip draws from.
    waveform_tiles_put(cache, 900, WaveformTiles{{level_of({-1, 0}, {1, 0.5f})}, 2});
    EXPECT_EQ(waveform_clip_level(cache, 900, 16), level_of({-1, 0}, {1, 0.5f}));
    EXPECT_EQ(waveform_clip_level(cache, 901, 16).columns(), 0u);
}

TEST(WaveformTileCache, TilesWithoutASourceAreNeverEvicted)
{
    WaveformTileCache cache(2);
    waveform_tiles_put(cache, 1, WaveformTiles{{level_of({0}, {1})}, 1});
    waveform_tiles_put(cache, 2, WaveformTiles{{level_of({0}, {1})}, 1});
    waveform_tiles_put(cache, 3, WaveformTiles{{level_of({0}, {1})}, 1});
    EXPECT_EQ(cache.entries.size(), 3u);
    EXPECT_EQ(waveform_tiles_remove(cache, 2)->sample_count, 1u);
    EXPECT_FALSE(waveform_tiles_remove(cache, 2).has_value());
    EXPECT_EQ(waveform_tiles_get(cache, 2), nullptr);
    EXPECT_EQ(cache.order.size(), 2u);
}

TEST(WaveformTileCache, TilesFollowTheClipsSpanThroughEditsAndUndo)
{
    WaveformTileCache cache;
    // 8 beats of audio starting 1 beat into the file: sample i holds i / 8000.
    waveform_tiles_bind(cache, 1, source_of(8000, 1.0, 8.0), 1.0, 8.0);
    EXPECT_EQ(waveform_tiles_get(cache, 1)->sample_count, 8000u);

    // Split at the middle: the right part reads the same source from its own offset.
    ASSERT_TRUE(waveform_tiles_follow(cache, 1, 1.0, 4.0));
    ASSERT_TRUE(waveform_tiles_share_source(cache, 1, 2));
    ASSERT_TRUE(waveform_tiles_follow(cache, 2, 5.0, 4.0));
    const WaveformTiles left = *waveform_tiles_get(cache, 1);
    const WaveformTiles right = *waveform_tiles_get(cache, 2);
    EXPECT_EQ(left.sample_count, 4000u);
    EXPECT_EQ(right.sample_count, 4000u);
    EXPECT_NEAR(left.levels[0].maxima.back(), 0.5f, 0.001f);
    EXPECT_NEAR(right.levels[0].minima.front(), 0.5f, 0.001f);

    // Undo: the clip is whole again and shows all of its audio, not a stretched half.
    ASSERT_TRUE(waveform_tiles_follow(cache, 1, 1.0, 8.0));
    const WaveformTiles whole = *waveform_tiles_get(cache, 1);
    EXPECT_EQ(whole.sample_count, 8000u);
    EXPECT_NEAR(whole.levels[0].maxima.back(), 1.0f, 0.001f);
    EXPECT_FALSE(waveform_tiles_follow(cache, 99, 0, 1));
    EXPECT_EQ(waveform_source_of(cache, 99), nullptr);
}

TEST(WaveformTileCache, AFilesPyramidIsReleasedOnceNothingCanShowItsClips)
{
    // Two imported clips, each bound to a pyramid of its own file; the cache's bindings are the only holders.
    daw::Project song = daw::project_new();
    WaveformTileCache cache;
    std::weak_ptr<const WaveformTiles> pyramids[2];
    for (int i = 0; i < 2; ++i) {
        const auto id = *daw::add_clip(song, 0, daw::ClipKind::Audio, "take", 8.0f * static_cast<float>(i), 4.0f, 0.0f,
                                       "/s/take" + std::to_string(i) + ".wav");
        WaveformSource source = source_of(4000, 0.0, 4.0);
        pyramids[i] = source.tiles;
        waveform_tiles_bind(cache, id, std::move(source), 0.0, 4.0);
    }
    const auto held = [&] { return std::vector<bool>{!pyramids[0].expired(), !pyramids[1].expired()}; };

    // Deleted, the first clip can still come back by undo; undone, the second can come back by redo.
    ASSERT_TRUE(daw::delete_clip(song, 1));
    ASSERT_TRUE(daw::undo(song));
    ASSERT_TRUE(daw::undo(song));
    EXPECT_EQ(release_unreachable_sources(cache, song), 0u);
    EXPECT_EQ(held(), (std::vector<bool>{true, true}));

    // A new edit empties the redo list: the second clip can never be shown again, its pyramid goes.
    ASSERT_TRUE(daw::rename_clip(song, 1, "kept"));
    EXPECT_EQ(release_unreachable_sources(cache, song), 1u);
    EXPECT_EQ(held(), (std::vector<bool>{true, false}));
    EXPECT_EQ(waveform_source_of(cache, 2), nullptr);
    EXPECT_NE(waveform_tiles_get(cache, 1), nullptr) << "the first clip is in the song";

    // Without any history the song alone keeps what it shows.
    song.undo_list.clear();
    EXPECT_EQ(release_unreachable_sources(cache, song), 0u);
    ASSERT_TRUE(daw::delete_clip(song, 1));
    song.undo_list.clear();
    EXPECT_EQ(release_unreachable_sources(cache, song), 1u);
    EXPECT_EQ(held(), (std::vector<bool>{false, false}));
}

TEST(WaveformImageStore, RevisionChangesWithEveryPut)
{
    WaveformImageStore store;
    EXPECT_TRUE(store.image(4)->empty());
    EXPECT_EQ(store.revision(4), 0u);
    store.put(4, WaveformImage{2, 1, std::vector<std::uint8_t>(8, 255)});
    const auto first = store.revision(4);
    store.put(4, WaveformImage{3, 1, std::vector<std::uint8_t>(12, 255)});
    EXPECT_GT(store.revision(4), first);
    EXPECT_EQ(store.image(4)->width, 3u);
    store.remove(4);
    EXPECT_TRUE(store.image(4)->empty());
}

}  // namespace
}  // namespace zorvi
