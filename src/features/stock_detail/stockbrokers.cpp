#include "features/stock_detail/stockbrokers.h"

#include "core/base/fixeddecimals.h"
#include "features/broker_dominance/brokerdominancerepository.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

const QLocale &brokersEnglish()
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

} // namespace

namespace stockbrokers {

QString formatQty(qint64 quantity)
{
    if (quantity > 999'999)
        return fixedDecimals(double(quantity) / 1'000'000, 2) + QLatin1Char('M');
    if (quantity > 999)
        return fixedDecimals(double(quantity) / 1'000, 2) + QLatin1Char('K');
    return brokersEnglish().toString(quantity);
}

QString formatAmount(double amount)
{
    if (amount >= 10'000'000)
        return fixedDecimals(amount / 10'000'000, 2) + QStringLiteral(" Cr");
    if (amount >= 100'000)
        return fixedDecimals(amount / 100'000, 2) + QStringLiteral(" L");
    if (amount >= 1'000)
        return fixedDecimals(amount / 1'000, 2) + QStringLiteral(" K");
    return brokersEnglish().toString(amount, 'f', 0);
}

QString decimal(double value)
{
    return brokersEnglish().toString(value, 'f', 2);
}

QString barLabel(const QString &sector)
{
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
    const double top = *std::max_element(values.cbegin(), values.cend()) * 1.1;
    return top > 0 ? top : 1;
}

QString barValue(double value)
{
    const double whole = std::trunc(value);
    if (whole < 1'000)
        return QString::number(qint64(whole));
    if (whole < 1'000'000)
        return fixedDecimals(whole / 1'000, 2) + QLatin1Char('K');
    return fixedDecimals(whole / 1'000'000, 2) + QLatin1Char('M');
}

QString labelAt(const QStringList &labels, int index)
{
    return index >= 0 && index < labels.size() ? labels[index] : QString();
}

} // namespace stockbrokers

QString StockBrokersKit::flowDateRange(QObject *flow)
{
    const auto *notifier = qobject_cast<StockBrokerFlowNotifier *>(flow);
    if (!notifier || !notifier->value())
        return {};
    return notifier->value()->dateRange.value_or(QString());
}

} // namespace tessaron

#include "moc_stockbrokers.cpp"
