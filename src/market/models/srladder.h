/*
 * Reads the list under "ladder" as SrLevel views and exposes it to QML as `levels`, converted to a
 * QVariantList that QML can iterate.
 */
#pragma once

#include "market/models/mapview.h"
#include "market/models/srlevel.h"

namespace tessaron {

// The support and resistance ladder ("sr").
class SrLadder : public MapView {
    Q_GADGET
    Q_PROPERTY(QVariantList levels READ qmlLevels CONSTANT)
public:
    using MapView::MapView;

    QList<SrLevel> levels() const { return sections<SrLevel>(QStringLiteral("ladder")); }

private:
    QVariantList qmlLevels() const { return variantsOf(levels()); }
};

} // namespace tessaron
