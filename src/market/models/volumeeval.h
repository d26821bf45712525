#pragma once

#include "market/models/mapview.h"

namespace tessaron {

// The volume section; every reading comes from its "evaluation" object.
class VolumeEval : public MapView {
    Q_GADGET
    Q_PROPERTY(double volume READ volume CONSTANT)
    Q_PROPERTY(double avgVolume READ avgVolume CONSTANT)
    Q_PROPERTY(double ratio READ ratio CONSTANT)
    Q_PROPERTY(QString direction READ direction CONSTANT)
    Q_PROPERTY(bool isSpike READ isSpike CONSTANT)
public:
    using MapView::MapView;

    double volume() const;
    double avgVolume() const;
    // The day's volume over the average.
    double ratio() const;
    QString direction() const;
    bool isSpike() const;

private:
    QJsonValue evaluation(const QString &key) const;
};

} // namespace tessaron
