// Windowed-sinc resampling with a table of weights per phase.
//
// The direct formula evaluates two sines per tap, which dominates loading long files. For rational rate pairs
// the centres t = i × c fall on few distinct fractional positions, so the taps' weights repeat. The cache below
// keys each output's weights by the exact bits of frac(t) and its tap range relative to floor(t), and is only
// used where j − t and k − frac(t) are both exact in double precision (t ≥ 2 (h + 1)): there the cached weights
// are bit for bit the ones the direct formula would compute, and so is every output value. Away from the edges,
// four outputs in a row are computed in the lanes of one vector, each lane with the scalar code's operations in
// the scalar code's order, so its values are the same.

#include <daw/audio/resample.hpp>

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <vector>

namespace daw {
namespace {

double sinc(double v)
{
    if (std::abs(v) < 1e-12) return 1.0;
    const double x = std::numbers::pi * v;
    return std::sin(x) / x;
}

float normalised(double sum, double weights)
{
    return std::abs(weights) > 1e-12 ? static_cast<float>(sum / weights) : 0.0f;
}

std::size_t output_length(std::size_t n, double ratio)
{
    const double m = std::ceil(static_cast<double>(n) / ratio);
    if (!(m > 0.0)) return 0;
    if (m >= static_cast<double>(std::numeric_limits<std::size_t>::max()))
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(m);
}

// Part of the input: values[k] is input value first + k; `last` is the index of the whole input's last value,
// where the edge value repeats. Each value is widened to double where it is read, which is exact, so the sums
// are those of a widened copy without the copy.
struct InputWindow {
    const float* values;
    std::int64_t first;
    std::int64_t last;

    double at(std::int64_t j) const
    {
        return static_cast<double>(values[std::clamp<std::int64_t>(j, 0, last) - first]);
    }
};

// One output value by the direct formula; used near the start, where the cache's exactness argument fails.
float direct_value(const InputWindow& x, double t, double lo, double hi, double g)
{
    double sum = 0.0;
    double weights = 0.0;
    for (auto j = static_cast<std::int64_t>(lo); j <= static_cast<std::int64_t>(hi); ++j) {
        const double w = lanczos4_weight((static_cast<double>(j) - t) * g);
        weights += w;
        sum += w * x.at(j);
    }
    return normalised(sum, weights);
}

struct PhaseEntry {
    std::uint64_t frac_bits = 0;
    std::int64_t k_lo = 0;
    std::int64_t k_hi = -1;  // empty until filled
    double weight_sum = 0.0;
};

// One output's taps: weights w[0 … taps − 1] for the source values from j_lo on. Left unset where it is
// declared (the caller fills every field it reads): set to zero, four of them per group of outputs were a
// seventh of the conversion's time.
struct OutputTaps {
    const double* w;
    const PhaseEntry* entry;
    std::uint64_t frac_bits;
    std::int64_t j_lo;
    std::int64_t k_lo;
    std::int64_t taps;
    double weight_sum;
};

class PhaseCache {
public:
    PhaseCache(std::uint32_t a, std::uint32_t b, std::size_t max_taps) : taps_(max_taps)
    {
        const std::uint32_t d = std::gcd(a, b);
        step_ = (a / d) % (b / d);
        period_ = b / d;
        // One entry per phase where the ratio repeats within the table (48000 → 44100: 147 phases); otherwise
        // entries found by the fraction's bits, the table bounded to a few megabytes however wide the kernel is.
        const std::size_t slots =
            std::clamp<std::size_t>((std::size_t{1} << 22) / std::max<std::size_t>(taps_, 1), 16, 4096);
        by_phase_ = period_ <= slots;
        slots_ = by_phase_ ? period_ : std::bit_floor(slots);
        entries_.resize(slots_);
        weights_.resize(slots_ * taps_);
    }

    // The phase class of output i: i × a mod b, in lowest terms.
    std::uint32_t phase_of(std::size_t i) const
    {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(i % period_) * step_) % period_);
    }

    // The phase class of the output after one with `phase`: i × a mod b, counted incrementally.
    std::uint32_t next(std::uint32_t phase) const
    {
        return phase + step_ >= period_ ? phase + step_ - period_ : phase + step_;
    }

