#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// Average true range of the technical summary.
class AtrRead : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariant atrPct READ qmlAtrPct CONSTANT)
    Q_PROPERTY(QString volatility READ volatility CONSTANT)
public:
    using MapView::MapView;

    // As a share of the price, in percent.
    std::optional<double> atrPct() const { return number(QStringLiteral("atrPct")); }
    QString volatility() const { return text(QStringLiteral("volatility")); }

private:
    QVariant qmlAtrPct() const { return variantOf(atrPct()); }
};

} // namespace tessaron
