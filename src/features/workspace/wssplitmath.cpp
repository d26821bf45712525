/*
 * Turns a workspace layout into nested maps for QML and does the arithmetic of dragging its
 * dividers. Two recursive walks go over split trees: one resolves each split's stored fractions by
 * key, the other draws a small picture from the default fractions. Nothing is kept between calls;
 * a drag returns new fractions and leaves storing them to the caller.
 */
#include "features/workspace/wssplitmath.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace tessaron {

QList<double> wsFractionsFor(const WsSplit &node, const QList<double> &stored)
{
    const bool usable = stored.size() == node.children.size()
        && std::all_of(stored.begin(), stored.end(), [](double f) { return std::isfinite(f) && f >= 0; });
    return usable ? stored : node.defaultRatios();
}

std::optional<QList<double>> wsDragFractions(const QList<double> &fractions, int divider, double delta, double room)
{
    // Written as !(room > 0) so that NaN is rejected too. The last child has no divider after it,
    // hence the test on divider + 1.
    if (!(room > 0) || !std::isfinite(room) || !std::isfinite(delta) || divider < 0 || divider + 1 >= fractions.size())
        return std::nullopt;
    // The minimum as a share of the room: 0.15 at 1000 px, while at 200 px 0.75 is cut to 0.45, so
    // that two equal halves can still move a little.
    const double m = std::clamp(wsSplitMinExtent / room, 0.0, 0.45);
    const double a = fractions[divider];
    const double s = a + fractions[divider + 1];
    // Past this test m <= s - m holds, which std::clamp below relies on.
    if (!std::isfinite(s) || m > s - m)
        return std::nullopt;
    QList<double> next = fractions;
    // With room 1000, two halves and delta 400, 0.9 is held at 0.85 and the neighbour gets 0.15.
    next[divider] = std::clamp(a + delta / room, m, s - m);
    // The neighbour takes the rest of s, so the pair's sum is unchanged and the other children
    // keep their place.
    next[divider + 1] = s - next[divider];
    return next;
}

namespace {

QVariantMap treeOf(const WsSplit &node, const QString &name, const QString &path, const WsRatios &ratios)
{
    if (node.isLeaf())
        return {{QStringLiteral("pane"), node.pane}};
    // The ratios are looked up by this key: the second child of the root's first child has the
    // path "r.0.1". Another format or child order would no longer match ratios stored earlier.
    const QString key = name + u'/' + path;
    QVariantList fractions;
    for (const double f : wsFractionsFor(node, ratios.value(key)))
        fractions << f;
    QVariantList children;
    for (int i = 0; i < node.children.size(); ++i)
        children << treeOf(node.children[i], name, path + u'.' + QString::number(i), ratios);
    return {{QStringLiteral("pane"), -1}, {QStringLiteral("key"), key},
        {QStringLiteral("horizontal"), node.axis == Qt::Horizontal}, {QStringLiteral("fractions"), fractions},
        {QStringLiteral("children"), children}};
}

} // namespace

QVariantMap wsArrangementTree(WsLayout layout, bool twoColumn, const WsRatios &ratios)
{
    // The same flag picks the arrangement and its name, so the keys belong to the tree that is
    // built.
    const bool two = twoColumn && wsHasTwoColumn(layout);
    return treeOf(wsArrangement(layout, two), wsArrangementName(layout, two), QStringLiteral("r"), ratios);
}

namespace {

void glyphOf(const WsSplit &node, QRectF box, double gap, QVariantList &out)
{
    if (node.isLeaf()) {
        out << QVariantMap {{QStringLiteral("x"), box.x()}, {QStringLiteral("y"), box.y()},
            {QStringLiteral("w"), box.width()}, {QStringLiteral("h"), box.height()}};
        return;
    }
    const bool across = node.axis == Qt::Horizontal;
    const QList<double> fractions = node.defaultRatios();
    // n children have n - 1 gaps between them and share what is left: two halves of a unit width
    // with gap 0.1 are 0.45 wide each, at 0 and 0.55.
    const double room = (across ? box.width() : box.height()) - gap * double(fractions.size() - 1);
    double at = across ? box.x() : box.y();
    for (int i = 0; i < node.children.size(); ++i) {
        const double extent = fractions[i] * room;
        const QRectF part
            = across ? QRectF(at, box.y(), extent, box.height()) : QRectF(box.x(), at, box.width(), extent);
        glyphOf(node.children[i], part, gap, out);
        at += extent + gap;
    }
}

} // namespace

QVariantList WsSplitMath::layouts() const
{
    QVariantList out;
    for (const WsLayout layout : wsLayouts())
        out << QVariantMap {{QStringLiteral("name"), wsLayoutName(layout)},
            {QStringLiteral("label"), wsLayoutLabel(layout)}, {QStringLiteral("panes"), wsLayoutPaneCount(layout)}};
    return out;
}

QVariantList WsSplitMath::glyph(const QString &layout, double gap) const
{
    QVariantList out;
    glyphOf(wsArrangement(wsLayoutFromName(layout)), QRectF(0, 0, 1, 1), std::isfinite(gap) ? gap : 0, out);
    return out;
}

QVariantList WsSplitMath::drag(const QVariantList &fractions, int divider, double delta, double room) const
{
    QList<double> values;
    for (const QVariant &f : fractions)
        values << f.toDouble();
    const auto next = wsDragFractions(values, divider, delta, room);
    if (!next)
        return fractions;
    QVariantList out;
    for (const double f : *next)
        out << f;
    return out;
}

} // namespace tessaron

#include "moc_wssplitmath.cpp"
