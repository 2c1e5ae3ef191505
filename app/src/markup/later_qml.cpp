#include "markup/later_qml.hpp"

#include <QMetaObject>

namespace zorvi {

void LaterQml::schedule()
{
    if (pending_) return;
    pending_ = true;
    Q_EMIT pendingChanged();
    // Queued on this object: posted behind the events already waiting, and dropped with the object.
    QMetaObject::invokeMethod(this, &LaterQml::run, Qt::QueuedConnection);
}

void LaterQml::run()
{
    pending_ = false;
    Q_EMIT pendingChanged();
    Q_EMIT triggered();
}

}  // namespace zorvi