    // Fills in the weights for this fractional position and tap range, computed once per slot and reused while
    // they match exactly.
    void lookup(double frac, std::uint32_t phase, double g, OutputTaps& out)
    {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(frac);
        const std::int64_t k_hi = out.k_lo + out.taps - 1;
        const std::size_t slot =
            by_phase_ ? phase : static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & (slots_ - 1);
        PhaseEntry& e = entries_[slot];
        double* w = &weights_[slot * taps_];
        if (e.frac_bits != bits || e.k_lo != out.k_lo || e.k_hi != k_hi) {
            double sum = 0.0;
            for (std::int64_t k = out.k_lo; k <= k_hi; ++k) {
                w[k - out.k_lo] = lanczos4_weight((static_cast<double>(k) - frac) * g);
                sum += w[k - out.k_lo];
            }
            e = PhaseEntry{bits, out.k_lo, k_hi, sum};
        }
        out.w = w;
        out.entry = &e;
        out.frac_bits = bits;
        out.weight_sum = e.weight_sum;
    }

    // Whether the entry an output looked up still holds its weights (a later lookup may have taken the slot).
    static bool still_holds(const OutputTaps& o)
    {
        return o.entry->frac_bits == o.frac_bits && o.entry->k_lo == o.k_lo && o.entry->k_hi == o.k_lo + o.taps - 1;
    }

private:
    std::size_t taps_;
    std::size_t slots_ = 0;
    bool by_phase_ = false;
    std::uint32_t step_ = 0;
    std::uint32_t period_ = 1;
    std::vector<PhaseEntry> entries_;
    std::vector<double> weights_;
};

// Weights of four outputs in a row, tap by tap, for the interior where one vector holds the four sums. Group G
// serves outputs i with i mod (4 × groups) in 4G … 4G + 3, which is a whole number of periods of the ratio, so
// each lane keeps one phase; like the cache, a lane is keyed by its fraction and tap range and refilled when
// they differ. There are at least two groups, so two groups in a row never share weights.
class LaneTable {
public:
    static constexpr std::size_t kWidth = 4;

    // For a ratio a / b in lowest terms, whose phases repeat every b outputs.
    LaneTable(std::uint32_t a, std::uint32_t b, std::size_t max_taps)
        : a_(a),
          b_(b),
          groups_(std::max<std::size_t>(b / std::gcd<std::size_t>(b, kWidth), 2)),
          taps_(max_taps),
          keys_(groups_),
          weights_(groups_ * taps_ * kWidth)
    {
    }

    std::size_t outputs() const { return groups_ * kWidth; }

    // The table of the last ratio this thread converted, kept for the next call: a file is converted in many
    // calls of a few tens of thousands of outputs each, and every weight filled costs two sines.
    static LaneTable& for_ratio(std::uint32_t a, std::uint32_t b, std::size_t max_taps)
    {
        thread_local std::optional<LaneTable> table;
        const std::uint32_t d = std::gcd(a, b);
        if (!table || table->a_ != a / d || table->b_ != b / d) table.emplace(a / d, b / d, max_taps);
        return *table;
    }

    struct Keys {
        alignas(32) double frac[kWidth] = {-1.0, -1.0, -1.0, -1.0};  // never a fraction: empty
        alignas(32) double k_lo[kWidth] = {};
        alignas(32) double taps[kWidth] = {};
        alignas(32) double weight_sum[kWidth] = {};
        bool sums_usable = false;  // every lane's sum is wide enough to divide by
    };

    Keys& keys(std::size_t group) { return keys_[group]; }
    const double* weights(std::size_t group) const { return &weights_[group * taps_ * kWidth]; }

    // Refills one lane as the cache does: the same weights, summed in the same order.
    void fill(std::size_t group, std::size_t lane, double frac, std::int64_t k_lo, std::int64_t taps, double g)
    {
        Keys& key = keys_[group];
        double* w = &weights_[group * taps_ * kWidth];
        double sum = 0.0;
        for (std::int64_t k = 0; k < taps; ++k) {
            const double v = lanczos4_weight((static_cast<double>(k_lo + k) - frac) * g);
            w[static_cast<std::size_t>(k) * kWidth + lane] = v;
            sum += v;
        }
        key.frac[lane] = frac;
        key.k_lo[lane] = static_cast<double>(k_lo);
        key.taps[lane] = static_cast<double>(taps);
        key.weight_sum[lane] = sum;
        key.sums_usable = std::all_of(std::begin(key.weight_sum), std::end(key.weight_sum),
                                      [](double v) { return std::abs(v) > 1e-12; });
    }

private:
    std::uint32_t a_;
    std::uint32_t b_;
    std::size_t groups_;
    std::size_t taps_;
    std::vector<Keys> keys_;
    std::vector<double> weights_;
};

