#pragma once
// `TransportPosition`, the markup's face of the transport bar's position (header/position_readout.hpp). The
// owner writes the playhead, the ticks per beat and the beats per bar; the bar, beat and tick, the ticks per
// bar and the readout text follow, each announced only when it changes. The playhead moves at every frame
// while the song plays, the bar and the beat far less often, so only the readout's text and tick run on.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace zorvi {

class TransportPositionQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TransportPosition)
    Q_PROPERTY(double playheadTick READ playheadTick WRITE setPlayheadTick NOTIFY playheadTickChanged)
    Q_PROPERTY(double ticksPerBeat READ ticksPerBeat WRITE setTicksPerBeat NOTIFY ticksPerBeatChanged)
    Q_PROPERTY(double beatsPerBar READ beatsPerBar WRITE setBeatsPerBar NOTIFY beatsPerBarChanged)
    Q_PROPERTY(int ticksPerBar READ ticksPerBar NOTIFY ticksPerBarChanged)
    Q_PROPERTY(int bar READ bar NOTIFY barChanged)
    Q_PROPERTY(int beat READ beat NOTIFY beatChanged)
    Q_PROPERTY(int tick READ tick NOTIFY tickChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit TransportPositionQml(QObject* parent = nullptr);

    double playheadTick() const { return playhead_tick_; }
    double ticksPerBeat() const { return ticks_per_beat_; }
    double beatsPerBar() const { return beats_per_bar_; }
    void setPlayheadTick(double tick);
    void setTicksPerBeat(double ticks);
    void setBeatsPerBar(double beats);

    int ticksPerBar() const { return ticks_per_bar_; }
    int bar() const { return bar_; }
    int beat() const { return beat_; }
    int tick() const { return tick_; }
    QString text() const { return text_; }

Q_SIGNALS:
    void playheadTickChanged();
    void ticksPerBeatChanged();
    void beatsPerBarChanged();
    void ticksPerBarChanged();
    void barChanged();
    void beatChanged();
    void tickChanged();
    void textChanged();

private:
    void update();

    double playhead_tick_ = 0;
    double ticks_per_beat_ = 960;
    double beats_per_bar_ = 4;
    std::int32_t ticks_per_bar_ = 0;
    std::int32_t bar_ = 0;
    std::int32_t beat_ = 0;
    std::int32_t tick_ = 0;
    QString text_;
};

}  // namespace zorvi
