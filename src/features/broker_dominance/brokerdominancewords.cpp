/*
 * Gives the dominance views their formatted numbers, a stock's quote, a series' closing prices and
 * the progress of staggered animations. Each result is computed from the arguments alone, with no
 * state kept between calls.
 */
#include "features/broker_dominance/brokerdominancewords.h"

#include "core/state/gadgetlistmodel.h"
#include "features/broker_dominance/brokerdominancebreakdown.h"
#include "features/chart/ohlcseries.h"
#include "market/models/stockmodel.h"

#include <QEasingCurve>

#include <algorithm>

namespace tessaron {

QString BrokerDominanceWords::price(double value)
{
    return brokerdominance::price(value);
}

QString BrokerDominanceWords::signedPct(double value)
{
    return brokerdominance::signedPct(value);
}

QVariantMap BrokerDominanceWords::quote(GadgetListModel *stocks, const QString &symbol)
{
    if (!stocks || symbol.isEmpty())
        return {};
    for (int i = 0; i < stocks->count(); ++i) {
        const QVariant row = stocks->get(i);
        if (!row.canConvert<StockModel>())
            continue;
        const StockModel stock = row.value<StockModel>();
        // The first row matching in any letter case decides: if its price is not positive, the
        // result is empty and later rows are not tried.
        if (stock.symbol.compare(symbol, Qt::CaseInsensitive) != 0)
            continue;
        if (stock.ltp <= 0)
            return {};
        return {{QStringLiteral("ltp"), stock.ltp}, {QStringLiteral("changePercent"), stock.changePercent}};
    }
    return {};
}

QVariantList BrokerDominanceWords::closes(const QVariant &series)
{
    QVariantList list;
    if (!series.canConvert<OhlcSeries>())
        return list;
    for (const OhlcPoint &point : inDayOrder(series.value<OhlcSeries>().points)) {
        // Points without a close are left out, so the list can be shorter than the series and its
        // indexes need not match the days.
        if (point.close)
            list.append(*point.close);
    }
    return list;
}

double BrokerDominanceWords::stagger(int index, double t)
{
    // Each item starts 0.06 after the previous one, up to 0.6 from index 10 on, and runs for 0.5
    // or until 1.0, so all are finished at t = 1. Index 3 runs from 0.18 to 0.68; at t = 0.43 it
    // is halfway, which the cubic ease-out turns into 0.875.
    const double begin = std::clamp(0.06 * index, 0.0, 0.6);
    const double end = std::clamp(begin + 0.5, 0.0, 1.0);
    const double local = end > begin ? std::clamp((t - begin) / (end - begin), 0.0, 1.0) : 1.0;
    static const QEasingCurve easeOut(QEasingCurve::OutCubic);
    return easeOut.valueForProgress(local);
}

} // namespace tessaron

#include "moc_brokerdominancewords.cpp"