// What the interior's outputs need of the conversion.
struct Interior {
    const float* values;  // values[k] is input value first + k
    std::int64_t first;
    std::int64_t end;  // one past the window's last value
    double c;
    double g;
    double h;
    std::int64_t max_taps;
};

// One group of four outputs ready for its taps.
struct Lanes {
    const float* src;          // the first lane's first tap
    const double* w;           // the weights, tap by tap, four lanes each
    const double* weight_sum;  // four
    __m256i pick;              // each lane's offset from the first lane's first tap
    __m256d lane_taps;         // each lane's tap count
    std::int64_t taps;         // the fewest of them
    std::int64_t most;         // the most
};

// The tap ranges and weights of outputs i … i + 3 (group `group` of the table): the centres, the ranges and the
// keys are the scalar code's, lane by lane. False where the four cannot go by lanes: a lane reaching past the
// window or past the eight inputs one gather spans, or a weight sum too small to divide by.
__attribute__((target("avx2"), always_inline)) inline bool plan_lanes(const Interior& in, LaneTable& table,
                                                                      std::size_t i, std::size_t group, Lanes& lanes)
{
    const __m256d c = _mm256_set1_pd(in.c);
    const __m256d h = _mm256_set1_pd(in.h);
    // Centres i × c; the interior's centres are positive, so truncation is floor.
    const __m256d t =
        _mm256_mul_pd(_mm256_add_pd(_mm256_set1_pd(static_cast<double>(i)), _mm256_setr_pd(0.0, 1.0, 2.0, 3.0)), c);
    const __m256d whole = _mm256_round_pd(t, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m256d frac = _mm256_sub_pd(t, whole);
    const __m256d j_lo = _mm256_round_pd(_mm256_sub_pd(t, h), _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC);
    const __m256d j_hi = _mm256_round_pd(_mm256_add_pd(t, h), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    const __m256d taps = _mm256_add_pd(_mm256_sub_pd(j_hi, j_lo), _mm256_set1_pd(1.0));
    const __m256d k_lo = _mm256_sub_pd(j_lo, whole);

    LaneTable::Keys& key = table.keys(group);
    const __m256d same = _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(frac, _mm256_load_pd(key.frac), _CMP_EQ_OQ),
                                                     _mm256_cmp_pd(k_lo, _mm256_load_pd(key.k_lo), _CMP_EQ_OQ)),
                                       _mm256_cmp_pd(taps, _mm256_load_pd(key.taps), _CMP_EQ_OQ));
    if (const int stale = _mm256_movemask_pd(same) ^ 0xF; stale != 0) {
        alignas(32) double f[4], k[4], n[4];
        _mm256_store_pd(f, frac);
        _mm256_store_pd(k, k_lo);
        _mm256_store_pd(n, taps);
        for (std::size_t q = 0; q < LaneTable::kWidth; ++q) {
            if ((stale >> q & 1) == 0) continue;
            const auto lane_taps = static_cast<std::int64_t>(n[q]);
            if (lane_taps > in.max_taps) return false;
            table.fill(group, q, f[q], static_cast<std::int64_t>(k[q]), lane_taps, in.g);
        }
    }
    alignas(32) double starts[4];
    _mm256_store_pd(starts, j_lo);
    const auto j0 = static_cast<std::int64_t>(starts[0]);
    lanes.taps = static_cast<std::int64_t>(std::min({key.taps[0], key.taps[1], key.taps[2], key.taps[3]}));
    lanes.most = static_cast<std::int64_t>(std::max({key.taps[0], key.taps[1], key.taps[2], key.taps[3]}));
    lanes.lane_taps = taps;
    if (starts[3] - starts[0] > 7.0 || j0 + lanes.most + 7 > in.end || !key.sums_usable) return false;
    lanes.pick = _mm256_zextsi128_si256(_mm256_cvttpd_epi32(_mm256_sub_pd(j_lo, _mm256_set1_pd(starts[0]))));
    lanes.src = in.values + (j0 - in.first);
    lanes.w = table.weights(group);
    lanes.weight_sum = key.weight_sum;
    return true;
}

