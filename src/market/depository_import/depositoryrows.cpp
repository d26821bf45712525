#include "market/depository_import/depositoryrows.h"

#include "core/time/markettime.h"

#include <QTimeZone>

namespace tessaron {

MeroShareTxKind MeroShareTransactionRow::kind() const
{
    const QString description = historyDesc.toUpper();
    const auto has = [&](const char *mark) { return description.contains(QLatin1String(mark)); };
    if (has("INITIAL PUBLIC OFFERING") || has("IPO"))
        return MeroShareTxKind::Ipo;
    if (has("BONUS"))
        return MeroShareTxKind::Bonus;
    if (has("RIGHT"))
        return MeroShareTxKind::Rights;
    if (has("ON-CR"))
        return MeroShareTxKind::SecondaryBuy;
    if (has("ON-DR"))
        return MeroShareTxKind::SecondarySell;
    return MeroShareTxKind::NonEconomic;
}

std::optional<TransactionType> MeroShareTransactionRow::transactionType() const
{
    switch (kind()) {
    case MeroShareTxKind::Ipo:
    case MeroShareTxKind::Rights:
    case MeroShareTxKind::SecondaryBuy: return TransactionType::Buy;
    case MeroShareTxKind::Bonus: return TransactionType::Bonus;
    case MeroShareTxKind::SecondarySell: return TransactionType::Sell;
    case MeroShareTxKind::NonEconomic: break;
    }
    return std::nullopt;
}

std::optional<TransactionSource> MeroShareTransactionRow::transactionSource() const
{
    switch (kind()) {
    case MeroShareTxKind::Ipo: return TransactionSource::Ipo;
    case MeroShareTxKind::Bonus: return TransactionSource::Bonus;
    case MeroShareTxKind::Rights: return TransactionSource::Rights;
    case MeroShareTxKind::SecondaryBuy: return TransactionSource::SecondaryBuy;
    case MeroShareTxKind::SecondarySell:
    case MeroShareTxKind::NonEconomic: break;
    }
    return std::nullopt;
}

QString MeroShareTransactionRow::fingerprint() const
{
    return QStringList {script, importDayKey(transactionDate.toUTC().date()), quantity.toFixed(2),
        isCredit ? QStringLiteral("C") : QStringLiteral("D"), historyDesc.trimmed()}
        .join(QLatin1Char('|'));
}

QDateTime nepalMidnight(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), QTimeZone(MarketTime::NepalOffsetSeconds));
}

QString importDayKey(const QDate &day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

} // namespace tessaron
