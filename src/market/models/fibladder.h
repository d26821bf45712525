#pragma once

#include "market/models/fiblevel.h"
#include "market/models/mapview.h"

namespace tessaron {

// The Fibonacci ladder ("fibonacci"); the chart reads the swing keys from the map.
class FibLadder : public MapView {
    Q_GADGET
    Q_PROPERTY(QString trend READ trend CONSTANT)
    Q_PROPERTY(QVariantList levels READ qmlLevels CONSTANT)
    Q_PROPERTY(QString nearestLevelLabel READ nearestLevelLabel CONSTANT)
public:
    using MapView::MapView;

    // "up" for a ladder drawn on an up-swing.
    QString trend() const { return text(QStringLiteral("trend")); }
    QList<FibLevel> levels() const { return sections<FibLevel>(QStringLiteral("levels")); }
    QString nearestLevelLabel() const { return text(QStringLiteral("nearestLevelLabel")); }

private:
    QVariantList qmlLevels() const { return variantsOf(levels()); }
};

} // namespace tessaron
