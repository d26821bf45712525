/*
 * Reads one signal's label, lean and weight from its map, for QML and for the counts and totals of
 * TechnicalSummary.
 */
#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// One contributing signal of the technical summary.
class SummarySignal : public MapView {
    Q_GADGET
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString lean READ lean CONSTANT)
    Q_PROPERTY(double weight READ weight CONSTANT)
public:
    using MapView::MapView;

    QString label() const { return text(QStringLiteral("label")); }
    QString lean() const { return text(QStringLiteral("lean")); }
    // A signal without a weight still raises TechnicalSummary's bullCount() or bearCount(), but
    // adds 0 to the weight total.
    double weight() const { return numberOr(QStringLiteral("weight"), 0.0); }
};

} // namespace tessaron
