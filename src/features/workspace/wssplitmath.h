#pragma once

#include "features/workspace/workspacemodel.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

inline constexpr double wsSplitGap = 6;
inline constexpr double wsSplitMinExtent = 150;

// The stored fractions of a split when they fit it (one per child, each
// finite and not negative), else its defaults.
QList<double> wsFractionsFor(const WsSplit &node, const QList<double> &stored);

// Divider `divider` moved by `delta` pixels in a box whose children share
// `room` pixels: the two neighbours' new fractions, each kept at least
// 150 px (or 45 % of a small room). Nothing when there is no room, or when
// the neighbours together hold less than twice the minimum: the divider stays.
std::optional<QList<double>> wsDragFractions(const QList<double> &fractions, int divider, double delta, double room);

// The arrangement for QML: {pane} for a leaf, {key, horizontal, fractions,
// children} for a split, its fractions resolved from the ratios.
QVariantMap wsArrangementTree(WsLayout layout, bool twoColumn, const WsRatios &ratios);

class WsSplitMath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // The new fractions, or the given ones when the divider stays.
    // The picker's layouts: {name, label, panes}, in order.
    Q_INVOKABLE QVariantList layouts() const;
    // A layout's glyph: {x, y, w, h} per pane in a unit square, the gaps given as a share.
    Q_INVOKABLE QVariantList glyph(const QString &layout, double gap) const;
    Q_INVOKABLE QVariantList drag(const QVariantList &fractions, int divider, double delta, double room) const;
};

} // namespace tessaron
