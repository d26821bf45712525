#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The festive pull-to-refresh as a phase machine: how far the content is
// pulled past its top, whether that arms a reload (84 px), and the band of
// sky that holds the content down (76 px) while the reload runs.
// FestiveRefreshIndicator.qml feeds it the content's scroll positions and
// runs the reload and the band's 260 ms animation.
class FestiveRefreshState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double pull READ pull NOTIFY pullChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY phaseChanged)
    // The band's controller, 0 to 1 (linear: the band eases out itself).
    Q_PROPERTY(double hold READ hold WRITE setHold NOTIFY holdChanged)
    Q_PROPERTY(double held READ held NOTIFY holdChanged)
    // The height of sky on show: the pull plus the band.
    Q_PROPERTY(double gap READ gap NOTIFY gapChanged)
    Q_PROPERTY(QString label READ label NOTIFY phaseChanged)
    Q_PROPERTY(bool labelShown READ isLabelShown NOTIFY gapChanged)
    Q_PROPERTY(double labelOpacity READ labelOpacity NOTIFY gapChanged)
    // Whether the kites move: while sky shows or a reload runs.
    Q_PROPERTY(bool skyMoving READ isSkyMoving NOTIFY skyMovingChanged)
public:
    enum Phase { Idle, Pulling, Armed, Refreshing };
    Q_ENUM(Phase)

    static constexpr double Trigger = 84;
    static constexpr double BandHeight = 76;

    explicit FestiveRefreshState(QObject *parent = nullptr) : QObject(parent) { }

    double pull() const { return m_pull; }
    Phase phase() const { return m_phase; }
    bool isRefreshing() const { return m_phase == Refreshing; }
    double hold() const { return m_hold; }
    void setHold(double hold);
    double held() const;
    double gap() const { return m_pull + held(); }
    QString label() const;
    bool isLabelShown() const { return gap() >= 40; }
    double labelOpacity() const;
    bool isSkyMoving() const { return gap() > 0.5 || isRefreshing(); }

    // A scroll position of the content: pull is how far it is past its top,
    // dragging whether a finger moves it (else a fling, a bounce back or the
    // end of a scroll). True when a reload should start now: the content
    // was let go while armed.
    Q_INVOKABLE bool scrolled(double pull, bool dragging);

    // The reload's steps: it starts; the band takes over the pull it starts
    // from; the band closes (towards 0 from wherever it is); it has ended.
    Q_INVOKABLE void beginRefresh();
    Q_INVOKABLE void holdFromPull();
    Q_INVOKABLE void closeBand();
    Q_INVOKABLE void endRefresh();

Q_SIGNALS:
    void pullChanged();
    void phaseChanged();
    void holdChanged();
    void gapChanged();
    void skyMovingChanged();
    // Entering the armed phase (where a phone would give a click).
    void armed();

private:
    void setPull(double pull);
    void setPhase(Phase phase);
    // Runs a change and announces what it moved.
    template <typename Change> void changeSky(Change change);

    double m_pull = 0;
    Phase m_phase = Idle;
    double m_hold = 0;
    double m_holdFrom = 0;
};

// The stars of the dark sky in a gap of sky so high on an area so wide: those
// at least 8 px above the sky's bottom. None in the light theme.
QList<QPointF> festiveSkyStars(double width, double gap, bool dark);

// Where the sky's kites are. The main kite rises with the pull and sways;
// while a reload runs two more fade in with the band.
struct FestiveSkyKite {
    QPointF position; // the lower tip
    double rotation = 0;
    double scale = 0;
    double tailPhase = 0;
    double opacity = 1;
};
struct FestiveSkyPose {
    FestiveSkyKite main;
    // The main kite's string: a quadratic curve from it over this to the
    // sky's bottom centre.
    QPointF stringControl;
    QPointF stringEnd;
    QList<FestiveSkyKite> companions; // blue, then yellow
};
// loop: the kites' phase over 2.8 s; hold: the band's controller.
FestiveSkyPose festiveSkyPose(double width, double gap, double pull, bool refreshing, double loop, double hold);

} // namespace tessaron
