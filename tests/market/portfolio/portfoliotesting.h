#pragma once

#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <ostream>

namespace tessaron {

// Failures print the exact value, not its bytes.
inline void PrintTo(const Decimal &value, std::ostream *out)
{
    *out << value.toString().toStdString();
}

} // namespace tessaron

namespace tessaron::portfoliotesting {

inline Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The clock every test values against: noon in Nepal.
inline QDateTime testNow()
{
    return QDateTime(QDate(2025, 6, 15), QTime(12, 0), QTimeZone(20700));
}

inline QDateTime daysBefore(const QDateTime &now, qint64 days)
{
    return now.addMSecs(-days * 24 * 60 * 60 * 1000);
}

// One transaction in a line of a table: kind, symbol, units, price,
// commission, days before testNow(), the sale's tax rate and basis.
struct Row {
    Row(TransactionType type, const char *symbol, const char *units, const char *price, const char *commission = "0",
        qint64 daysAgo = 10, const char *cgtRate = "0.075", const char *customWacc = nullptr)
        : type(type),
          symbol(symbol),
          units(units),
          price(price),
          commission(commission),
          daysAgo(daysAgo),
          cgtRate(cgtRate)
    {
        if (customWacc)
            this->customWacc = customWacc;
    }

    TransactionType type;
    const char *symbol;
    const char *units;
    const char *price;
    const char *commission;
    qint64 daysAgo;
    const char *cgtRate;
    std::optional<const char *> customWacc;
};

inline StockTransaction transaction(const Row &row, const QDateTime &now = testNow())
{
    StockTransaction t;
    t.symbol = QString::fromLatin1(row.symbol);
    t.portfolioId = QStringLiteral("p1");
    t.type = row.type;
    t.units = dec(row.units);
    t.price = dec(row.price);
    t.commission = dec(row.commission);
    t.date = daysBefore(now, row.daysAgo);
    t.cgtRate = dec(row.cgtRate);
    if (row.customWacc)
        t.customWacc = dec(*row.customWacc);
    return t;
}

inline QList<StockTransaction> transactions(std::initializer_list<Row> rows)
{
    QList<StockTransaction> list;
    for (const Row &row : rows)
        list.append(transaction(row));
    return list;
}

} // namespace tessaron::portfoliotesting