// Tap k of each lane, widened: the eight inputs from the first lane's tap k on hold every lane's.
__attribute__((target("avx2"), always_inline)) inline __m256d tap_values(const Lanes& lanes, std::int64_t k)
{
    const __m256 span = _mm256_permutevar8x32_ps(_mm256_loadu_ps(lanes.src + k), lanes.pick);
    return _mm256_cvtps_pd(_mm256_castps256_ps128(span));
}

__attribute__((target("avx2"), always_inline)) inline void store_lanes(const Lanes& lanes, __m256d sum, float* out)
{
    _mm_storeu_ps(out, _mm256_cvtpd_ps(_mm256_div_pd(sum, _mm256_load_pd(lanes.weight_sum))));
}

// Outputs i, i + 1, … (i a multiple of four, every output inside the interior) four at a time, one vector lane
// each, and two such groups side by side where their tap counts agree, so that one group's adds need not wait
// for the other's: each lane adds its taps in the scalar code's order, so the values are the same. Stops at the
// first four that cannot go by lanes and returns where it stopped.
__attribute__((target("avx2"))) std::size_t interior_by_lanes(const Interior& in, LaneTable& table, std::size_t i,
                                                              std::size_t end, float* out)
{
    const std::size_t groups = table.outputs() / LaneTable::kWidth;
    std::size_t group = (i % table.outputs()) / LaneTable::kWidth;
    const auto next = [groups](std::size_t g) { return g + 1 == groups ? 0 : g + 1; };
    while (i + LaneTable::kWidth <= end) {
        Lanes a;
        if (!plan_lanes(in, table, i, group, a)) return i;
        Lanes b;
        if (a.taps == a.most && i + 2 * LaneTable::kWidth <= end &&
            plan_lanes(in, table, i + LaneTable::kWidth, next(group), b) && b.taps == a.taps && b.most == a.most) {
            __m256d sum_a = _mm256_setzero_pd();
            __m256d sum_b = _mm256_setzero_pd();
            for (std::int64_t k = 0; k < a.taps; ++k) {
                sum_a = _mm256_add_pd(sum_a, _mm256_mul_pd(_mm256_loadu_pd(a.w + k * 4), tap_values(a, k)));
                sum_b = _mm256_add_pd(sum_b, _mm256_mul_pd(_mm256_loadu_pd(b.w + k * 4), tap_values(b, k)));
            }
            store_lanes(a, sum_a, out);
            store_lanes(b, sum_b, out + LaneTable::kWidth);
            i += 2 * LaneTable::kWidth;
            out += 2 * LaneTable::kWidth;
            group = next(next(group));
            continue;
        }
        __m256d sum = _mm256_setzero_pd();
        for (std::int64_t k = 0; k < a.taps; ++k)
            sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_loadu_pd(a.w + k * 4), tap_values(a, k)));
        // Lanes with more taps go on alone; the others keep their sums as they are.
        for (std::int64_t k = a.taps; k < a.most; ++k) {
            const __m256d more = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_loadu_pd(a.w + k * 4), tap_values(a, k)));
            sum = _mm256_blendv_pd(sum, more,
                                   _mm256_cmp_pd(_mm256_set1_pd(static_cast<double>(k)), a.lane_taps, _CMP_LT_OQ));
        }
        store_lanes(a, sum, out);
        i += LaneTable::kWidth;
        out += LaneTable::kWidth;
        group = next(group);
    }
    return i;
}

// Ratios that repeat within this many outputs go by lanes; the table is then at most a few hundred kilobytes.
constexpr std::uint32_t kMostLanePeriod = 4096;

bool has_avx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace

double lanczos4_weight(double u)
{
    if (std::abs(u) >= 4.0) return 0.0;
    return sinc(u) * sinc(u / 4.0);
}

std::size_t resampled_length(std::size_t n, std::uint32_t a, std::uint32_t b)
{
    if (n == 0) return 0;
    if (a == 0 || b == 0 || a == b) return n;
    return output_length(n, static_cast<double>(a) / static_cast<double>(b));
}

std::vector<float> resample_sinc(std::span<const float> x, std::uint32_t a, std::uint32_t b)
{
    const std::size_t n = x.size();
    if (n == 0) return {};
    if (a == 0 || b == 0 || a == b) return {x.begin(), x.end()};
    std::vector<float> out(resampled_length(n, a, b));
    resample_sinc_range(x, a, b, 0, out);
    return out;
}

