#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One swing point of a strong-trend run.
class TrendRunPoint : public MapView {
    Q_GADGET
    Q_PROPERTY(QString date READ date CONSTANT)
    Q_PROPERTY(double price READ price CONSTANT)
public:
    using MapView::MapView;

    QString date() const { return text(QStringLiteral("date")); }
    double price() const { return numberOr(QStringLiteral("price"), 0.0); }
};

} // namespace tessaron
