#include "playback/play_log.hpp"

#include <daw/audio/engine.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorvi {

bool play_log_enabled()
{
    // The engine applies the same rule to its own start line, looked up on its own first use.
    static const bool enabled = daw::log_value_enables(std::getenv("ZORVI_LOG"));
    return enabled;
}

void write_play_log(std::string_view text)
{
    if (!play_log_enabled()) return;
    std::string line(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);  // one write: the line is never torn
}

}  // namespace zorvi
