// Following a property of a markup object from C++: its change signal runs a callback.
#pragma once

#include <QObject>

#include <functional>

namespace zorvi {

// Runs `changed` whenever `property` of `source` changes (nothing where the property has no change
// signal); lives as long as its parent, or as its owner where it has none.
class PropertyWatch final : public QObject {
    Q_OBJECT

public:
    PropertyWatch(QObject& source, const char* property, std::function<void()> changed, QObject* parent = nullptr);

public Q_SLOTS:
    void fire() { changed_(); }

private:
    std::function<void()> changed_;
};

}  // namespace zorvi
