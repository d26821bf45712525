/*
 * Gives typed, read-only access to a prediction held by the MapView base. The readers pass their
 * key to a MapView helper when called, and the optional ones have a private qml counterpart that
 * feeds the property of the same name. The setup comes out as a view of its own, while isUp() and
 * ciCrossesCoinFlip() are worked out from other readers and have no key.
 */
#pragma once

#include "market/models/candlesetup.h"
#include "market/models/mapview.h"

namespace tessaron {

// The server's odds for the next trading day ("candlePredict").
class CandlePredict : public MapView {
    // A gadget has no signals, so the properties cannot announce a change; QML sees new odds only
    // when it is given a new value.
    Q_GADGET
    Q_PROPERTY(QString headlineDirection READ headlineDirection CONSTANT)
    Q_PROPERTY(bool isUp READ isUp CONSTANT)
    Q_PROPERTY(QVariant headlineProbPct READ qmlHeadlineProbPct CONSTANT)
    Q_PROPERTY(QVariant ciHalfWidthPct READ qmlCiHalfWidthPct CONSTANT)
    Q_PROPERTY(bool ciCrossesCoinFlip READ ciCrossesCoinFlip CONSTANT)
    Q_PROPERTY(QVariant baseRatePct READ qmlBaseRatePct CONSTANT)
    Q_PROPERTY(QVariant edgePct READ qmlEdgePct CONSTANT)
    Q_PROPERTY(QVariant targetChangePct READ qmlTargetChangePct CONSTANT)
    Q_PROPERTY(QVariant targetClose READ qmlTargetClose CONSTANT)
    Q_PROPERTY(qint64 sampleSize READ sampleSize CONSTANT)
    Q_PROPERTY(QString trust READ trust CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(bool insufficient READ insufficient CONSTANT)
    Q_PROPERTY(QVariant setup READ qmlSetup CONSTANT)
public:
    using MapView::MapView;

    // "up" or "down".
    QString headlineDirection() const { return text(QStringLiteral("headlineDirection")); }
    // Case is ignored, so "UP" counts. Any other text, the empty one included, gives false, so
    // false alone does not mean "down".
    bool isUp() const { return headlineDirection().toLower() == QLatin1String("up"); }
    // Probability of the headline direction, in percent.
    std::optional<double> headlineProbPct() const { return number(QStringLiteral("headlineProbPct")); }
    // Half width of its confidence interval, in percentage points.
    std::optional<double> ciHalfWidthPct() const { return number(QStringLiteral("ciHalfWidthPct")); }
    // True when the interval's lower end reaches 50 % or cannot be told.
    bool ciCrossesCoinFlip() const;
    std::optional<double> baseRatePct() const { return number(QStringLiteral("baseRatePct")); }
    // Read from its own key, not worked out from headlineProbPct() and baseRatePct(), so nothing
    // here makes the three agree.
    std::optional<double> edgePct() const { return number(QStringLiteral("edgePct")); }
    std::optional<double> targetChangePct() const { return number(QStringLiteral("targetChangePct")); }
    std::optional<double> targetClose() const { return number(QStringLiteral("targetClose")); }
    // A missing count reads as 0 and cannot be told from a real 0.
    qint64 sampleSize() const { return wholeOr(QStringLiteral("sampleSize"), 0); }
    QString trust() const { return text(QStringLiteral("trust")); }
    // "stock" when the odds come from this security's own history.
    QString source() const { return text(QStringLiteral("source")); }
    // The reply's own verdict; it is not derived from sampleSize().
    bool insufficient() const { return flag(QStringLiteral("insufficient")); }
    std::optional<CandleSetup> setup() const { return section<CandleSetup>(QStringLiteral("setup")); }

private:
    // The qml readers wrap optionals in the QVariant their properties declare; C++ callers can use
    // the typed readers.
    QVariant qmlHeadlineProbPct() const { return variantOf(headlineProbPct()); }
    QVariant qmlCiHalfWidthPct() const { return variantOf(ciHalfWidthPct()); }
    QVariant qmlBaseRatePct() const { return variantOf(baseRatePct()); }
    QVariant qmlEdgePct() const { return variantOf(edgePct()); }
    QVariant qmlTargetChangePct() const { return variantOf(targetChangePct()); }
    QVariant qmlTargetClose() const { return variantOf(targetClose()); }
    QVariant qmlSetup() const { return variantOf(setup()); }
};

} // namespace tessaron
