/*
 * Builds the texts and bar measures of a shared ranked list: titles, row labels, a content key and
 * the message that goes with the picture. contentKey and summary both stop at the first kShareRows
 * rows, so rows beyond them affect neither. For broker lists the labels draw on two fields of the
 * row, the number from sector and the name from symbol. Money goes through
 * brokerflow::brokerRupees, so it reads as elsewhere in the feature.
 */
#include "features/broker_flow/brokershare.h"

#include "core/time/markettime.h"
#include "features/broker_flow/brokerflow.h"
#include "kits/desk/deskformat.h"
#include "market/models/brokerstockentry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaron::brokershare {

namespace {

// Keeps the digits in order and drops the rest, so "Broker 58" and "#58" both give "58"; text
// without digits gives an empty string.
QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

// True for empty text as well, since there is no character to fail the test; brokerLabel names the
// empty case beside it.
bool onlyDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

QString subjectName(BrokerRowSubject subject)
{
    return subject == BrokerRowSubject::Broker ? QStringLiteral("broker") : QStringLiteral("stock");
}

QString flowName(BrokerFlow flow)
{
    switch (flow) {
    case BrokerFlow::Buy: return QStringLiteral("buy");
    case BrokerFlow::Holding: return QStringLiteral("holding");
    case BrokerFlow::Sell: break;
    }
    return QStringLiteral("sell");
}

} // namespace

QString brokersTitle(BrokerFlow flow)
{
    switch (flow) {
    case BrokerFlow::Buy: return QStringLiteral("Top Buyers");
    case BrokerFlow::Holding: return QStringLiteral("Top Holders");
    case BrokerFlow::Sell: break;
    }
    return QStringLiteral("Top Sellers");
}

QString stocksTitle(BrokerFlow flow)
{
    switch (flow) {
    case BrokerFlow::Buy: return QStringLiteral("Top Buys");
    case BrokerFlow::Holding: return QStringLiteral("Top Holdings");
    case BrokerFlow::Sell: break;
    }
    return QStringLiteral("Top Sells");
}

QString title(BrokerFlow flow, BrokerRowSubject subject, const QString &context)
{
    const QString side = subject == BrokerRowSubject::Broker ? brokersTitle(flow) : stocksTitle(flow);
    return side + QStringLiteral(" \u00b7 ") + context;
}

QString qty(qint64 quantity)
{
    // As a double, so that the smallest 64-bit value has a magnitude too.
    return DeskFormat::compact(std::abs(double(quantity)));
}

QString amount(double rupees)
{
    // A list with no amount for a row says so rather than "Rs 0".
    return rupees == 0 ? QStringLiteral("Rs N/A") : brokerflow::brokerRupees(rupees);
}

QString brokerLabel(const BrokerStockEntry &row)
{
    const QString number = digitsOf(row.sector);
    const QString name = row.symbol.trimmed();
    if (number.isEmpty())
        return name.isEmpty() ? QStringLiteral("\u2014") : name;
    // A name made of digits would only repeat a number, so it is left out: number 58 with the name
    // "58" reads "Broker 58", not "Broker 58 · 58".
    if (name.isEmpty() || onlyDigits(name))
        return QStringLiteral("Broker ") + number;
    return QStringLiteral("Broker ") + number + QStringLiteral(" \u00b7 ") + name;
}

QString brokerShort(const BrokerStockEntry &row)
{
    const QString number = digitsOf(row.sector);
    if (!number.isEmpty())
        return QStringLiteral("B") + number;
    const QString name = row.symbol.trimmed();
    return name.isEmpty() ? QStringLiteral("\u2014") : name.left(8);
}

QString rowLabel(const BrokerStockEntry &row, BrokerRowSubject subject)
{
    return subject == BrokerRowSubject::Broker ? brokerLabel(row) : row.symbol;
}

// Nepal is 5:45 ahead of UTC, so an instant at 20:00 UTC already carries the next day's date.
QString dataDate(const QDateTime &instant)
{
    // The market's day, whatever the device's zone.
    return MarketTime::toNepal(instant).toString(QStringLiteral("MMM dd, yyyy"));
}

QString contentKey(BrokerFlow flow, BrokerRowSubject subject, const QString &context, const QString &period,
    const std::optional<QDateTime> &dataTime, const QList<BrokerStockEntry> &rows)
{
    QStringList shown;
    // A row enters the key by symbol and quantity, in list order, so a change of rank changes the
    // key even when the figures stay the same. A row reads like "NABIL:700".
    for (const auto &row : rows.mid(0, kShareRows))
        shown.append(row.symbol + QLatin1Char(':') + QString::number(row.qty));
    // A missing or invalid time is written as 0, which keeps the number of fields in the key the
    // same.
    const qint64 ms = dataTime && dataTime->isValid() ? dataTime->toMSecsSinceEpoch() : 0;
    return QStringList {QStringLiteral("broker"), subjectName(subject), flowName(flow), context, period,
        QString::number(ms), shown.join(QLatin1Char(','))}
        .join(QLatin1Char('|'));
}

QString summary(BrokerFlow flow, BrokerRowSubject subject, const QString &context, const QList<BrokerStockEntry> &rows,
    const std::optional<QDateTime> &dataTime, const QString &link)
{
    QStringList lines {title(flow, subject, context) + QStringLiteral(" \u00b7 NEPSE")};
    int rank = 0;
    for (const auto &row : rows.mid(0, kShareRows)) {
        // The rank is filled in first, then the three texts in a single call. That call replaces
        // its markers in one pass, so a name that itself contains "%3" is printed as it is.
        lines.append(
            QStringLiteral("%1. %2  %3  %4").arg(++rank).arg(rowLabel(row, subject), qty(row.qty), amount(row.amount)));
    }
    if (dataTime && dataTime->isValid()) {
        // An empty entry becomes a blank line once the lines are joined.
        lines.append(QString());
        lines.append(QStringLiteral("Data as of ") + dataDate(*dataTime));
    }
    lines.append(QString());
    lines.append(QStringLiteral("NEPSE broker insights on Tessaron \U0001F449 ") + link);
    return lines.join(QLatin1Char('\n'));
}

// Quantities of 200 and -50 give 1.0 and 0.25: the sign is ignored and the longest bar is full. If
// all are zero, each bar gets 0.0 instead of a division by zero.
QList<double> barFractions(const QList<BrokerStockEntry> &rows)
{
    double largest = 0;
    for (const auto &row : rows)
        largest = std::max(largest, std::abs(double(row.qty)));
    QList<double> fractions;
    fractions.reserve(rows.size());
    for (const auto &row : rows)
        fractions.append(largest > 0 ? std::abs(double(row.qty)) / largest : 0.0);
    return fractions;
}

double barOpacity(int index)
{
    if (index <= 0)
        return 1.0;
    // Index 1 gives 0.43 and index 9, the last of ten rows, 0.27. The cap on the reduction stops
    // the fading at 0.15, from index 15 on.
    return 0.45 - std::min(0.02 * index, 0.3);
}

} // namespace tessaron::brokershare
