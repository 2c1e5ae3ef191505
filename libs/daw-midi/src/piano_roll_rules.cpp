/*
 * Holds the piano roll's arithmetic: which pitches belong to a scale, which cell lies under the
 * pointer, and how drags, wheel turns and velocities become numbers and texts. A paint move enters
 * at painted_cells, which samples it and sends every sample through painted_cell; that turns
 * pixels into a pitch and a start beat, using snap_pitch_to_scale and painted_note_start. The
 * functions keep no state between calls, so the caller hands in the grid, the origin of a drag and
 * the last painted cell each time.
 */
#include <daw/midi/piano_roll_rules.hpp>

#include <daw/midi/int_conversion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace daw {
namespace {

struct NamedScale {
    std::string_view name;
    std::uint16_t degrees;
};

// Packs semitones above the tonic into a bit mask: {0, 2, 4} sets bits 0, 2 and 4, giving 21.
// Degrees must stay within 0 to 15 to fit the 16 bits.
constexpr std::uint16_t set_of(std::initializer_list<int> degrees)
{
    std::uint16_t bits = 0;
    for (int d : degrees) bits = static_cast<std::uint16_t>(bits | (1u << d));
    return bits;
}

constexpr std::uint16_t kMajor = set_of({0, 2, 4, 5, 7, 9, 11});

// Whole-tone and diminished have sets of their own: read as major they would dim the wrong keys
// and snap painted notes onto pitches the chosen scale does not have.
constexpr std::array<NamedScale, 15> kScales = {{
    {"Maior (Jônio)", kMajor},
    {"Menor Natural (Eólio)", set_of({0, 2, 3, 5, 7, 8, 10})},
    {"Dórico", set_of({0, 2, 3, 5, 7, 9, 10})},
    {"Frígio", set_of({0, 1, 3, 5, 7, 8, 10})},
    {"Lídio", set_of({0, 2, 4, 6, 7, 9, 11})},
    {"Mixolídio", set_of({0, 2, 4, 5, 7, 9, 10})},
    {"Lócrio", set_of({0, 1, 3, 5, 6, 8, 10})},
    {"Menor Harmônica", set_of({0, 2, 3, 5, 7, 8, 11})},
    {"Menor Melódica", set_of({0, 2, 3, 5, 7, 9, 11})},
    {"Pentatônica Maior", set_of({0, 2, 4, 7, 9})},
    {"Pentatônica Menor", set_of({0, 3, 5, 7, 10})},
    {"Escala de Blues", set_of({0, 3, 5, 6, 7, 10})},
    {"Tons Inteiros", set_of({0, 2, 4, 6, 8, 10})},
    {"Diminuta", set_of({0, 2, 3, 5, 6, 8, 9, 11})},
    {"Cromática", 0x0FFF},
}};

// The sets stand in the offered names' order, so a name offered is always its own scale.
constexpr bool scales_follow_the_names()
{
    // Checked first, so the shared index below stays inside both arrays.
    if (kScales.size() != kScaleNames.size()) return false;
    for (std::size_t i = 0; i < kScales.size(); ++i)
        if (kScales[i].name != kScaleNames[i]) return false;
    return true;
}
static_assert(scales_follow_the_names());

// Rounds halves away from zero, as every snap of the piano roll does.
double round_away(double v) { return std::round(v); }

}  // namespace

// The position in kTonicNames is the pitch class, so reordering that table changes the result. A
// name not in it, such as "Db", reads as 11.
std::int32_t tonic_pitch_class(std::string_view tonic)
{
    for (std::size_t i = 0; i < kTonicNames.size(); ++i)
        if (kTonicNames[i] == tonic) return static_cast<std::int32_t>(i);
    return 11;
}

std::uint16_t scale_degree_set(std::string_view scale)
{
    for (const NamedScale& s : kScales)
        if (s.name == scale) return s.degrees;
    return kMajor;
}

