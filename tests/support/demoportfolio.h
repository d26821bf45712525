#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

// The stand-in's demo user's "Main Portfolio" as its seed writes it: two buys
// of a bank with the exchange's fees, a partial sale, a bonus, one recorded
// cash dividend and an IPO allotment at par, at 15:00 Nepal time in 2025.
// With the prices of one moment of the open market, so a test can follow
// one figure through every page that shows it.
namespace tessaron::demoportfolio {

inline Decimal exactly(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

inline StockTransaction row(const char *id, TransactionType type, const char *symbol, const char *units,
    const char *price, const char *commission, QDate day)
{
    StockTransaction t;
    t.id = QString::fromLatin1(id);
    t.portfolioId = QStringLiteral("demo-main");
    t.type = type;
    t.symbol = QString::fromLatin1(symbol);
    t.units = exactly(units);
    t.price = exactly(price);
    t.commission = exactly(commission);
    t.date = QDateTime(day, QTime(15, 0), QTimeZone(20700));
    return t;
}

inline QList<StockTransaction> transactions()
{
    using T = TransactionType;
    return {
        row("demo-t01", T::Buy, "DEUBL", "100", "354.4", "157.9", QDate(2025, 1, 12)),
        row("demo-t02", T::Buy, "DEUBL", "50", "377", "95.69", QDate(2025, 3, 9)),
        row("demo-t03", T::Sell, "DEUBL", "60", "359.5", "105.89", QDate(2025, 6, 15)),
        row("demo-t04", T::Bonus, "DEUBL", "15", "0", "0", QDate(2025, 7, 20)),
        row("demo-t05", T::Dividend, "DEUBL", "1", "450", "0", QDate(2025, 8, 17)),
        row("demo-t06", T::Buy, "ACHHP", "10", "100", "0", QDate(2025, 2, 16)),
    };
}

// The last traded prices the pages showed together: a value of Rs 42,770.
inline constexpr const char *BankPrice = "309.8";
inline constexpr const char *HydroPrice = "1024.1";

// A moment when both holdings are more than a year old.
inline QDateTime now()
{
    return QDateTime(QDate(2027, 1, 1), QTime(1, 45), QTimeZone(20700));
}

} // namespace tessaron::demoportfolio
