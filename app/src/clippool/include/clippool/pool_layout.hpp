#pragma once
// The clip pool's lists: rows 38 px high, 4 px apart. A list of n rows is n rows and n − 1 gaps high; in
// the card it shows at most the room it is given, and at least one row while it has any (it scrolls
// inside what it shows). `PoolLayout` is the markup's face of it.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

inline constexpr double kPoolRowHeight = 38;
inline constexpr double kPoolRowSpacing = 4;

double pool_list_height(int rows);
// The height a list `full` pixels high shows in `room` pixels.
double pool_shown_height(double full, double room);

class PoolLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)

public:
    explicit PoolLayout(QObject* parent = nullptr) : QObject(parent) {}

    double rowHeight() const { return kPoolRowHeight; }
    double rowSpacing() const { return kPoolRowSpacing; }
    Q_INVOKABLE double listHeight(int rows) const { return pool_list_height(rows); }
    Q_INVOKABLE double shownHeight(double full, double room) const { return pool_shown_height(full, room); }
};

}  // namespace zorvi
