/*
 * Turns the audio engine's state into the short texts of a sound readout and keeps them current.
 * sound_status picks one of three results: no engine, output lost, or running with its rate and
 * format. SoundStatusWatch shows the first result while it is being constructed, then its timer
 * builds a fresh one on each tick and calls show_ again only when the two differ.
 */
#include "playback/sound_status.hpp"

#include <daw/core/text.hpp>

#include <chrono>
#include <utility>

namespace zorvi {

std::string sound_off_reason(const daw::EngineError& error)
{
    switch (error.kind) {
    case daw::EngineError::Kind::NoDevice: return "sem dispositivo";
    case daw::EngineError::Kind::UnsupportedConfig: return "formato não suportado";
    case daw::EngineError::Kind::BuildStream:
    case daw::EngineError::Kind::PlayStream: return "dispositivo recusou";
    }
    // Reached by a kind that none of the cases above names.
    return "sem dispositivo";
}

std::string sample_rate_text(std::uint32_t hz)
{
    // One decimal only where the rate has one: 48000 reads "48 kHz", 44100 "44.1 kHz".
    const std::uint32_t tenths = (hz + 50) / 100;
    // Adding 50 before the division rounds to the nearest tenth of a kHz: 22050 gives 221 tenths,
    // so "22.1 kHz".
    const std::string whole = std::to_string(tenths / 10);
    if (tenths % 10 == 0) return daw::joined({whole, " kHz"});
    return daw::joined({whole, ".", std::to_string(tenths % 10), " kHz"});
}

std::string sample_format_text(daw::SampleFormat format)
{
    switch (format) {
    case daw::SampleFormat::F32: return "32-bit float";
    case daw::SampleFormat::F64: return "64-bit float";
    case daw::SampleFormat::I32: return "32-bit";
    case daw::SampleFormat::I24: return "24-bit";
    case daw::SampleFormat::I16:
    case daw::SampleFormat::U16: return "16-bit";
    case daw::SampleFormat::I8:
    case daw::SampleFormat::U8: return "8-bit";
    }
    return {};
}

SoundStatus sound_status(const daw::Engine* engine, const daw::EngineError& error)
{
    // The null test must come first, as the lines below dereference the engine.
    if (!engine) return {false, "Sem som: " + sound_off_reason(error), {}};
    if (daw::engine_output_state(*engine).lost) return {false, "Sem som: saída perdida", {}};
    return {true, sample_rate_text(engine->sample_rate), sample_format_text(engine->format)};
}

SoundStatusWatch::SoundStatusWatch(const daw::Engine* engine, daw::EngineError error, Show show,
                                   const MainTimerFactory& make_timer)
    : engine_(engine), error_(std::move(error)), show_(std::move(show)), shown_(sound_status(engine_, error_))
{
    show_(shown_);
    if (!engine_) return;
    timer_ = make_timer();
    // The callback holds a plain this, so the watch must neither move nor die while the timer can
    // still fire.
    timer_->start(std::chrono::milliseconds(250), true, [this] { look(); });
}

void SoundStatusWatch::look()
{
    SoundStatus now = sound_status(engine_, error_);
    if (now == shown_) return;
    shown_ = std::move(now);
    show_(shown_);
}

}  // namespace zorvi
