#include "arrangement/clip_waveform_request.hpp"

#include <QMetaMethod>
#include <QTimer>
#include <QVector>

#include <cmath>
#include <utility>

namespace zorvi {

namespace {

// The requests waiting for the end of this turn, and the one timer that sends them.
struct TurnQueue {
    QVector<QPointer<ClipWaveformRequest>> waiting;
    QTimer timer;

    TurnQueue()
    {
        timer.setSingleShot(true);
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const QVector<QPointer<ClipWaveformRequest>> due = std::exchange(waiting, {});
            for (const QPointer<ClipWaveformRequest>& request : due) {
                if (request) request->send();
            }
        });
    }

    void add(ClipWaveformRequest* request)
    {
        waiting.append(request);
        if (!timer.isActive()) timer.start();
    }
};

// The metrics' `requestWaveform`, found once per kind of metrics object: finding it by name at each
// send would be most of a send's cost, and a zoom step sends one request per shown clip.
QMetaMethod request_method(const QObject& metrics)
{
    static const QMetaObject* known = nullptr;
    static QMetaMethod method;
    if (metrics.metaObject() != known) {
        known = metrics.metaObject();
        method = known->method(
            known->indexOfMethod("requestWaveform(int,double,double,double,double,double,double,double)"));
    }
    return method;
}

TurnQueue& turn_queue()
{
    static TurnQueue* const queue = new TurnQueue;  // kept for the whole run, like the event loop it serves
    return *queue;
}

}  // namespace

ClipWaveformRequest::ClipWaveformRequest(QObject* parent) : QObject(parent) {}

ClipWaveformRequest::~ClipWaveformRequest() = default;

void ClipWaveformRequest::setMetrics(QObject* metrics)
{
    if (metrics == metrics_) return;
    metrics_ = metrics;
    Q_EMIT metricsChanged();
    queue();
}

void ClipWaveformRequest::setView(QQuickItem* view)
{
    if (view == view_) return;
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = view;
    if (view) {
        connect(view, &QQuickItem::widthChanged, this, &ClipWaveformRequest::follow_view_width);
        connect(view, &QQuickItem::visibleChanged, this, &ClipWaveformRequest::queue);
        follow_view_width();
    }
    Q_EMIT viewChanged();
    queue();
}

// A width the view takes is a want of its own, and a view that grows past 4 px may let one go.
void ClipWaveformRequest::follow_view_width()
{
    setWidth(view_->width() - 4);
    queue();
}

bool ClipWaveformRequest::can_go() const
{
    return possible_ && metrics_ && (!view_ || (view_->width() > 4 && view_->isVisible()));
}

void ClipWaveformRequest::setWidth(double width)
{
    if (width == width_) return;
    width_ = width;
    Q_EMIT widthChanged();
    want();
}

void ClipWaveformRequest::setPossible(bool possible)
{
    if (possible == possible_) return;
    possible_ = possible;
    Q_EMIT possibleChanged();
    queue();
}

void ClipWaveformRequest::want()
{
    if (!wanted_) {
        wanted_ = true;
        Q_EMIT wantedChanged();
    }
    queue();
}

void ClipWaveformRequest::queue()
{
    if (!wanted_ || !can_go() || queued_) return;
    queued_ = true;
    turn_queue().add(this);
}

void ClipWaveformRequest::send()
{
    queued_ = false;
    if (!wanted_ || !can_go()) return;
    wanted_ = false;
    Q_EMIT wantedChanged();
    request_method(*metrics_).invoke(metrics_, Qt::DirectConnection, Q_ARG(int, clip_id_), Q_ARG(double, width_),
                                     Q_ARG(double, 0.0), Q_ARG(double, 0.0), Q_ARG(double, height_),
                                     Q_ARG(double, std::pow(10.0, gain_db_ / 20)), Q_ARG(double, fade_in_width_),
                                     Q_ARG(double, fade_out_width_));
}

}  // namespace zorvi
