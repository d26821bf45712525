#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;
class QDate;

namespace tessaron {

class Clock;
struct VolumeSeriesPoint;
class ClockTimer;

// The volume scanner's wording, for its pages and sheets.
// A multiplier or ratio: whole below 0.05 off, one decimal otherwise, none from 100.
QString volumeThresholdText(double value);
// The shared price style: two decimals, Indian grouping.
QString volumePriceText(double value);
// "+1.25%" / "-1.50%": the day's move, "+" from zero.
QString volumeChangeText(double percent);
// "At least 2× the 20-day average · any direction".
QString volumeFilterSummary(double threshold, int period, const QString &direction);
// The preview's plain reading of a spike.
QString volumeReadingLine(double ratio, int period, const QString &direction);

// A trend column's title: "Jan 5", with ", 2024" outside this year.
QString volumeSessionTitle(QDate day, int thisYear);

// A trend cell's fill opacity: 0.18 up to a ratio of 1.5, 0.80 from 10.
double volumeTrendShade(double ratio);

// The shapes of the volume history chart in a width × height area: one bar
// per point (volume against a top that leaves room for the average times the
// threshold), the baseline and the average line through the points that
// have one. Empty when there is nothing to draw.
struct VolumeSeriesBar {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString direction;
    double opacity = 0.6;
    bool operator==(const VolumeSeriesBar &) const = default;
};
struct VolumeSeriesLayout {
    double baseline = 0;
    double cornerRadius = 0;
    QList<VolumeSeriesBar> bars;
    QList<QPointF> average;
};
VolumeSeriesLayout volumeSeriesLayout(
    const QList<VolumeSeriesPoint> &points, double threshold, double width, double height);

// The filter sheet's typed value: the number, or the sentence that refuses it.
struct VolumeCustomValue {
    std::optional<double> value;
    QString error;
};
// "1.5 to 20" (multiplier) or "5 to 100" (days).
QString volumeRangeHint(double min, double max, bool decimal);
// What a custom box opens with.
QString volumeSeedText(double value, bool decimal);
// Checked against the bounds as typed; days are then rounded, halves away from zero.
VolumeCustomValue volumeCustomValue(const QString &text, double min, double max, bool decimal);

class VolumeKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QString threshold(double value) const { return volumeThresholdText(value); }
    Q_INVOKABLE QString ratio(double value) const;
    Q_INVOKABLE QString price(double value) const;
    Q_INVOKABLE QString change(double percent) const { return volumeChangeText(percent); }
    Q_INVOKABLE QString volume(double shares) const;
    Q_INVOKABLE QString summary(double threshold, int period, const QString &direction) const
    {
        return volumeFilterSummary(threshold, period, direction);
    }
    Q_INVOKABLE QString reading(double ratio, int period, const QString &direction) const
    {
        return volumeReadingLine(ratio, period, direction);
    }
    // "Jan 5" of a "yyyy-MM-dd" day; "" for anything else.
    Q_INVOKABLE QString shortDay(const QString &dayKey) const;
    // volumeSessionTitle() of a "yyyy-MM-dd" day, this year at the exchange.
    Q_INVOKABLE QString sessionTitle(const QString &dayKey) const;
    Q_INVOKABLE double trendShade(double ratio) const { return volumeTrendShade(ratio); }
    // { baseline, radius, bars: [{x, y, width, height, direction, opacity}], average: [{x, y}] }
    // of points as seriesFor() gives them.
    Q_INVOKABLE QVariantMap seriesLayout(
        const QVariantList &points, double threshold, double width, double height) const;
    Q_INVOKABLE QString rangeHint(double min, double max, bool decimal) const
    {
        return volumeRangeHint(min, max, decimal);
    }
    Q_INVOKABLE QString seedText(double value, bool decimal) const { return volumeSeedText(value, decimal); }
    // { value: number or null, error: text }
    Q_INVOKABLE QVariantMap customValue(const QString &text, double min, double max, bool decimal) const;
};

// The page's own 60 s poll of the live list, on the application's clock:
// ticks while `active`, the first one a full interval after it turns on.
class VolumeLivePoll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool running READ running NOTIFY activeChanged)
public:
    static constexpr int intervalMs = 60'000;

    explicit VolumeLivePoll(QObject *parent = nullptr);
    ~VolumeLivePoll() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    bool running() const { return m_timer != nullptr; }
    // The application's clock is found through the engine; a test gives its own.
    void setClock(std::shared_ptr<Clock> clock) { m_clock = std::move(clock); }

Q_SIGNALS:
    void activeChanged();
    void tick();

private:
    bool m_active = false;
    std::shared_ptr<Clock> m_clock;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace tessaron
