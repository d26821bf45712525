/*
 * Reads the MACD fields by key through MapView, with the two figures as optionals so that a real 0
 * differs from no figure; private getters pass them to QML as variants.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The MACD read ("macd").
class MacdRead : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant macd READ qmlMacd CONSTANT)
    Q_PROPERTY(QVariant histogram READ qmlHistogram CONSTANT)
    Q_PROPERTY(QString crossover READ crossover CONSTANT)
    Q_PROPERTY(bool aboveZero READ aboveZero CONSTANT)
    Q_PROPERTY(QString date READ date CONSTANT)
public:
    using MapView::MapView;

    std::optional<double> macd() const { return number(QStringLiteral("macd")); }
    std::optional<double> histogram() const { return number(QStringLiteral("histogram")); }
    QString crossover() const { return text(QStringLiteral("crossover")); }
    // Taken from the reply's own flag and not worked out from macd, so a missing flag gives false
    // even when the figure is positive.
    bool aboveZero() const { return flag(QStringLiteral("aboveZero")); }
    QString date() const { return text(QStringLiteral("date")); }

private:
    QVariant qmlMacd() const { return variantOf(macd()); }
    QVariant qmlHistogram() const { return variantOf(histogram()); }
};

} // namespace tessaron
