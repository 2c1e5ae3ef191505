/*
 * Runs a callback when a property, looked up by name at run time, signals a change.
 */
#include "window/property_watch.hpp"

#include <QMetaProperty>

#include <utility>

namespace zorvi {

PropertyWatch::PropertyWatch(QObject& source, const char* property, std::function<void()> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed))
{
    const QMetaObject* meta = source.metaObject();
    const QMetaProperty p = meta->property(meta->indexOfProperty(property));
    // An unknown name gives an invalid property, which has no notify signal, so the watch stays
    // silent.
    if (p.hasNotifySignal())
        connect(&source, p.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("fire()")));
}

}  // namespace zorvi
