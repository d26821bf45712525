/*
 * Formats figures and chart labels for the stock's broker views and reads the date range from a
 * broker flow notifier. The helpers keep no state, and empty or out-of-range input gets a usable
 * fallback.
 */
#include "features/stock_detail/stockbrokers.h"

#include "features/broker_dominance/brokerdominancerepository.h"
#include "kits/desk/deskformat.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace stockbrokers {

QString formatQty(qint64 quantity)
{
    return DeskFormat::compact(double(quantity));
}

QString formatAmount(double amount)
{
    return DeskFormat::compact(amount);
}

QString decimal(double value)
{
    return DeskFormat::price(value);
}

QString totalPercent(double value)
{
    const QString text = DeskFormat::percent(value, 1);
    // Drops a leading plus, so "+12.5%" reads "12.5%"; a minus stays.
    return text.startsWith(u'+') ? text.mid(1) : text;
}

QString barLabel(const QString &sector)
{
    // Collects all digits in order: "A12" gives "12".
    QString digits;
    for (const QChar c : sector)
        if (c.isDigit())
            digits.append(c);
    return digits.isEmpty() ? sector : digits;
}

double chartTop(const QList<double> &values)
{
    if (values.isEmpty())
        return 1;
    // Leaves a tenth of headroom: a maximum of 200 gives about 220. All-zero or negative values
    // fall back to 1, keeping the axis height positive.
    const double top = *std::max_element(values.cbegin(), values.cend()) * 1.1;
    return top > 0 ? top : 1;
}

QString barValue(double value)
{
    return DeskFormat::compact(std::trunc(value));
}

QString labelAt(const QStringList &labels, int index)
{
    return index >= 0 && index < labels.size() ? labels[index] : QString();
}

} // namespace stockbrokers

QString StockBrokersKit::flowDateRange(QObject *flow)
{
    const auto *notifier = qobject_cast<StockBrokerFlowNotifier *>(flow);
    // Covers a null or foreign object and a notifier that has no value yet.
    if (!notifier || !notifier->value())
        return {};
    return notifier->value()->dateRange.value_or(QString());
}

} // namespace tessaron

#include "moc_stockbrokers.cpp"
