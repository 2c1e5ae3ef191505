// The diagnostic lines that only appear on request: playback's "[PLAY]" and "[STOP]" lines, and the
// drag, drop-routing and recolour lines ("[ui] DRAG-END …", "[drop] OS: …", "[RECOLOR] …"), are written
// when the environment variable ZORVI_LOG is set to any valid text (the empty text, "0" and "off"
// included). The variable is read once, the first time such a line is due.
#pragma once

#include <string_view>

namespace zorvi {

bool play_log_enabled();

// One whole line (the text and a line break) on the error stream, when the switch is on.
void write_play_log(std::string_view text);

}  // namespace zorvi
