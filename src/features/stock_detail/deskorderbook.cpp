/*
 * Pairs the buy and sell sides of a market depth level by level into display rows, with texts
 * formatted and bars scaled. The QML-facing rows() reads the notifier's current state, has
 * deskorderbook::rows() build typed rows and turns each half into a map or null. Nothing is kept
 * between calls, so a caller has to ask again when the book changes.
 */
#include "features/stock_detail/deskorderbook.h"

#include "core/base/decimal.h"
#include "features/stock_detail/marketdepth.h"
#include "kits/desk/deskformat.h"

#include <QVariantMap>

#include <algorithm>

namespace tessaron {

namespace deskorderbook {

namespace {

DeskBookLevel levelOf(const DepthOrder &order, qint64 largest)
{
    // A quantity of 250 against a largest of 1000 gives 0.25. The test keeps a book without
    // quantities from dividing by zero.
    const double bar = largest < 1 ? 0 : std::clamp(double(order.quantity) / double(largest), 0.0, 1.0);
    return {DeskFormat::whole(double(order.orderCount)), DeskFormat::whole(double(order.quantity)),
        DeskFormat::price(order.orderBookOrderPrice), bar};
}

} // namespace

QVariant mapOf(const std::optional<DeskBookLevel> &level)
{
    // An invalid QVariant would reach QML as undefined instead.
    if (!level)
        return QVariant::fromValue(nullptr); // null in QML
    return QVariantMap {{QStringLiteral("orders"), level->orders}, {QStringLiteral("quantity"), level->quantity},
        {QStringLiteral("price"), level->price}, {QStringLiteral("bar"), level->bar}};
}

QList<DeskBookRow> rows(const QList<DepthOrder> &buy, const QList<DepthOrder> &sell, std::optional<int> limit)
{
    // A limit past the end keeps the whole side; zero or a negative one keeps nothing.
    const QList<DepthOrder> bids = limit ? buy.mid(0, std::max(*limit, 0)) : buy;
    const QList<DepthOrder> asks = limit ? sell.mid(0, std::max(*limit, 0)) : sell;
    // One maximum for both sides, so that bid and ask bars can be compared with each other.
    qint64 largest = 0;
    for (const QList<DepthOrder> *side : {&bids, &asks}) {
        for (const DepthOrder &order : *side)
            largest = std::max(largest, order.quantity);
    }
    QList<DeskBookRow> result;
    // 5 bids and 3 asks give 5 rows, the last two without an ask.
    const qsizetype count = std::max(bids.size(), asks.size());
    for (qsizetype j = 0; j < count; ++j) {
        DeskBookRow row;
        if (j < bids.size())
            row.bid = levelOf(bids[j], largest);
        if (j < asks.size())
            row.ask = levelOf(asks[j], largest);
        result.append(row);
    }
    return result;
}

QString ratio(qint64 totalBuy, qint64 totalSell)
{
    if (totalSell < 1)
        return DeskFormat::placeholder;
    return (Decimal::fromInt(totalBuy) / Decimal::fromInt(totalSell)).toFixed(2);
}

} // namespace deskorderbook

QVariantList DeskOrderBookRows::rows(MarketDepthNotifier *depth, int limit) const
{
    QVariantList result;
    if (!depth)
        return result;
    const MarketDepth &book = depth->state().marketDepth;
    // Zero means "all" to QML but "none" to deskorderbook::rows(), so it is passed on as no limit.
    const auto shown = deskorderbook::rows(
        book.buyMarketDepthList, book.sellMarketDepthList, limit > 0 ? std::optional<int>(limit) : std::nullopt);
    for (const DeskBookRow &row : shown)
        result.append(QVariantMap {{QStringLiteral("bid"), deskorderbook::mapOf(row.bid)},
            {QStringLiteral("ask"), deskorderbook::mapOf(row.ask)}});
    return result;
}

QString DeskOrderBookRows::ratio(qint64 totalBuy, qint64 totalSell) const
{
    return deskorderbook::ratio(totalBuy, totalSell);
}

} // namespace tessaron

#include "moc_deskorderbook.cpp"
