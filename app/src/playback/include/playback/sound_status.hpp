// What the window says of the sound: the device's rate and sample format while the engine plays, and that the
// sound is off, with the reason in a word, when there is no device or the output is lost. The engine is the one
// owner of "is there sound"; this reads it and nothing else.
#pragma once

#include "base/main_timer.hpp"

#include <daw/audio/engine.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zorvi {

struct SoundStatus {
    bool on = false;
    std::string rate;   // "48 kHz", "44.1 kHz"; without sound "Sem som: " and the reason
    std::string depth;  // "32-bit float", "24-bit"; empty without sound
    bool operator==(const SoundStatus&) const = default;
};

// The reason, in a word, that an engine could not start.
std::string sound_off_reason(const daw::EngineError& error);

// The status of a running engine (its output may be lost meanwhile), or of none that failed with `error`.
SoundStatus sound_status(const daw::Engine* engine, const daw::EngineError& error);

std::string sample_rate_text(std::uint32_t hz);
std::string sample_format_text(daw::SampleFormat format);

// Shows the status at once, then looks at the engine's output every quarter second and shows the status again
// whenever it has changed (lost, back). Without an engine the status never changes and no timer runs.
class SoundStatusWatch {
public:
    using Show = std::function<void(const SoundStatus&)>;
    SoundStatusWatch(const daw::Engine* engine, daw::EngineError error, Show show, const MainTimerFactory& make_timer);
    SoundStatusWatch(const SoundStatusWatch&) = delete;
    SoundStatusWatch& operator=(const SoundStatusWatch&) = delete;

    const SoundStatus& shown() const { return shown_; }

private:
    void look();

    const daw::Engine* engine_;
    daw::EngineError error_;
    Show show_;
    SoundStatus shown_;
    std::unique_ptr<MainTimer> timer_;
};

}  // namespace zorvi
