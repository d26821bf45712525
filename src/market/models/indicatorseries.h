#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The data of the small indicator charts ("series"). Lists keep the server's
// order and hold only the items that are JSON numbers (texts are skipped).
class IndicatorSeries : public MapView {
    Q_GADGET
    Q_PROPERTY(QList<double> rsi READ rsi CONSTANT)
    Q_PROPERTY(QList<double> macdHistogram READ macdHistogram CONSTANT)
    Q_PROPERTY(QList<double> bbClose READ bbClose CONSTANT)
    Q_PROPERTY(QList<double> bbUpper READ bbUpper CONSTANT)
    Q_PROPERTY(QList<double> bbMiddle READ bbMiddle CONSTANT)
    Q_PROPERTY(QList<double> bbLower READ bbLower CONSTANT)
    Q_PROPERTY(bool hasRsi READ hasRsi CONSTANT)
    Q_PROPERTY(bool hasMacd READ hasMacd CONSTANT)
    Q_PROPERTY(bool hasBollinger READ hasBollinger CONSTANT)
public:
    using MapView::MapView;

    // A chart needs at least this many points.
    static constexpr qsizetype MinimumPoints = 5;

    QList<double> rsi() const;
    QList<double> macdHistogram() const;
    QList<double> bbClose() const { return bollinger(QStringLiteral("close")); }
    QList<double> bbUpper() const { return bollinger(QStringLiteral("upper")); }
    QList<double> bbMiddle() const { return bollinger(QStringLiteral("middle")); }
    QList<double> bbLower() const { return bollinger(QStringLiteral("lower")); }
    bool hasRsi() const { return rsi().size() >= MinimumPoints; }
    bool hasMacd() const { return macdHistogram().size() >= MinimumPoints; }
    bool hasBollinger() const { return bbClose().size() >= MinimumPoints && bbUpper().size() >= MinimumPoints; }

private:
    QList<double> bollinger(const QString &key) const;
};

} // namespace tessaron
