// The waveform pyramid's levels: folded from a whole mono mix, or while a decode streams it.
#include "waveform/waveform.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>
#include <unordered_map>

namespace zorvi {
namespace {

constexpr std::size_t kFinestTarget = 16384;

// The smallest and largest value of runs of samples, folded in order: NaN moves neither bound (it compares false
// both ways), and of equal values the first stays, so folding runs in order gives what folding their samples
// one by one gives, bit for bit.
struct Extremes {
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();

    void take(float s)
    {
        if (s < lo) lo = s;
        if (s > hi) hi = s;
    }
    void take(const Extremes& e)
    {
        if (e.lo < lo) lo = e.lo;
        if (e.hi > hi) hi = e.hi;
    }
};

// Every level reads the whole file, so its columns are folded from the extremes of blocks of kBlock samples,
// with only their ragged ends read sample by sample, since reading every sample of a long file is slow.
constexpr std::size_t kBlock = 64;

std::vector<Extremes> block_extremes(std::span<const float> mono)
{
    std::vector<Extremes> blocks(mono.size() / kBlock);
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        for (std::size_t i = k * kBlock; i < (k + 1) * kBlock; ++i) blocks[k].take(mono[i]);
    }
    return blocks;
}

// `sample(i)` is read only at the columns' ragged ends: within kBlock of a column's edge or of the end.
template <typename SampleAt>
PeakLevel build_level(std::size_t n, SampleAt sample, const std::vector<Extremes>& blocks, std::size_t per_column,
                      std::size_t columns)
{
    PeakLevel level;
    level.minima.resize(columns);
    level.maxima.resize(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        Extremes e;
        std::size_t i = c * per_column;
        const std::size_t end = std::min(n, (c + 1) * per_column);
        for (; i < end && (i % kBlock != 0 || i + kBlock > end); ++i) e.take(sample(i));
        for (; i + kBlock <= end; i += kBlock) e.take(blocks[i / kBlock]);
        for (; i < end; ++i) e.take(sample(i));
        level.minima[c] = std::isfinite(e.lo) ? e.lo : 0.0f;
        level.maxima[c] = std::isfinite(e.hi) ? e.hi : 0.0f;
    }
    return level;
}

std::pair<std::size_t, std::size_t> layout_for(std::size_t n, std::size_t target)
{
    const std::size_t per_column = std::max<std::size_t>(1, n / target);
    return {per_column, (n + per_column - 1) / per_column};
}

// The columns' width and count of every level of `n` samples: levels of kFinestTarget..2×kFinestTarget−1 columns,
// then halving targets down to 2 or 3 columns, a level that would repeat the previous column count skipped.
std::vector<std::pair<std::size_t, std::size_t>> layouts_for(std::size_t n)
{
    std::vector<std::pair<std::size_t, std::size_t>> layouts;
    if (n == 0) return layouts;
    std::size_t target = kFinestTarget;
    auto [per_column, columns] = layout_for(n, target);
    for (;;) {
        layouts.emplace_back(per_column, columns);
        if (target < 3 || columns < 3) break;
        target /= 2;
        std::tie(per_column, columns) = layout_for(n, target);
        bool done = false;
        while (columns == layouts.back().second) {
            if (target < 3) {
                done = true;
                break;
            }
            target /= 2;
            std::tie(per_column, columns) = layout_for(n, target);
        }
        if (done) break;
    }
    return layouts;
}

}  // namespace

std::vector<PeakLevel> peaks_for_clip(std::span<const float> mono)
{
    const std::size_t n = mono.size();
    if (n == 0) return {};
    const std::vector<Extremes> blocks = block_extremes(mono);
    const auto sample = [&](std::size_t i) { return mono[i]; };
    std::vector<PeakLevel> levels;
    for (const auto& [per, count] : layouts_for(n)) levels.push_back(build_level(n, sample, blocks, per, count));
    return levels;
}

std::vector<std::size_t> peak_column_widths(std::uint64_t samples)
{
    std::vector<std::size_t> widths;
    for (const auto& [per, count] : layouts_for(static_cast<std::size_t>(samples))) widths.push_back(per);
    return widths;
}

// How far the count that comes may lie from the expected one with the whole-file layout still built: a FLAC
// header's count rounded to whole blocks, or an MP3's with its encoder's delay and padding, lies within it.
constexpr std::size_t kCountSlack = 8192;

