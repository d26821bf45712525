/*
 * Shared helpers that turn short literals into the decimals, dates and depository rows the import
 * tests work on, with a scope guard that switches the process time zone.
 */
#pragma once

#include "core/base/decimal.h"
#include "market/depository_import/depositoryrows.h"

#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <ctime>
#include <ostream>

namespace tessaron {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Decimal
// and not in importtesting.
inline void PrintTo(const Decimal &value, std::ostream *out)
{
    *out << value.toString().toStdString();
}

} // namespace tessaron

namespace tessaron::importtesting {

// The text must parse, since the result is unwrapped at once.
inline Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The device's zone for one scope.
class InZone {
public:
    // The old value is read in the initializer, before the body overwrites TZ.
    explicit InZone(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library reread TZ, which is process-wide state.
        tzset();
    }
    ~InZone()
    {
        qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

inline MeroShareTransactionRow historyRow(
    const char *script, QDate day, const char *quantity, bool credit, const char *description)
{
    MeroShareTransactionRow row;
    row.script = QString::fromLatin1(script);
    row.scriptDesc = row.script + QStringLiteral(" LIMITED");
    row.transactionDate = nepalMidnight(day);
    row.quantity = dec(quantity);
    row.isCredit = credit;
    row.historyDesc = QString::fromLatin1(description);
    return row;
}

} // namespace tessaron::importtesting
