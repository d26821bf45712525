#pragma once

#include "features/broker_flow/brokerflow.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

struct BrokerStockEntry;

// The shared picture of a ranked broker list: its key, title, summary and the
// card's labels. A list of one stock's brokers carries the broker's name in
// `symbol` and its number in `sector`.
namespace brokershare {

// Rows the picture and the summary use; the ranked list shows fewer.
inline constexpr int kShareRows = 10;
inline constexpr int kRankedRows = 5;

// "Top Buyers", "Top Holders", "Top Sellers"
QString brokersTitle(BrokerFlow flow);
// "Top Buys", "Top Holdings", "Top Sells"
QString stocksTitle(BrokerFlow flow);
// The side's title for the rows, " · " and the context label.
QString title(BrokerFlow flow, BrokerRowSubject subject, const QString &context);
// Of the absolute value: 25000000 -> "2.50 Cr", 1500000 -> "15.00 L", 99999 -> "100.0 K", 700 -> "700".
QString qty(qint64 quantity);
// A row's amount in the money style: 25000000 -> "Rs 2.50 Cr"; none reads "Rs N/A".
QString amount(double rupees);
// "Broker 58 · Name", "Broker 58" for a name of digits only, the bare name
// without a number, "—" for neither.
QString brokerLabel(const BrokerStockEntry &row);
// "B58", else the name's first eight characters, else "—".
QString brokerShort(const BrokerStockEntry &row);
// The row's label in the list: the broker's, or the stock's symbol.
QString rowLabel(const BrokerStockEntry &row, BrokerRowSubject subject);
// "Dec 04, 2025" of the instant's Nepal day.
QString dataDate(const QDateTime &instant);
// Changes with the list, the side, the period and the date.
QString contentKey(BrokerFlow flow, BrokerRowSubject subject, const QString &context, const QString &period,
    const std::optional<QDateTime> &dataTime, const QList<BrokerStockEntry> &rows);
// The text shared with the picture; `link` ends it.
QString summary(BrokerFlow flow, BrokerRowSubject subject, const QString &context, const QList<BrokerStockEntry> &rows,
    const std::optional<QDateTime> &dataTime, const QString &link);
// Each bar's part of the full width (the largest absolute quantity).
QList<double> barFractions(const QList<BrokerStockEntry> &rows);
// The first bar in the side's colour, later ones fading to 0.27.
double barOpacity(int index);

} // namespace brokershare

} // namespace tessaron
