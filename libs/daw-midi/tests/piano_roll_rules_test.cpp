// The piano roll's number rules: scale membership for every scale the assistant offers, pitch snapping,
// painted notes, block drags, the wheel's steps, the velocity under the pointer and the editor's texts.
#include <daw/midi/piano_roll_rules.hpp>

#include <daw/midi/int_conversion.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace daw {
namespace {

// The pitch classes a scale holds above C.
std::vector<int> members_over_c(std::string_view scale) {
    std::vector<int> in;
    for (int p = 60; p < 72; ++p)
        if (in_scale("C", scale, p)) in.push_back(p - 60);
    return in;
}

TEST(ScaleMembership, EveryScaleTheAssistantOffers) {
    struct Case {
        std::string_view scale;
        std::vector<int> degrees;
    };
    const Case cases[] = {
        {"Maior (Jônio)", {0, 2, 4, 5, 7, 9, 11}},        {"Menor Natural (Eólio)", {0, 2, 3, 5, 7, 8, 10}},
        {"Dórico", {0, 2, 3, 5, 7, 9, 10}},               {"Frígio", {0, 1, 3, 5, 7, 8, 10}},
        {"Lídio", {0, 2, 4, 6, 7, 9, 11}},                {"Mixolídio", {0, 2, 4, 5, 7, 9, 10}},
        {"Lócrio", {0, 1, 3, 5, 6, 8, 10}},               {"Menor Harmônica", {0, 2, 3, 5, 7, 8, 11}},
        {"Menor Melódica", {0, 2, 3, 5, 7, 9, 11}},       {"Pentatônica Maior", {0, 2, 4, 7, 9}},
        {"Pentatônica Menor", {0, 3, 5, 7, 10}},          {"Escala de Blues", {0, 3, 5, 6, 7, 10}},
        {"Tons Inteiros", {0, 2, 4, 6, 8, 10}},           {"Diminuta", {0, 2, 3, 5, 6, 8, 9, 11}},
        {"Cromática", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    ASSERT_EQ(std::size(cases), kScaleNames.size());
    for (std::size_t i = 0; i < kScaleNames.size(); ++i) {
        EXPECT_EQ(cases[i].scale, kScaleNames[i]);
        EXPECT_EQ(members_over_c(cases[i].scale), cases[i].degrees) << cases[i].scale;
    }
    // Names that are not the assistant's own read as major: other case, empty.
    EXPECT_EQ(members_over_c("cromática"), members_over_c("Maior (Jônio)"));
    EXPECT_EQ(members_over_c(""), members_over_c("Maior (Jônio)"));
}

TEST(ScaleMembership, TonicsAndPitchesOutsideTheKeyboard) {
    for (std::size_t i = 0; i < kTonicNames.size(); ++i) EXPECT_EQ(tonic_pitch_class(kTonicNames[i]), static_cast<int>(i));
    EXPECT_EQ(tonic_pitch_class("Db"), 11);
    EXPECT_EQ(tonic_pitch_class("c"), 11);
    EXPECT_TRUE(in_scale("A", "Menor Natural (Eólio)", 72));   // C is the minor third of A
    EXPECT_FALSE(in_scale("A", "Menor Natural (Eólio)", 73));
    EXPECT_TRUE(in_scale("B", "Lócrio", 72));
    EXPECT_FALSE(in_scale("B", "Lócrio", 70));
    EXPECT_FALSE(in_scale("F# / Gb", "Pentatônica Maior", 71));
    EXPECT_TRUE(in_scale("C", "Maior (Jônio)", -1));          // d = 11
    EXPECT_FALSE(in_scale("C", "Pentatônica Maior", -1));
}

TEST(ScaleSnap, NearestPitchLowerFirstWithinTheRange) {
    struct Case {
        std::string_view tonic, scale;
        std::int32_t pitch, low, high, expected;
    };
    const Case cases[] = {
        {"C", "Pentatônica Maior", 61, 0, 127, 60},  // 60 and 62 are both one away: the lower wins
        {"C", "Pentatônica Maior", 65, 0, 127, 64},
        {"C", "Pentatônica Maior", 66, 0, 127, 67},  // 65 fails before 67 is tried
        {"C", "Menor Harmônica", 68, 0, 127, 68},
        {"C", "Menor Harmônica", 69, 0, 127, 68},
        {"C", "Tons Inteiros", 65, 0, 127, 64},      // a real whole-tone scale, not major (which holds 65)
        {"C", "Diminuta", 64, 0, 127, 63},
        {"C", "Maior (Jônio)", 1, 1, 127, 1},        // pulled back into the range, in the scale or not
        {"C", "Maior (Jônio)", 127, 0, 127, 127},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snap_pitch_to_scale(c.tonic, c.scale, c.pitch, c.low, c.high), c.expected) << c.scale << " " << c.pitch;
}

TEST(PaintedNotes, StartAndLengthByDivision) {
    struct Case {
        std::int32_t division;
        float length;
    };
    // Whole-note grid: one step (4 beats), where one beat rounded to no step would give 0.
    const Case cases[] = {{1, 4.0f}, {2, 2.0f}, {4, 1.0f}, {8, 1.0f}, {16, 1.0f},
                          {32, 1.0f}, {6, 4.0f / 3.0f}, {12, 1.0f}, {24, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(painted_note_length(true, c.division), c.length) << c.division;
        EXPECT_GT(painted_note_length(true, c.division), 0.0f);
    }
    EXPECT_EQ(painted_note_length(false, 16), 1.0f);
    EXPECT_EQ(painted_note_start(85.0 / 80.0, true, 16), 1.0f);
    EXPECT_EQ(painted_note_start(95.0 / 80.0, true, 16), 1.25f);
    EXPECT_EQ(painted_note_start(1.25, false, 16), 1.25f);
    EXPECT_EQ(painted_note_start(1.001, false, 16), 1.0f);     // to 1/256 beat
    EXPECT_EQ(painted_note_start(-0.4, true, 4), 0.0f);
}

TEST(BlockDrag, QuarterBeatStepsFromThePress) {
    EXPECT_EQ(dragged_note_start(30, 80, 1.0), 1.5f);  // (1 + 0.375) × 4 = 5.5 rounds away to 6
    EXPECT_EQ(dragged_note_start(-10000, 80, 1.0), 0.0f);
    EXPECT_EQ(dragged_note_start(0, 80, 2.0), 2.0f);
    EXPECT_EQ(dragged_note_length(-10000, 80, 1.0), 0.25f);
    EXPECT_EQ(dragged_note_length(41, 80, 1.0), 1.5f);
}

TEST(Wheel, StepsZoomAndClamping) {
    struct Case {
        double delta, step;
    };
    const Case cases[] = {{0, 0}, {0.0000005, 0}, {3, 30}, {-3, -30}, {-40, -100}, {12, 30}, {120, 300}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(wheel_step(c.delta), c.step) << c.delta;
    EXPECT_EQ(wheel_zoom_factor(0), 1.0);
    EXPECT_EQ(wheel_zoom_factor(0.0000005), 1.0);
    EXPECT_EQ(wheel_zoom_factor(0.5), 0.9);
    EXPECT_EQ(wheel_zoom_factor(-0.5), 1.1);
    EXPECT_EQ(static_cast<float>(80 * wheel_zoom_factor(-120)), 88.0f);
    EXPECT_EQ(static_cast<float>(80 * wheel_zoom_factor(120)), 72.0f);
    EXPECT_EQ(clamp_upper_first(500, 24, 320), 320);
    EXPECT_EQ(clamp_upper_first(-3, 0, 100), 0);
    EXPECT_EQ(clamp_upper_first(5, 0, -1), 0);  // the lower limit has the last word
    EXPECT_EQ(clamp_upper_first(std::nan(""), 0, 40), 40);
}

TEST(IntConversion, TruncatesHoldsTheLimitsAndTakesNaNAsZero) {
    struct Case {
        double x;
        std::int32_t whole;
    };
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {std::nan(""), 0},
                          {1e12, std::numeric_limits<std::int32_t>::max()},
                          {-1e12, std::numeric_limits<std::int32_t>::min()},
                          {INFINITY, std::numeric_limits<std::int32_t>::max()},
                          {-INFINITY, std::numeric_limits<std::int32_t>::min()}};
    for (const Case& c : cases) EXPECT_EQ(to_int_saturating(c.x), c.whole) << c.x;
}

TEST(Velocity, FromThePointerAlongTheTrack) {
    struct Case {
        double x;
        std::int32_t velocity;
    };
    const Case cases[] = {{0, 0}, {108, 64}, {216, 127}, {400, 127}, {-20, 0}, {1, 1}};
    for (const Case& c : cases) EXPECT_EQ(velocity_at(c.x, 216), c.velocity) << c.x;
    EXPECT_EQ(velocity_at(10, 0), 0);
}

TEST(NoteEditorTexts, StartLengthAndKey) {
    const std::pair<double, const char*> starts[] = {{0, "1.1.0"}, {4.5, "2.1.8"}, {3, "1.4.0"}, {7.25, "2.4.4"}};
    for (const auto& [s, text] : starts) EXPECT_EQ(note_start_text(s), text) << s;
    const std::pair<double, const char*> lengths[] = {{1, "1.000"}, {0.25, "0.250"}, {0.0625, "0.062"}, {0.1875, "0.188"}};
    for (const auto& [l, text] : lengths) EXPECT_EQ(note_length_text(l), text) << l;
    const std::pair<std::int32_t, const char*> keys[] = {{60, "C4"}, {0, "C-1"}, {127, "G9"}, {61, "C#4"}, {59, "B3"}};
    for (const auto& [p, text] : keys) EXPECT_EQ(key_name(p), text) << p;
}

}  // namespace
}  // namespace daw
