#pragma once
// `Later`: a call put off until the current event is over. `schedule()` asks for one `triggered()`
// once control returns to the event loop; asked again before then it is still one. The markup's way to
// do a thing once for many changes in one event (a resize that moves many values, several edits of a
// text in one pass).

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class LaterQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Later)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    explicit LaterQml(QObject* parent = nullptr) : QObject(parent) {}

    bool pending() const { return pending_; }
    Q_INVOKABLE void schedule();

Q_SIGNALS:
    void triggered();
    void pendingChanged();

private:
    void run();

    bool pending_ = false;
};

}  // namespace zorvi