bool in_scale(std::string_view tonic, std::string_view scale, std::int64_t pitch)
{
    // The remainder of a negative number is negative in C++, hence the second step: pitch -1 over
    // tonic 0 gives -1, then 11, a valid bit index.
    const std::int64_t d = ((pitch - tonic_pitch_class(tonic)) % 12 + 12) % 12;
    return (scale_degree_set(scale) >> d) & 1u;
}

// Searches outwards one semitone at a time, testing below before above, so 61 in C major
// pentatonic becomes 60 and not 62. The range is applied last and outranks the scale: in C major
// with low 1, pitch 1 snaps to 0 and comes back as 1.
std::int32_t snap_pitch_to_scale(std::string_view tonic, std::string_view scale, std::int32_t pitch, std::int32_t low,
                                 std::int32_t high)
{
    std::int32_t chosen = pitch;
    if (!in_scale(tonic, scale, pitch)) {
        chosen = pitch + 6;
        for (std::int32_t distance = 1; distance <= 6; ++distance) {
            if (in_scale(tonic, scale, static_cast<std::int64_t>(pitch) - distance)) {
                chosen = pitch - distance;
                break;
            }
            // Six up is the same pitch class as six down, which has just failed, so the upward
            // test ends at five.
            if (distance < 6 && in_scale(tonic, scale, static_cast<std::int64_t>(pitch) + distance)) {
                chosen = pitch + distance;
                break;
            }
        }
    }
    return std::max(low, std::min(high, chosen));
}

float painted_note_start(double beat, bool snap, std::int32_t division)
{
    double b = static_cast<float>(beat);
    if (snap && division > 0) {
        // A division counts steps in four beats: 16 gives steps of 0.25 beat, and beat 1.1875 is
        // 4.75 steps, rounded to 5, so 1.25.
        const double g = 4.0 / division;
        b = round_away(b / g) * g;
    } else {
        b = round_away(b * 256.0) * 0.00390625;
    }
    return static_cast<float>(std::max(b, 0.0));
}

// Rounds one beat to whole grid steps. Division 6 has steps of 2/3 beat; one beat is 1.5 steps,
// rounded to 2, so the note lasts 4/3 beats.
float painted_note_length(bool snap, std::int32_t division)
{
    if (!snap || division <= 0) return 1.0f;
    const double g = 4.0 / division;
    const double r = round_away(1.0 / g) * g;
    // At a whole-note grid one beat rounds to no step at all: a note of no length would be invisible
    // and silent, so it gets one step, as quantising gives a length that rounds to nothing.
    return static_cast<float>(r < g * 0.25 ? g : r);
}

PaintedCell painted_cell(double x, double y, const PaintGrid& grid)
{
    // Rows count downwards from the highest note: with 20-pixel rows and no scroll, y 30 is row 1,
    // one semitone below the top.
    const double row = std::floor((y + grid.scroll_y) / grid.row_height);
    std::int32_t pitch = std::clamp(to_int_saturating(static_cast<double>(grid.highest_note) - row), grid.lowest_note,
                                    grid.highest_note);
    if (grid.snap_to_scale)
        pitch = snap_pitch_to_scale(grid.tonic, grid.scale, pitch, grid.lowest_note, grid.highest_note);
    return {pitch, painted_note_start((x + grid.scroll_x) / grid.beat_width, grid.snap, grid.division)};
}

// Samples the move at most a pixel apart along its longer axis, up to a million samples, and drops
// a sample equal to the cell before it. Passing the previous call's final cell as last keeps that
// cell from being painted twice; a cell the move returns to later is reported again.
std::vector<PaintedCell> painted_cells(double x0, double y0, double x1, double y1, const PaintGrid& grid,
                                       PaintedCell last)
{
    std::vector<PaintedCell> cells;
    // Written as negated comparisons so that NaN sizes are turned away along with zero and
    // negative ones.
    if (!(grid.beat_width > 0) || !(grid.row_height > 0)) return cells;
    const double reach = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    // A move across the whole content is some thousands of pixels; one that is not a number paints its end.
    const int steps = std::isfinite(reach) ? static_cast<int>(std::min(std::ceil(reach), 1.0e6)) : 0;
    // Sample 0 is skipped because it is the point the move started from; a move without length
    // still tests its single point.
    for (int i = steps > 0 ? 1 : 0; i <= steps; ++i) {
        const double t = steps > 0 ? static_cast<double>(i) / steps : 1.0;
        const PaintedCell cell = painted_cell(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, grid);
        if (cell == last) continue;
        cells.push_back(cell);
        last = cell;
    }
    return cells;
}

