#pragma once
// The main window as the application drives it: a frameless Qt Quick window titled "Zorvi Studio",
// with a QML engine of its own (so its own window singletons), the markup's `MainWindow` and one
// typed member per public property and callback. It is built hidden; the application installs its
// handlers, writes the properties and then runs it. UI thread only.
//
// Properties are read and written with get() and set(); a write replaces any binding the property
// had. Callbacks take one handler with on(), which replaces the handler before; a callback without
// a handler does nothing. The markup answers begin-drag, drag-moved, drag-ended and
// timeline-position-at itself; the application raises the first three (and the drop outcomes) for
// files that other programs drag over the window.

#include "markup/clip_at_answer.hpp"
#include "window/window_host.hpp"
#include "window/window_interface.hpp"
#include "window/window_mixer.hpp"

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace zorvi {

// A point of the timeline: a track index and a beat.
struct TrackBeat {
    int track = 0;
    float beat = 0;
};

class MainWindow : public WindowHost, public WindowMixer {
public:
    using ClipAtHandler = ClipAtAnswer::Handler;

    // Null, with the reason in `error`, when no window can be built: there is no QGuiApplication yet
    // (no windowing back end), or the markup fails to load. `prepare` may write the window's properties
    // before its parts are first built from them (see WindowHost::load); nothing else may be used then.
    // `loading` is the window's loading begun ahead (begin_window_loading), if any.
    static std::unique_ptr<MainWindow> create(QString* error = nullptr,
                                              const std::function<void(MainWindow&)>& prepare = {},
                                              std::unique_ptr<WindowLoading> loading = {});

    ~MainWindow();

    // Shows the window, runs the event loop until it ends, then hides the window; the loop's code.
    int run();

    // Hands the keyboard focus back to the window's shortcuts; the application calls it whenever the
    // window gains the focus from the window system.
    void focus_key_scope() const;

    // Does what the shortcut `action` ("undo", "redo", "copy", "duplicate", "delete", "play", "fit"; the
    // names of ShortcutKeys.js) does when its key is pressed in this window: a floating window's keys.
    void run_shortcut(const QString& action) const;

    // Raises canvas-rect-changed with the arrangement canvas as it stands. The window raises it only when
    // the canvas moves; a listener installed later asks for it once.
    void report_canvas_rect() const;

    // The track and the (unsnapped) beat under a window point, in logical pixels.
    TrackBeat timeline_position_at(float x, float y) const;
    // Whether a window point is over the track lanes the user sees (not the dock under them, nor the open
    // beat pop-up): where a dropped file may become a clip.
    bool timeline_shown_at(float x, float y) const;

    // clip-at: the clip under a point of a track lane, asked by the arrangement. The handler answers
    // with a clip id or −1; without one (or from inside the handler itself) the answer is −1.
    void on_clip_at(ClipAtHandler handler);

    // --- Transport and timeline
    WindowProperty<int> bpm{root_, "bpm"};
    WindowProperty<int> beats_per_bar{root_, "beatsPerBar"};
    WindowProperty<int> ticks_per_beat{root_, "ticksPerBeat"};
    WindowProperty<int> playhead_tick{root_, "playheadTick"};
    WindowProperty<float> playhead_seconds{root_, "playheadSeconds"};  // seconds
    WindowProperty<int> bar_count{root_, "barCount"};
    WindowReadOnlyProperty<bool> snap_enabled{root_, "snapEnabled"};
    // The status bar's sound: whether the device plays, its rate ("48 kHz") or "Sem som: " and why, its format.
    WindowProperty<bool> sound_on{root_, "soundOn"};
    WindowProperty<QString> sound_rate{root_, "soundRate"};
    WindowProperty<QString> sound_depth{root_, "soundDepth"};

    // --- Arrangement view (logical pixels; zoom 1 is 40 px per beat and 64 px per track row)
    WindowProperty<float> zoom_x{root_, "zoomX"};
    WindowProperty<float> zoom_y{root_, "zoomY"};
    WindowProperty<float> scroll_x{root_, "scrollX"};
    WindowProperty<float> scroll_y{root_, "scrollY"};
    WindowReadOnlyProperty<float> lanes_left{root_, "lanesLeft"};
    WindowReadOnlyProperty<float> lanes_top{root_, "lanesTop"};
    WindowReadOnlyProperty<float> max_scroll_x{root_, "maxScrollX"};  // never below 0
    WindowReadOnlyProperty<float> max_scroll_y{root_, "maxScrollY"};

    // --- Clips and tracks
    WindowModelProperty clips{
        root_,
        "clips"};  // rows: name, image, start, color, fadeIn, fadeOut, gainDb, id, length, track, isMidi, selected
    WindowModelProperty track_names{root_, "trackNames"};
    WindowModelProperty track_colors{root_, "trackColors"};
    WindowModelProperty track_kinds{root_, "trackKinds"};      // int track kind per track
    WindowProperty<int> selected_clip{root_, "selectedClip"};  // −1: none

    // --- Panels and theme
    WindowProperty<int> active_panel{root_, "activePanel"};  // 0 mixer, 1 sampler, 2 piano roll, 3 assistant
    WindowProperty<bool> panel_open{root_, "panelOpen"};
    WindowModelProperty detached_panels{root_, "detachedPanels"};  // three flags: mixer, sampler, piano roll
    WindowProperty<int> theme_index{root_, "themeIndex"};          // follows the window's Theme until first written
    // The open floating windows in this window's coordinates: { x, y, width, height, kind } each.
    WindowModelProperty floating_covers{root_, "floatingCovers"};
    // The last file that could not be used, in one line ("<name> não decodificou: <why>"); "" for none.
    WindowProperty<QString> file_notice{root_, "fileNotice"};
    // Where the bottom dock's panels stand (shown or not) and where the body begins under the header and its
    // transport, in the window's logical pixels: where a panel taken out of the window opens.
    WindowReadOnlyProperty<QRectF> panel_area{root_, "panelArea"};
    WindowReadOnlyProperty<float> body_top{root_, "bodyTop"};

    // --- Mixer: the lists and events of WindowMixer

    // --- Sampler
    WindowProperty<QString> sampler_sample_name{root_, "samplerSampleName"};
    WindowProperty<bool> sampler_has_sample{root_, "samplerHasSample"};
    WindowProperty<QString> sampler_sample_path{root_, "samplerSamplePath"};
    WindowProperty<QString> sampler_sample_detail{root_, "samplerSampleDetail"};
    WindowProperty<int> selected_beat_row{root_, "selectedBeatRow"};

    // --- Explorer
    WindowReadOnlyProperty<QString> explorer_search_text{root_, "explorerSearchText"};
    WindowProperty<QString> explorer_path{root_, "explorerPath"};
    WindowProperty<bool> explorer_can_go_up{root_, "explorerCanGoUp"};
    WindowModelProperty explorer_entries{root_, "explorerEntries"};
    WindowModelProperty explorer_history{root_, "explorerHistory"};
    WindowProperty<int> explorer_history_index{root_, "explorerHistoryIndex"};
    WindowProperty<QString> explorer_message{root_, "explorerMessage"};  // what the last request met; "" for nothing

    // --- Clips and edits
    WindowCallback<void(int clip_id)> recolor_clip{root_, "recolorClip"};
    WindowCallback<void(int clip_id)> copy_clip{root_, "copyClip"};
    WindowCallback<void(int clip_id)> delete_clip{root_, "deleteClip"};
    WindowCallback<void(int clip_id)> duplicate_clip{root_, "duplicateClip"};
    WindowCallback<void(int clip_id, float fade_in, float fade_out)> clip_fades_changed{root_, "clipFadesChanged"};
    WindowCallback<void(int clip_id, float gain_db)> clip_gain_changed{root_, "clipGainChanged"};
    WindowCallback<void(int clip_id)> glue_clip{root_, "glueClip"};
    WindowCallback<void(int clip_id, int track, float start)> clip_moved{root_, "clipMoved"};
    WindowCallback<void(float beat, int track)> paste_clip{root_, "pasteClip"};
    WindowCallback<void(int clip_id, QString name)> rename_clip{root_, "renameClip"};
    WindowCallback<void(int clip_id, int mode, float length, float start)> clip_resized{root_, "clipResized"};
    WindowCallback<void(int clip_id, float beat)> split_clip{root_, "splitClip"};
    WindowCallback<void(float start_beat, int track, float length)> add_midi_clip{root_, "addMidiClip"};
    WindowCallback<void(float x0, float x1, int track0, int track1)> select_clips_in_rect{root_, "selectClipsInRect"};
    WindowCallback<void()> delete_selected_clips{root_, "deleteSelectedClips"};
    WindowCallback<void(int clip_id)> open_piano_roll{root_, "openPianoRoll"};
    WindowCallback<void()> undo{root_, "undo"};
    WindowCallback<void()> redo{root_, "redo"};

    // --- Tracks
    WindowCallback<void(QString kind_code)> add_track{root_, "addTrack"};
    WindowCallback<void(int track_index, int color)> recolor_track{root_, "recolorTrack"};

    // --- Drag and drop (positions in the window's logical pixels)
    WindowCallback<void(QString name, QString path, QString caption, QString detail, QColor color, bool from_pool)>
        begin_drag{root_, "beginDrag"};
    WindowCallback<void(float x, float y)> drag_moved{root_, "dragMoved"};
    WindowCallback<void()> drag_ended{root_, "dragEnded"};
    // The clip a drag from the clip pool carries, −1 for any other drag; read while timeline-drop runs.
    WindowReadOnlyProperty<int> drag_clip_id{root_, "dragClipId"};
    // Beats of the clip a dragged file would make, 0 until its decode tells: the drag card is that long.
    WindowProperty<float> drag_length{root_, "dragLength"};
    WindowReadOnlyProperty<bool> drag_active{root_, "dragActive"};
    WindowCallback<void(QString name, int track, float beat, bool from_pool, QString path)> timeline_drop{
        root_, "timelineDrop"};
    WindowCallback<void(QString name, QString path)> sampler_sample_dropped{root_, "samplerSampleDropped"};
    WindowCallback<void(QString name, int track, QString path)> beat_sample_dropped{root_, "beatSampleDropped"};
    WindowCallback<void(QString text)> debug_message{root_, "debugMessage"};

    // --- Transport
    WindowCallback<void(bool playing)> play_toggled{root_, "playToggled"};
    WindowCallback<void(bool playing)> beat_play_toggled{root_, "beatPlayToggled"};
    WindowCallback<void(float beat)> seek{root_, "seek"};
    WindowCallback<void(float bpm)> tempo_changed{root_, "tempoChanged"};
    WindowCallback<void(bool on)> loop_toggled{root_, "loopToggled"};
    WindowCallback<void(float start_beat, float end_beat)> loop_region_changed{root_, "loopRegionChanged"};
    WindowCallback<void(bool on)> metronome_toggled{root_, "metronomeToggled"};
    // In the markup these two are ...Edited: the body holds properties named metronomeSound and
    // metronomeVolume, whose change signals take the ...Changed names.
    WindowCallback<void(int sound)> metronome_sound_changed{root_, "metronomeSoundEdited"};
    WindowCallback<void(float volume)> metronome_volume_changed{root_, "metronomeVolumeEdited"};

    // --- Explorer
    WindowCallback<void(QString path)> open_folder{root_, "openFolder"};
    WindowCallback<void(QString path)> open_path{root_, "openPath"};
    WindowCallback<void()> show_computer{root_, "showComputer"};
    WindowCallback<void()> folder_up{root_, "folderUp"};
    WindowCallback<void(int index)> explorer_go_to_history{root_, "explorerGoToHistory"};
    WindowCallback<void(QString text)> explorer_search_changed{root_, "explorerSearchChanged"};
    WindowCallback<void(QString path)> explorer_file_chosen{root_, "explorerFileChosen"};  // clicked or dragged

    // --- Sampler and panels
    WindowCallback<void(int row)> load_sample{root_, "loadSample"};     // the beat row the sample is for
    WindowCallback<void(int kind)> detach_panel{root_, "detachPanel"};  // 0 mixer, 1 sampler, 2 piano roll

    // --- Window and view
    WindowCallback<void(int index)> theme_selected{root_, "themeSelected"};
    WindowCallback<void()> minimize_window{root_, "minimizeWindow"};
    WindowCallback<void()> close_app{root_, "closeApp"};
    WindowCallback<void()> start_window_drag{root_, "startWindowDrag"};
    WindowCallback<void(float dx, float dy)> window_drag_moved{root_, "windowDragMoved"};
    WindowCallback<void()> window_drag_ended{root_, "windowDragEnded"};
    WindowCallback<void(int tool)> tool_changed{root_, "toolChanged"};
    WindowCallback<void(float x, float y, float w, float h)> canvas_rect_changed{root_, "canvasRectChanged"};
    WindowCallback<void(int clip_id, float zoom_x, float scroll_x, float scroll_y, float view_width)> fit_timeline{
        root_, "fitTimeline"};
    WindowCallback<void(float dx, float dy, float x, bool ctrl, bool shift, bool alt, float y)> timeline_wheel{
        root_, "timelineWheel"};

private:
    MainWindow();

    std::unique_ptr<ClipAtAnswer> clip_at_answer_;
};

}  // namespace zorvi
