#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The fitted price channel ("channel"); screens read its "band" from the map.
class ChannelFit : public MapView {
    Q_GADGET
    Q_PROPERTY(double upper READ upper CONSTANT)
    Q_PROPERTY(double middle READ middle CONSTANT)
    Q_PROPERTY(double lower READ lower CONSTANT)
    Q_PROPERTY(double slopePerBar READ slopePerBar CONSTANT)
    Q_PROPERTY(double positionPct READ positionPct CONSTANT)
    Q_PROPERTY(QString fromDate READ fromDate CONSTANT)
    Q_PROPERTY(QString toDate READ toDate CONSTANT)
    Q_PROPERTY(bool isRising READ isRising CONSTANT)
public:
    using MapView::MapView;

    double upper() const { return numberOr(QStringLiteral("upper"), 0.0); }
    double middle() const { return numberOr(QStringLiteral("middle"), 0.0); }
    double lower() const { return numberOr(QStringLiteral("lower"), 0.0); }
    double slopePerBar() const { return numberOr(QStringLiteral("slopePerBar"), 0.0); }
    // Where the price sits in the channel, in percent.
    double positionPct() const { return numberOr(QStringLiteral("positionPct"), 0.0); }
    QString fromDate() const { return text(QStringLiteral("fromDate")); }
    QString toDate() const { return text(QStringLiteral("toDate")); }
    // A flat or missing slope is not rising.
    bool isRising() const { return slopePerBar() > 0.0; }
};

} // namespace tessaron
