#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// QML's SwingKit: the swing tool's wording, vocabulary and settings rules
// for the pages. Keys are the wire keys ("breakoutBullish", "zones",
// "nearest"); numbers come as numbers or null; days as "yyyy-MM-dd".
class SwingKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SwingKit(QObject *parent = nullptr);

    Q_INVOKABLE QString price(const QVariant &value) const;
    Q_INVOKABLE QString pct(const QVariant &value) const;
    Q_INVOKABLE QString signedPct(double value) const;
    Q_INVOKABLE QString shortDate(const QString &day) const;
    Q_INVOKABLE QString whenLabel(const QVariant &bars) const;
    Q_INVOKABLE QString times(int count) const;

    // [{ key, label }] in order.
    Q_INVOKABLE QVariantList sections() const;
    Q_INVOKABLE QVariantList sides() const;
    Q_INVOKABLE QVariantList breakTypes() const;
    // [{ label, bars }] of the chart's periods.
    Q_INVOKABLE QVariantList chartPeriods() const;
    Q_INVOKABLE QString setupLabel(const QString &setup) const;
    Q_INVOKABLE QString setupTitle(const QString &setup) const;
    Q_INVOKABLE int setupIcon(const QString &setup) const;
    Q_INVOKABLE QString setupTone(const QString &setup) const;
    Q_INVOKABLE QString setupSection(const QString &setup) const;
    Q_INVOKABLE QString fallbackLine(const QString &setup) const;
    // The chart layers a setup opens with: { turns, zones, lines, moves, oldZones }.
    Q_INVOKABLE QVariantMap initialLayers(const QString &setup) const;

    Q_INVOKABLE double nearestTurn(double thresholdPct) const;
    Q_INVOKABLE int nearestRecency(int maxBarsSince) const;
    Q_INVOKABLE QString turnLabel(double thresholdPct) const;
    Q_INVOKABLE QString recencyLabel(int maxBarsSince) const;
    Q_INVOKABLE QString closeWord(double pct) const;
    // { from, to, steps } of a nearness slider over a bound ({ min, max } or null).
    Q_INVOKABLE QVariantMap nearnessSlider(const QVariant &bound, bool forLine) const;
    Q_INVOKABLE double sliderValue(double value) const;

    // The chart overlay's day keys: an analysis day, and a candle's time in UTC.
    Q_INVOKABLE int dayKey(const QString &day) const;
    Q_INVOKABLE int candleDayKey(const QDateTime &time) const;
};

} // namespace tessaron