struct PeakFolder::State {
    std::vector<std::size_t> widths;  // of every level of the expected count
    std::vector<std::size_t> kept;    // sorted: every width a level has for a count within the slack
    std::vector<float> whole;         // every sample, when they are few or the count is unknown
    bool keeps_whole = false;
    std::size_t count = 0;
    std::vector<Extremes> blocks;  // of every full block
    std::array<float, kBlock> tail{};
    // The next column edge of every kept width, soonest first.
    std::priority_queue<std::pair<std::size_t, std::size_t>, std::vector<std::pair<std::size_t, std::size_t>>,
                        std::greater<>>
        next_edges;
    std::unordered_map<std::size_t, std::array<float, kBlock>> edges;  // full blocks a column edge cuts

    // Closes the block of the kBlock samples at `block` (the tail, or a whole block of the input).
    void close_block(const float* block)
    {
        const std::size_t start = blocks.size() * kBlock;
        Extremes e;
        for (std::size_t i = 0; i < kBlock; ++i) e.take(block[i]);
        blocks.push_back(e);
        bool cut = false;
        while (!next_edges.empty() && next_edges.top().first < start + kBlock) {
            const auto [edge, width] = next_edges.top();
            next_edges.pop();
            cut = cut || edge > start;  // an edge on the block's start cuts nothing
            next_edges.emplace(edge + width, width);
        }
        if (cut) {
            std::array<float, kBlock> kept;
            std::copy(block, block + kBlock, kept.begin());
            edges.emplace(blocks.size() - 1, kept);
        }
    }
};

PeakFolder::PeakFolder(std::uint64_t expected_samples) : state_(std::make_unique<State>())
{
    State& s = *state_;
    s.widths = peak_column_widths(expected_samples);
    const std::uint64_t lowest = expected_samples > kCountSlack ? expected_samples - kCountSlack : 0;
    // Columns narrower than a block read every sample (the finest columns only widen as the count grows).
    const std::vector<std::size_t> narrowest = peak_column_widths(lowest);
    s.keeps_whole = s.widths.empty() || narrowest.empty() || narrowest.front() < kBlock;
    if (s.keeps_whole) return;
    for (std::uint64_t n = lowest; n <= expected_samples + kCountSlack; ++n) {
        for (const std::size_t width : peak_column_widths(n)) s.kept.push_back(width);
    }
    std::sort(s.kept.begin(), s.kept.end());
    s.kept.erase(std::unique(s.kept.begin(), s.kept.end()), s.kept.end());
    for (const std::size_t width : s.kept) s.next_edges.emplace(width, width);
}

PeakFolder::PeakFolder(PeakFolder&&) noexcept = default;
PeakFolder& PeakFolder::operator=(PeakFolder&&) noexcept = default;
PeakFolder::~PeakFolder() = default;

void PeakFolder::add(std::span<const float> mono)
{
    State& s = *state_;
    if (s.keeps_whole) {
        s.whole.insert(s.whole.end(), mono.begin(), mono.end());
        return;
    }
    // Whole blocks are read where they lie; only a block that spans two chunks is gathered in the tail.
    std::size_t i = 0;
    while (i < mono.size() && s.count % kBlock != 0) {
        s.tail[s.count % kBlock] = mono[i++];
        if (++s.count % kBlock == 0) s.close_block(s.tail.data());
    }
    for (; i + kBlock <= mono.size(); i += kBlock, s.count += kBlock) s.close_block(mono.data() + i);
    for (; i < mono.size(); ++i, ++s.count) s.tail[s.count % kBlock] = mono[i];
}

WaveformTiles PeakFolder::finish()
{
    State s = std::move(*state_);
    *state_ = State{};
    if (s.keeps_whole) {
        const std::uint64_t n = s.whole.size();
        return WaveformTiles{peaks_for_clip(s.whole), n};
    }
    const std::size_t n = s.count;
    if (n == 0) return {};
    const std::size_t full = s.blocks.size();
    const auto sample = [&](std::size_t i) {
        const std::size_t block = i / kBlock;
        return block == full ? s.tail[i % kBlock] : s.edges.at(block)[i % kBlock];
    };
    // The whole-file layout of the count that came, when the kept edges are its columns' edges; else the
    // expected count's widths over every sample.
    std::vector<std::pair<std::size_t, std::size_t>> layouts = layouts_for(n);
    const bool same_widths = std::all_of(layouts.begin(), layouts.end(), [&](const auto& layout) {
        return std::binary_search(s.kept.begin(), s.kept.end(), layout.first);
    });
    if (!same_widths) {
        layouts.clear();
        for (const std::size_t per : s.widths) layouts.emplace_back(per, (n + per - 1) / per);
    }
    std::vector<PeakLevel> levels;
    for (const auto& [per, count] : layouts) levels.push_back(build_level(n, sample, s.blocks, per, count));
    return WaveformTiles{std::move(levels), n};
}

}  // namespace zorvi