// Rounds the resulting position, not the distance moved, so a note that began off the grid lands
// on a quarter beat. dx must be measured from the moment origin_start was taken.
float dragged_note_start(double dx, double beat_width, double origin_start)
{
    const double n = round_away((dx / beat_width + origin_start) * 4.0);
    return static_cast<float>(std::max(n * 0.25, 0.0));
}

float dragged_note_length(double dx, double beat_width, double origin_length)
{
    const double n = round_away((dx / beat_width + origin_length) * 4.0);
    return static_cast<float>(std::max(n * 0.25, 0.25));
}

double wheel_step(double delta)
{
    if (std::fabs(delta) < 0.000001) return 0.0;
    // Small turns count as 12, so the least step is 30; a delta of -40 gives -100.
    const double step = 2.5 * std::max(std::fabs(delta), 12.0);
    return delta > 0 ? step : -step;
}

double clamp_upper_first(double v, double low, double high)
{
    if (std::isnan(v)) return high;
    // The lower limit is applied last and wins when the limits cross: 5 held to 0 and -1 gives 0.
    return std::max(low, std::min(high, v));
}

// Only the sign counts, not the size. The factors are not inverses: 80 shrinks to 72 and grows
// back to 79.2.
double wheel_zoom_factor(double delta_y)
{
    if (std::fabs(delta_y) < 0.000001) return 1.0;
    return delta_y > 0 ? 0.9 : 1.1;
}

std::int32_t velocity_at(double x, double width)
{
    if (!(width > 0)) return 0;
    const double held = std::clamp(std::isnan(x) ? 0.0 : x, 0.0, width);
    // Halfway along the track is 63.5, which rounds up to 64.
    return std::clamp(to_int_saturating(round_away(held / width * 127.0)), 0, 127);
}

std::string note_start_text(double start)
{
    // Floor keeps the remainder from going negative, where fmod would keep the sign: -0.5 over 4
    // gives 3.5.
    const auto mod = [](double a, double b) { return a - b * std::floor(a / b); };
    const std::int32_t bar = to_int_saturating(std::floor(start * 0.25) + 1);
    const std::int32_t beat = to_int_saturating(std::floor(mod(start, 4.0)) + 1);
    // Counts sixteenths of a beat from 0, while bars and beats count from 1: 4.5 reads "2.1.8".
    const std::int32_t sub = to_int_saturating(round_away(mod(start, 1.0) * 16.0));
    return std::to_string(bar) + "." + std::to_string(beat) + "." + std::to_string(sub);
}

std::string note_length_text(double length)
{
    // printf rounds from the exact binary value, an exact tie to the even digit, always with a point.
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", length);
    return text;
}

std::string key_name(std::int32_t pitch)
{
    static constexpr std::array<std::string_view, 12> kNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                "F#", "G",  "G#", "A",  "A#", "B"};
    // Flooring keeps negative pitches in the right octave: -1 gives octave -2 and pitch class 11,
    // "B-2".
    const std::int64_t octave = static_cast<std::int64_t>(std::floor(pitch / 12.0)) - 1;
    const std::int64_t pitch_class = std::clamp<std::int64_t>(pitch - 12 * (octave + 1), 0, 11);
    return std::string(kNames[static_cast<std::size_t>(pitch_class)]) + std::to_string(octave);
}

}  // namespace daw
