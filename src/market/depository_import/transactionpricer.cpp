#include "market/depository_import/transactionpricer.h"

#include "core/time/markettime.h"
#include "market/portfolio/portfoliov3state.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace {

constexpr int DaysBack = 7;

Decimal issuePrice()
{
    return Decimal::fromInt(100);
}

} // namespace

QCoro::Task<TransactionPricer::Closes> TransactionPricer::fetchCloses(QString symbol)
{
    std::optional<DayCloses> closes = co_await PortfolioClosesNotifier::fetchCloses(*m_rest, symbol);
    co_return closes ? std::move(*closes) : Closes();
}

QCoro::Task<QList<StagedTransaction>> TransactionPricer::priceAll(
    QList<MeroShareTransactionRow> rows, QSet<QString> storedKeys, Progress progress)
{
    QList<MeroShareTransactionRow> economic;
    for (MeroShareTransactionRow &row : rows)
        if (row.isEconomic())
            economic.append(std::move(row));
    std::stable_sort(
        economic.begin(), economic.end(), [](const MeroShareTransactionRow &a, const MeroShareTransactionRow &b) {
            return a.transactionDate < b.transactionDate;
        });

    QStringList symbols;
    for (const MeroShareTransactionRow &row : std::as_const(economic))
        if (!symbols.contains(row.script))
            symbols.append(row.script);
    QHash<QString, Closes> closes;
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        closes.insert(symbols[i], co_await fetchCloses(symbols[i]));
        if (progress)
            progress(int(i + 1), int(symbols.size()));
    }

    QList<StagedTransaction> staged;
    staged.reserve(economic.size());
    for (const MeroShareTransactionRow &row : std::as_const(economic)) {
        StagedTransaction out;
        out.symbol = row.script;
        out.name = cleanName(row.scriptDesc, row.script);
        out.date = row.transactionDate;
        out.units = row.quantity;
        out.type = *row.transactionType();
        out.source = row.transactionSource();
        out.key = row.fingerprint();
        out.alreadyImported = storedKeys.contains(out.key);
        if (out.type == TransactionType::Bonus) {
            out.confidence = PriceConfidence::Standard;
        } else if (out.source == TransactionSource::Ipo || out.source == TransactionSource::Rights) {
            out.price = issuePrice();
            out.confidence = PriceConfidence::Standard;
        } else if (const auto close = closeOn(&closes[row.script], row.transactionDate)) {
            out.price = *close;
            out.confidence = PriceConfidence::Actual;
        }
        staged.append(std::move(out));
    }
    co_return staged;
}

std::optional<Decimal> TransactionPricer::closeOn(const Closes *closes, const QDateTime &date)
{
    if (!closes || closes->isEmpty())
        return std::nullopt;
    const QDate day = MarketTime::toNepal(date).date();
    for (int back = 0; back <= DaysBack; ++back) {
        const auto found = closes->constFind(importDayKey(day.addDays(-back)));
        if (found != closes->constEnd() && *found > Decimal())
            return *found;
    }
    return std::nullopt;
}

QString TransactionPricer::cleanName(const QString &description, const QString &symbol)
{
    if (description.isEmpty())
        return symbol;
    const qsizetype dash = description.indexOf(QLatin1String(" - "));
    const QString head = (dash < 0 ? description : description.left(dash)).trimmed();
    if (head.isEmpty())
        return symbol;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = head.split(blanks, Qt::SkipEmptyParts);
    for (QString &word : words) {
        if (word.size() < 4 && word == word.toUpper())
            continue;
        word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace tessaron
