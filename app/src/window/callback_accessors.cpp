/*
 * Carries shell events to the main window's QML signals and puts C++ handlers on two markup
 * singletons. Both directions go through the by-name calls of callbacks.hpp, so signal names and
 * argument order here must match the markup.
 */
#include "window/callback_accessors.hpp"

#include "window/callbacks.hpp"
#include "window/window_text.hpp"

#include <daw/media/file_extension.hpp>

#include <QColor>

#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace zorvi {

QString dropped_file_name(const QString& path)
{
    // The media library's one file-stem rule, on the path as the system spells it.
    const std::optional<std::string> stem = daw::file_stem(path_bytes(path));
    return stem ? display_text(*stem) : QStringLiteral("Audio");
}

void invoke_begin_drag(QObject& main_window, const QString& path)
{
    // The count must equal the signal's and each value must convert to its parameter type, or
    // nothing is raised.
    invoke_callback(main_window, "beginDrag",
                    {dropped_file_name(path), path, QString(), QString(), QColor(0x00, 0xC8, 0x53), false});
}

void invoke_sampler_sample_dropped(QObject& main_window, const QString& path)
{
    invoke_callback(main_window, "samplerSampleDropped", {dropped_file_name(path), path});
}

void set_preview_note_handler(const SharedGlobals& globals) { set_preview_note_handler(globals, std::cout); }

void set_preview_note_handler(const SharedGlobals& globals, std::ostream& out)
{
    // Captures `out` by reference, so the stream must outlive the installed handler.
    set_callback_handler(globals.piano_roll_actions(), "previewNote", [&out](const QVariantList& args) {
        out << "[piano-roll] note preview: " << args.value(0).toInt() << '\n' << std::flush;
    });
}

void set_step_count_handler(const SharedGlobals& globals, std::function<void(int steps)> handler)
{
    QObject& state = globals.beat_sequencer_state();
    // Read once, at installation: a later change of maxStepCount needs the handler installed
    // again.
    const int max_steps = state.property("maxStepCount").toInt();
    set_callback_handler(state, "setStepCount", [max_steps, handler = std::move(handler)](const QVariantList& args) {
        const int steps = args.value(0).toInt();
        // With a maximum of 64, 1 and 64 pass while 0 and 65 are dropped; a missing argument reads
        // as 0.
        if (steps >= 1 && steps <= max_steps && handler) handler(steps);
    });
}

}  // namespace zorvi