void resample_sinc_range(std::span<const float> x, std::uint32_t a, std::uint32_t b, std::size_t first,
                         std::span<float> out_range)
{
    resample_sinc_window(x, 0, x.size(), a, b, first, out_range);
}

InputReach resample_reach(std::uint32_t a, std::uint32_t b, std::size_t first, std::size_t count)
{
    if (count == 0) return {0, -1};
    if (a == 0 || b == 0 || a == b)
        return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(first + count) - 1};
    const double c = static_cast<double>(a) / static_cast<double>(b);
    const double h = 4.0 / std::min(static_cast<double>(b) / static_cast<double>(a), 1.0);
    // The bounds the formula's sums run over, for the first output and the last (the centres grow with i).
    const double t0 = static_cast<double>(first) * c;
    const double t1 = static_cast<double>(first + count - 1) * c;
    return {static_cast<std::int64_t>(std::ceil(t0 - h)), static_cast<std::int64_t>(std::floor(t1 + h))};
}

std::size_t resample_outputs_within(std::size_t n, std::uint32_t a, std::uint32_t b)
{
    if (n == 0) return 0;
    if (a == 0 || b == 0 || a == b) return n;
    const double c = static_cast<double>(a) / static_cast<double>(b);
    const double h = 4.0 / std::min(static_cast<double>(b) / static_cast<double>(a), 1.0);
    const auto last = static_cast<std::int64_t>(n) - 1;
    const auto reaches = [&](std::size_t i) { return resample_reach(a, b, i, 1).hi; };
    // An estimate from the formula's bound, then stepped to the exact count.
    const double guess = (static_cast<double>(last) - h) / c;
    std::size_t count = guess > 0.0 ? static_cast<std::size_t>(guess) : 0;
    while (count > 0 && reaches(count - 1) > last) --count;
    while (reaches(count) <= last) ++count;
    return count;
}

