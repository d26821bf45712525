/*
 * Adapts the plain C++ market rules to types that QML can pass and read. Arguments arrive as
 * numbers or QVariants, are turned into optionals and enums, and go to the free functions that
 * hold the rules. Missing results go back as an invalid QVariant or -1. Nothing is stored between
 * calls.
 */
#include "features/desk_market/deskmarketsingleton.h"

#include "features/desk_market/deskmarketclock.h"
#include "features/desk_market/deskmarketsort.h"
#include "features/desk_market/deskstockcolumns.h"

#include <QVariantMap>

namespace tessaron {

namespace {

// Undefined, null and unconvertible values all give none; a numeric string such as "12.5" still
// converts.
std::optional<double> numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional(number) : std::nullopt;
}

} // namespace

// Each segment becomes a map with its kind spelled out, so QML reads it as an object and needs no
// enum. The order of the segments is kept.
QVariantList DeskMarketSingleton::breadthSegments(int up, int flat, int down) const
{
    QVariantList segments;
    for (const DeskBreadthSegment &segment : deskBreadthSegments(up, flat, down)) {
        const QString kind = segment.kind == DeskBreadthSegment::up ? QStringLiteral("up")
            : segment.kind == DeskBreadthSegment::flat              ? QStringLiteral("flat")
                                                                    : QStringLiteral("down");
        segments.append(QVariantMap {{QStringLiteral("kind"), kind}, {QStringLiteral("flex"), segment.flex},
            {QStringLiteral("gapBefore"), segment.gapBefore}});
    }
    return segments;
}

int DeskMarketSingleton::circuit(double ltp, double previousClose) const
{
    return deskCircuit(ltp, previousClose);
}

QVariant DeskMarketSingleton::rangePosition(const QVariant &low, const QVariant &high, double value) const
{
    const auto position = deskRangePosition(numberOf(low), numberOf(high), value);
    return position ? QVariant(*position) : QVariant();
}

int DeskMarketSingleton::keyTarget(int key, int current, int count, int pageSize) const
{
    // A key that is not listed stays `other`, for which deskKeyTarget gives none, so the caller
    // gets -1. An empty table gives -1 too.
    DeskTableKey move = DeskTableKey::other;
    switch (key) {
    case Qt::Key_Down: move = DeskTableKey::down; break;
    case Qt::Key_Up: move = DeskTableKey::up; break;
    case Qt::Key_PageDown: move = DeskTableKey::pageDown; break;
    case Qt::Key_PageUp: move = DeskTableKey::pageUp; break;
    case Qt::Key_Home: move = DeskTableKey::home; break;
    case Qt::Key_End: move = DeskTableKey::end; break;
    default: break;
    }
    return deskKeyTarget(move, current, count, pageSize).value_or(-1);
}

int DeskMarketSingleton::pageSize(double visibleHeight, double rowHeight) const
{
    // Negative heights become none: pageSize(-1, 40) gives the default 10, while pageSize(400, 40)
    // gives 9.
    return deskPageSize(visibleHeight < 0 ? std::nullopt : std::optional(visibleHeight), rowHeight);
}

double DeskMarketSingleton::revealOffset(
    int index, double rowHeight, double offset, double viewHeight, double maxOffset) const
{
    return deskRevealOffset(index, rowHeight, offset, viewHeight, maxOffset);
}

} // namespace tessaron

#include "moc_deskmarketsingleton.cpp"
