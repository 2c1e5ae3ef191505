// Every item that draws itself from its inputs keeps the setters' rule of DrawingInputs, property by property:
// a new value is read back and signalled once, the same value again is not signalled.
#include "markup/bar_grid.hpp"
#include "markup/knob_ring.hpp"
#include "markup/track_meter.hpp"
#include "pianoroll/note_blocks_item.hpp"
#include "pianoroll/velocity_bars_item.hpp"

#include "support/qt_app.hpp"

#include <QColor>
#include <QMetaProperty>
#include <QQuickPaintedItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace zorvi {
namespace {

struct Drawing {
    const char* name;
    std::function<std::unique_ptr<QQuickItem>()> make;
};

template <typename Item>
Drawing drawing(const char* name)
{
    return {name, [] { return std::make_unique<Item>(); }};
}

// A value of the property's type other than `now`, or none for a type the walk does not vary.
std::optional<QVariant> other_than(const QMetaProperty& property, const QVariant& now)
{
    if (property.isEnumType()) {
        const QMetaEnum e = property.enumerator();
        return QVariant(e.value(now.toInt() == e.value(0) ? 1 : 0));
    }
    switch (property.metaType().id()) {
    case QMetaType::Double: return QVariant(now.toDouble() + 1.5);
    case QMetaType::Int: return QVariant(now.toInt() + 1);
    case QMetaType::Bool: return QVariant(!now.toBool());
    case QMetaType::QColor:
        return QVariant(now.value<QColor>() == QColor(Qt::red) ? QColor(Qt::blue) : QColor(Qt::red));
    default: return std::nullopt;
    }
}

TEST(DrawingInputs, EveryInputIsSignalledOnceWhenItChangesAndNotAtAll)
{
    test::qt_app();
    const Drawing drawings[] = {drawing<BarGridItem>("BarGrid"), drawing<KnobRingItem>("KnobRing"),
                                drawing<TrackMeterItem>("TrackMeter"), drawing<NoteBlocksItem>("NoteBlocks"),
                                drawing<VelocityBarsItem>("VelocityBars")};
    for (const Drawing& d : drawings) {
        const std::unique_ptr<QQuickItem> item = d.make();
        const QMetaObject* meta = item->metaObject();
        // The drawing's own properties: those past the Qt item it is.
        const int first = (qobject_cast<QQuickPaintedItem*>(item.get()) ? QQuickPaintedItem::staticMetaObject
                                                                        : QQuickItem::staticMetaObject)
                              .propertyCount();
        int walked = 0;
        for (int i = first; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isWritable() || !property.hasNotifySignal()) continue;
            const std::optional<QVariant> value = other_than(property, property.read(item.get()));
            if (!value) continue;
            ++walked;
            SCOPED_TRACE(std::string(d.name) + "." + property.name());
            QSignalSpy notified(item.get(), property.notifySignal());
            ASSERT_TRUE(property.write(item.get(), *value));
            QVariant back = property.read(item.get());
            back.convert(value->metaType());
            EXPECT_EQ(back, *value);
            EXPECT_EQ(notified.count(), 1) << "a new value";
            ASSERT_TRUE(property.write(item.get(), *value));
            EXPECT_EQ(notified.count(), 1) << "the same value again";
        }
        EXPECT_GT(walked, 2) << d.name;
    }
}

}  // namespace
}  // namespace zorvi