void resample_sinc_window(std::span<const float> window, std::size_t window_first, std::size_t input_size,
                          std::uint32_t a, std::uint32_t b, std::size_t first, std::span<float> out_range)
{
    const std::size_t n = input_size;
    if (n == 0 || out_range.empty()) return;
    if (a == 0 || b == 0 || a == b) {
        const std::size_t from = first - window_first;
        std::copy(window.begin() + static_cast<std::ptrdiff_t>(from),
                  window.begin() + static_cast<std::ptrdiff_t>(from + out_range.size()), out_range.begin());
        return;
    }
    const InputWindow x{window.data(), static_cast<std::int64_t>(window_first), static_cast<std::int64_t>(n) - 1};

    const double c = static_cast<double>(a) / static_cast<double>(b);
    const double g = std::min(static_cast<double>(b) / static_cast<double>(a), 1.0);
    const double h = 4.0 / g;
    // Output indices stay absolute (their centres are i × c), so a range computes the very values the whole
    // conversion gives at those indices.
    const std::size_t m = first + out_range.size();
    float* const out = out_range.data();  // out[k] holds output first + k

    // Below `exact_from` the differences j − t may round; above `exact_until` the tap offsets no longer fit.
    const double exact_from = 2.0 * (h + 1.0);
    const double exact_until = 0x1p40;
    const auto max_taps = static_cast<std::int64_t>(2.0 * h) + 3;
    PhaseCache cache(a, b, static_cast<std::size_t>(max_taps));
    const auto last = static_cast<std::int64_t>(n) - 1;

    // The cached taps of output i; false where only the direct formula is exact.
    auto prepare = [&](std::size_t i, std::uint32_t phase, OutputTaps& o) {
        const double t = static_cast<double>(i) * c;
        if (t < exact_from || t >= exact_until) return false;
        // Here t − h > 0, so truncation is floor and ceil is one step from it; libm's floor and ceil are calls on
        // baseline x86-64 and cost more than the taps.
        const double down = t - h;
        const auto down_whole = static_cast<std::int64_t>(down);
        o.j_lo = down_whole + (static_cast<double>(down_whole) != down ? 1 : 0);
        o.taps = static_cast<std::int64_t>(t + h) - o.j_lo + 1;
        if (o.taps > max_taps) return false;
        const auto whole = static_cast<std::int64_t>(t);
        o.k_lo = o.j_lo - whole;
        cache.lookup(t - static_cast<double>(whole), phase, g, o);
        return true;
    };
    auto single = [&](std::size_t i, std::uint32_t phase) {
        OutputTaps o;
        if (!prepare(i, phase, o)) {
            const double t = static_cast<double>(i) * c;
            return direct_value(x, t, std::ceil(t - h), std::floor(t + h), g);
        }
        double sum = 0.0;
        for (std::int64_t k = 0; k < o.taps; ++k) sum += o.w[k] * x.at(o.j_lo + k);
        return normalised(sum, o.weight_sum);
    };

    // Four outputs at a time where they share a tap count away from the edges: four independent sums, each still
    // added in its own tap order, so the adds of one no longer wait for another's.
    constexpr std::size_t kLanes = 4;
    auto general = [&](std::size_t i, std::size_t end) {
        std::uint32_t phase = cache.phase_of(i);
        while (i < end) {
            std::array<OutputTaps, kLanes> lane;
            std::array<std::uint32_t, kLanes> phases;
            bool together = i + kLanes <= end;
            for (std::size_t q = 0; together && q < kLanes; ++q) {
                phases[q] = q == 0 ? phase : cache.next(phases[q - 1]);
                together = prepare(i + q, phases[q], lane[q]) && lane[q].taps == lane[0].taps && lane[q].j_lo >= 0 &&
                           lane[q].j_lo + lane[q].taps - 1 <= last;
            }
            for (std::size_t q = 0; together && q < kLanes; ++q) together = PhaseCache::still_holds(lane[q]);
            if (!together) {
                out[i - first] = single(i, phase);
                ++i;
                phase = cache.next(phase);
                continue;
            }
            const float* s0 = x.values + (lane[0].j_lo - x.first);
            const float* s1 = x.values + (lane[1].j_lo - x.first);
            const float* s2 = x.values + (lane[2].j_lo - x.first);
            const float* s3 = x.values + (lane[3].j_lo - x.first);
            double sum0 = 0.0, sum1 = 0.0, sum2 = 0.0, sum3 = 0.0;
            for (std::int64_t k = 0; k < lane[0].taps; ++k) {
                sum0 += lane[0].w[k] * static_cast<double>(s0[k]);
                sum1 += lane[1].w[k] * static_cast<double>(s1[k]);
                sum2 += lane[2].w[k] * static_cast<double>(s2[k]);
                sum3 += lane[3].w[k] * static_cast<double>(s3[k]);
            }
            out[i - first] = normalised(sum0, lane[0].weight_sum);
            out[i - first + 1] = normalised(sum1, lane[1].weight_sum);
            out[i - first + 2] = normalised(sum2, lane[2].weight_sum);
            out[i - first + 3] = normalised(sum3, lane[3].weight_sum);
            i += kLanes;
            phase = cache.next(phases[kLanes - 1]);
        }
    };

    // The interior, between the start where the cache is not exact and the end where the taps reach past the
    // input, goes by vector lanes where the processor has them, the ratio repeats within a small table and four
    // outputs in a row start within a span of eight inputs. Its bounds hold from one output on (or up to one),
    // as the centres never decrease with i.
    const std::uint32_t period = b / std::gcd(a, b);
    if (!has_avx2() || period > kMostLanePeriod || c > 2.0) {
        general(first, m);
        return;
    }
    const auto centre = [&](std::size_t i) { return static_cast<double>(i) * c; };
    const auto first_from = [&](std::size_t lo, std::size_t hi, auto&& holds) {  // holds is false, then true
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (holds(mid)) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return lo;
    };
    const std::size_t exact = first_from(first, m, [&](std::size_t i) { return centre(i) >= exact_from; });
    const std::size_t begin = std::min(m, (exact + LaneTable::kWidth - 1) / LaneTable::kWidth * LaneTable::kWidth);
    const std::size_t end = std::max(begin, first_from(begin, m, [&](std::size_t i) {
                                         const double t = centre(i);
                                         return t >= exact_until || static_cast<std::int64_t>(t + h) > last;
                                     }));
    general(first, begin);
    LaneTable& table = LaneTable::for_ratio(a, b, static_cast<std::size_t>(max_taps));
    const Interior interior{x.values, x.first, x.first + static_cast<std::int64_t>(window.size()), c, g, h, max_taps};
    std::size_t i = begin;
    while (i < end) {
        i = interior_by_lanes(interior, table, i, end, out + (i - first));
        // Four the lanes cannot take, or the last few.
        const std::size_t upto = std::min(end, i + LaneTable::kWidth);
        general(i, upto);
        i = upto;
    }
    general(end, m);
}

}  // namespace daw
