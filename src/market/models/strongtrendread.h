/*
 * Reads one strong-trend section through typed getters over the map that MapView holds. Each
 * getter looks its key up anew and keeps nothing, and the run lists are wrapped a second time for
 * QML. The properties are CONSTANT and have no change signal, so bindings are not told of a
 * different run.
 */
#pragma once

#include "market/models/mapview.h"
#include "market/models/trendrunpoint.h"

namespace tessaron {

// The strong-trend run ("strongTrend").
class StrongTrendRead : public MapView {
    Q_GADGET
    Q_PROPERTY(QString trend READ trend CONSTANT)
    Q_PROPERTY(bool isUp READ isUp CONSTANT)
    Q_PROPERTY(bool isStrong READ isStrong CONSTANT)
    Q_PROPERTY(qint64 risingHighs READ risingHighs CONSTANT)
    Q_PROPERTY(qint64 risingLows READ risingLows CONSTANT)
    Q_PROPERTY(qint64 fallingHighs READ fallingHighs CONSTANT)
    Q_PROPERTY(qint64 fallingLows READ fallingLows CONSTANT)
    Q_PROPERTY(QVariantList highRun READ qmlHighRun CONSTANT)
    Q_PROPERTY(QVariantList lowRun READ qmlLowRun CONSTANT)
public:
    using MapView::MapView;

    QString trend() const { return text(QStringLiteral("trend")); }
    bool isUp() const { return trend() == QLatin1String("strongUp"); }
    // Only the exact words "strongUp" and "strongDown" count. With any other word both isUp() and
    // isStrong() are false, so a false isUp() alone does not mean a falling trend.
    bool isStrong() const { return isUp() || trend() == QLatin1String("strongDown"); }
    qint64 risingHighs() const { return wholeOr(QStringLiteral("risingHighs"), 0); }
    qint64 risingLows() const { return wholeOr(QStringLiteral("risingLows"), 0); }
    qint64 fallingHighs() const { return wholeOr(QStringLiteral("fallingHighs"), 0); }
    qint64 fallingLows() const { return wholeOr(QStringLiteral("fallingLows"), 0); }
    QList<TrendRunPoint> highRun() const { return sections<TrendRunPoint>(QStringLiteral("highRun")); }
    QList<TrendRunPoint> lowRun() const { return sections<TrendRunPoint>(QStringLiteral("lowRun")); }

private:
    // Builds a new list on each read; C++ callers can take the typed points from highRun().
    QVariantList qmlHighRun() const { return variantsOf(highRun()); }
    QVariantList qmlLowRun() const { return variantsOf(lowRun()); }
};

} // namespace tessaron
