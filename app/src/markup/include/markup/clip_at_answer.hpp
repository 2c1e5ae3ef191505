#pragma once
// `ClipAtAnswer`: the application's answer to clip-at, which the arrangement's markup asks through
// `clipAtHandler.clipAt(track, x, scroll, pxPerBeat)`: the clip under a point of a track lane, or −1.
// The handler leaves its slot while it runs, so a question asked from inside it gets no clip; without a
// handler no point has a clip.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace zorvi {

class ClipAtAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application installs its answer")

public:
    using Handler = std::function<int(float track, float x, float scroll, float px_per_beat)>;

    explicit ClipAtAnswer(QObject* parent = nullptr) : QObject(parent) {}

    Handler handler;

    Q_INVOKABLE int clipAt(double track, double x, double scroll, double pxPerBeat);
};

}  // namespace zorvi
