#pragma once
// `ClipWaveformRequest`: a clip view's requests for its waveform image, raised on the `metrics`
// object's `requestWaveform` signal (the window's `TimelineMetrics`) for the renderer. A wanted
// request waits while it cannot go (`possible` false: a drag in flight, a hidden view) and goes as
// soon as it can; the wants of one event-loop turn go as one request with the values at the turn's
// end. One shared zero timer serves every request of the thread: a zoom step wants a new image for
// every shown clip, and a timer of each view's own, started and fired from the markup, cost about as
// much as the rest of the step. A request destroyed before its turn ends is simply dropped.
//
// Given its clip's `view`, the request follows the view's width (less the 2 px frame on each side) and
// goes only while the view is shown and wider than 4 px, from the view's own notices: a zoom step
// then runs no binding of the request in any clip.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class ClipWaveformRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Where requests are raised; a want waits for it, and goes once it is given.
    Q_PROPERTY(QObject* metrics READ metrics WRITE setMetrics NOTIFY metricsChanged)
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(int clipId MEMBER clip_id_)
    // The image's size; a new width is a want of its own (the clip's width changed). With a view, the
    // view's width less 4.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height MEMBER height_)
    Q_PROPERTY(double gainDb MEMBER gain_db_)
    Q_PROPERTY(double fadeInWidth MEMBER fade_in_width_)  // pixels
    Q_PROPERTY(double fadeOutWidth MEMBER fade_out_width_)
    // Whether the request may go now, as the markup sees it; with a view, also only while it is shown
    // and wider than 4 px.
    Q_PROPERTY(bool possible READ possible WRITE setPossible NOTIFY possibleChanged)
    Q_PROPERTY(bool wanted READ wanted NOTIFY wantedChanged)

public:
    explicit ClipWaveformRequest(QObject* parent = nullptr);
    ~ClipWaveformRequest() override;

    QObject* metrics() const { return metrics_; }
    void setMetrics(QObject* metrics);
    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);
    double width() const { return width_; }
    void setWidth(double width);
    bool possible() const { return possible_; }
    void setPossible(bool possible);
    bool wanted() const { return wanted_; }

    // Asks for an image with the values the request holds at the end of this turn.
    Q_INVOKABLE void want();
    // Raises the wanted request now, if it can go.
    Q_INVOKABLE void send();

Q_SIGNALS:
    void metricsChanged();
    void viewChanged();
    void widthChanged();
    void possibleChanged();
    void wantedChanged();

private:
    void queue();
    bool can_go() const;
    void follow_view_width();

    QPointer<QObject> metrics_;
    QPointer<QQuickItem> view_;
    int clip_id_ = 0;
    double width_ = 0;
    double height_ = 0;
    double gain_db_ = 0;
    double fade_in_width_ = 0;
    double fade_out_width_ = 0;
    bool possible_ = true;
    bool wanted_ = false;
    bool queued_ = false;
};

}  // namespace zorvi
