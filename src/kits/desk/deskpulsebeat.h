#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace tessaron {

class DeskPulseClock;

// The beat of a pulsing mark (the live dot). Every active beat of the
// application steps together on one clock, so marks shown at once redraw
// their window once a step instead of once a step each; the clock runs only
// while some beat is active, and starts again from the first step.
class DeskPulseBeat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // 0 to 1 in Steps steps over one cycle; 0 while not active.
    Q_PROPERTY(qreal phase READ phase NOTIFY stepped)
    // The steps since the shared clock started, for marks whose cycle is
    // longer than the beat's; 0 while not active.
    Q_PROPERTY(int count READ count NOTIFY stepped)
public:
    // Four steps over the 1400-ms cycle: each step redraws the window, and
    // the software renderer walks the whole scene for it; a live page's
    // ticks draw frames of their own between the steps.
    static constexpr int Steps = 4;
    static constexpr std::chrono::milliseconds StepInterval {350};

    explicit DeskPulseBeat(QObject *parent = nullptr);
    ~DeskPulseBeat() override;

    bool active() const { return m_clock != nullptr; }
    void setActive(bool active);
    qreal phase() const;
    int count() const;

    // How many beats are active now (a clock runs while one is).
    static int activeBeats();

Q_SIGNALS:
    void activeChanged();
    // The shared clock stepped, or the beat started or stopped.
    void stepped();

private:
    std::shared_ptr<DeskPulseClock> m_clock;
    QMetaObject::Connection m_step;
};

} // namespace tessaron
