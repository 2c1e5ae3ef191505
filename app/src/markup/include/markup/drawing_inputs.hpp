#pragma once
// `DrawingInputs<Drawing>`: what every item that draws itself from its inputs (the bar grid, the knobs' rings,
// the track meters, the piano roll's note drawings) does when the markup sets one of them. A value equal to the
// one held changes nothing: no repaint, no signal, so a binding that evaluates again to the same value costs no
// frame and wakes no other binding. Any other value is stored, the drawing is asked to follow and the property's
// signal is emitted once, after the drawing has taken the value in.
//
// The drawing is a Qt Quick item first (`class Drawing : public QQuickPaintedItem, public
// DrawingInputs<Drawing>`), so that the markup's tools see it as the Qt item it is; it declares its properties
// and signals itself.

#include <QObject>

namespace zorvi {

template <typename Drawing>
class DrawingInputs {
public:
    virtual ~DrawingInputs() = default;

protected:
    // The setter of an input: `notify` is the signal of the drawing's property.
    template <typename T>
    void set_input(T& field, const T& value, void (Drawing::*notify)())
    {
        if (field == value) return;
        field = value;
        input_changed();
        Q_EMIT(static_cast<Drawing*>(this)->*notify)();
    }

    // What a changed input asks of the drawing: by default the whole item painted again at the next frame.
    virtual void input_changed() { static_cast<Drawing*>(this)->update(); }
};

}  // namespace zorvi
