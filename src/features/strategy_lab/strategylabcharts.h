#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace tessaron {

// The lab's small pictures. Each painter draws in the item's logical pixels;
// `unit` is the length of one design unit there, so strokes and dots scale
// with the window like the rest of the page.

// A half dial: the track over the top, the value's arc from the left, a needle.
struct GaugeSpec {
    double value = 0; // percent
    QColor accent, track, surface;
    double unit = 1;
};
void paintGauge(QPainter &painter, QSizeF size, const GaugeSpec &spec);
// The share of the dial the value fills: value / 100 within 0..1.
double gaugeFraction(double value);

// A ring: the stocks' share in one colour from 12 o'clock, cash in the other.
struct DonutSpec {
    double fraction = 0; // 0..1
    QColor stocks, cash;
    double unit = 1;
};
void paintDonut(QPainter &painter, QSizeF size, const DonutSpec &spec);

// A line over a fixed 0..100 scale, its area filled, a guide at 50.
struct TrendSpec {
    QList<double> values; // oldest first
    QColor line, guide;
    double unit = 1;
};
void paintTrend(QPainter &painter, QSizeF size, const TrendSpec &spec);

// A rounded track filled from the left to a fraction of the width.
struct BarSpec {
    double fraction = 0;
    QColor bar, track;
};
void paintBar(QPainter &painter, QSizeF size, const BarSpec &spec);

// Stop, price and target along one bar: the risk and the reward segments.
struct LadderSpec {
    double stop = 0, price = 0, target = 0;
    QColor track, risk, reward, rim, marker;
    double unit = 1;
};
void paintLadder(QPainter &painter, QSizeF size, const LadderSpec &spec);
// Where a value sits across the width, from the lowest of the three to the highest.
double ladderPosition(const LadderSpec &spec, double value, double width);

// A trend line and a dot lifted above it by the distance from it.
struct ProximitySpec {
    double distance = 0; // percent, either sign
    double maximum = 5; // percent at which the dot is highest
    QColor line, marker;
    double unit = 1;
};
void paintProximity(QPainter &painter, QSizeF size, const ProximitySpec &spec);

// The three-step urgency of a deadline, as a theme role: "loss" (2 days or
// less), "amber" (3 or 4), "gain" (more than 4).
QString deadlineTone(qint64 daysLeft);
// How calm a yearly swing is: 1 at the calm end, 0 at the wild end.
double calmnessOf(double swingPct, double calmPct, double wildPct);
// "gain" from 0.66, "amber" from 0.33, else "loss".
QString calmnessTone(double calmness);

// QML: StrategyCharts.deadlineTone(days), .calmness(swing, calm, wild), .calmnessTone(c)
class StrategyCharts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString deadlineTone(int daysLeft) const { return tessaron::deadlineTone(daysLeft); }
    Q_INVOKABLE double calmness(double swingPct, double calmPct, double wildPct) const
    {
        return calmnessOf(swingPct, calmPct, wildPct);
    }
    Q_INVOKABLE QString calmnessTone(double calmness) const { return tessaron::calmnessTone(calmness); }
    Q_INVOKABLE double gaugeFraction(double value) const { return tessaron::gaugeFraction(value); }
};

// QML: StrategyGaugePainter { value; accent; track; surface; unit }
class StrategyGaugePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY changed)
    Q_PROPERTY(QColor track MEMBER m_track NOTIFY changed)
    Q_PROPERTY(QColor surface MEMBER m_surface NOTIFY changed)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY changed)
public:
    explicit StrategyGaugePainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
signals:
    void changed();

private:
    double m_value = 0;
    QColor m_accent, m_track, m_surface;
    double m_unit = 1;
};

// QML: StrategyDonutPainter { fraction; stocks; cash; unit }
class StrategyDonutPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction MEMBER m_fraction NOTIFY changed)
    Q_PROPERTY(QColor stocks MEMBER m_stocks NOTIFY changed)
    Q_PROPERTY(QColor cash MEMBER m_cash NOTIFY changed)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY changed)
public:
    explicit StrategyDonutPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
signals:
    void changed();

private:
    double m_fraction = 0;
    QColor m_stocks, m_cash;
    double m_unit = 1;
};

// QML: StrategyTrendPainter { values: [..]; line; guide; unit }
class StrategyTrendPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values MEMBER m_values NOTIFY changed)
    Q_PROPERTY(QColor line MEMBER m_line NOTIFY changed)
    Q_PROPERTY(QColor guide MEMBER m_guide NOTIFY changed)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY changed)
public:
    explicit StrategyTrendPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
signals:
    void changed();

private:
    QList<double> m_values;
    QColor m_line, m_guide;
    double m_unit = 1;
};

// QML: StrategyBarPainter { fraction; bar; track }
class StrategyBarPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction MEMBER m_fraction NOTIFY changed)
    Q_PROPERTY(QColor bar MEMBER m_bar NOTIFY changed)
    Q_PROPERTY(QColor track MEMBER m_track NOTIFY changed)
public:
    explicit StrategyBarPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
signals:
    void changed();

private:
    double m_fraction = 0;
    QColor m_bar, m_track;
};

// QML: StrategyLadderPainter { stop; price; target; track; risk; reward; rim; marker; unit }
class StrategyLadderPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double stop MEMBER m_stop NOTIFY changed)
    Q_PROPERTY(double price MEMBER m_price NOTIFY changed)
    Q_PROPERTY(double target MEMBER m_target NOTIFY changed)
    Q_PROPERTY(QColor track MEMBER m_track NOTIFY changed)
    Q_PROPERTY(QColor risk MEMBER m_risk NOTIFY changed)
    Q_PROPERTY(QColor reward MEMBER m_reward NOTIFY changed)
    Q_PROPERTY(QColor rim MEMBER m_rim NOTIFY changed)
    Q_PROPERTY(QColor marker MEMBER m_marker NOTIFY changed)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY changed)
public:
    explicit StrategyLadderPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
signals:
    void changed();

private:
    double m_stop = 0, m_price = 0, m_target = 0;
    QColor m_track, m_risk, m_reward, m_rim, m_marker;
    double m_unit = 1;
};

// QML: StrategyProximityPainter { distance; maximum; line; marker; unit; overflow }
// The dot may rise past the top of its area: the item reaches `overflow` above
// the area it draws for.
class StrategyProximityPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double distance MEMBER m_distance NOTIFY changed)
    Q_PROPERTY(double maximum MEMBER m_maximum NOTIFY changed)
    Q_PROPERTY(QColor line MEMBER m_line NOTIFY changed)
    Q_PROPERTY(QColor marker MEMBER m_marker NOTIFY changed)
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY changed)
    Q_PROPERTY(double overflow MEMBER m_overflow NOTIFY changed)
public:
    explicit StrategyProximityPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
signals:
    void changed();

private:
    double m_distance = 0, m_maximum = 5, m_overflow = 0;
    QColor m_line, m_marker;
    double m_unit = 1;
};

} // namespace tessaron
