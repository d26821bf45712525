/*
 * Turns raw depository rows into priced, dated rows for review. priceAll first drops rows without
 * economic effect and sorts the rest, then awaits the closes symbol by symbol, and only then
 * stages each row, using closeOn for the price and cleanName for the display name. A failed read
 * is remembered per symbol and does not stop the run.
 */
#include "market/depository_import/transactionpricer.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/time/markettime.h"
#include "market/portfolio/portfoliov3state.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace {

// The trade day comes on top of these, so closeOn looks at up to eight days.
constexpr int DaysBack = 7;

Decimal issuePrice()
{
    return Decimal::fromInt(100);
}

} // namespace

// Needs the client given to the public constructor. A subclass built through the protected one has
// a null m_rest and must override this.
QCoro::Task<TransactionPricer::Closes> TransactionPricer::fetchCloses(QString symbol)
{
    QCoro::Task<DayCloses> read = PortfolioClosesNotifier::fetchCloses(*m_rest, symbol);
    DayCloses closes = co_await std::move(read);
    co_return closes;
}

QCoro::Task<QList<StagedTransaction>> TransactionPricer::priceAll(
    QList<MeroShareTransactionRow> rows, QSet<QString> storedKeys, Progress progress)
{
    // Each row with its kind, read once; then by date, earliest first.
    struct Kept {
        MeroShareTransactionRow row;
        MeroShareTxKind kind;
        qint64 at;
    };
    QList<Kept> economic;
    for (MeroShareTransactionRow &row : rows) {
        const MeroShareTxKind kind = row.kind();
        if (kind != MeroShareTxKind::NonEconomic) {
            // Read before the row is moved from in the next statement.
            const qint64 at = row.transactionDate.toMSecsSinceEpoch();
            economic.append({std::move(row), kind, at});
        }
    }
    // Stable, so rows with the same time keep the order in which they came.
    std::stable_sort(economic.begin(), economic.end(), [](const Kept &a, const Kept &b) { return a.at < b.at; });

    // The list keeps the order of first appearance for the fetches; the set only answers whether a
    // symbol was met.
    QStringList symbols;
    QSet<QString> seen;
    for (const Kept &kept : std::as_const(economic)) {
        if (!seen.contains(kept.row.script)) {
            seen.insert(kept.row.script);
            symbols.append(kept.row.script);
        }
    }
    QHash<QString, Closes> closes;
    QSet<QString> unread;
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        // Best effort: the user prices the rows, told that the closes could not be read.
        try {
            Closes read = co_await fetchCloses(symbols[i]);
            closes.insert(symbols[i], std::move(read));
        } catch (const std::exception &) {
            AppLogger::w(QStringLiteral("Import closes of ") + symbols[i] + QStringLiteral(" failed"),
                errorText(std::current_exception()));
            // The symbol gets no entry in `closes`, so the staging below has to ask this set first
            // to tell a failed read from an empty one.
            unread.insert(symbols[i]);
        }
        // Also runs after a failed read, so the last call reports done equal to the count. An
        // empty function must not be called, as it would throw.
        if (progress)
            progress(int(i + 1), int(symbols.size()));
    }

    QList<StagedTransaction> staged;
    staged.reserve(economic.size());
    for (const Kept &kept : std::as_const(economic)) {
        const MeroShareTransactionRow &row = kept.row;
        StagedTransaction out;
        out.symbol = row.script;
        out.name = cleanName(row.scriptDesc, row.script);
        out.date = row.transactionDate;
        out.units = row.quantity;
        // Relies on every kind other than NonEconomic having a type; those rows were dropped
        // above.
        out.type = *transactionTypeOf(kept.kind);
        out.source = transactionSourceOf(kept.kind);
        out.key = row.fingerprint();
        out.alreadyImported = storedKeys.contains(out.key);
        // The order of the branches decides the price. A bonus comes first and keeps the default
        // price of 0, but as Standard, so needsPrice does not list it.
        if (out.type == TransactionType::Bonus) {
            out.confidence = PriceConfidence::Standard;
        } else if (out.source == TransactionSource::Ipo || out.source == TransactionSource::Rights) {
            out.price = issuePrice();
            out.confidence = PriceConfidence::Standard;
        } else if (unread.contains(row.script)) {
            // Price and confidence keep their defaults, 0 and Missing, just as when no close is
            // found; only this flag differs.
            out.priceUnread = true;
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
    // Nepal is 5:45 ahead of UTC, so a time of 20:00 UTC already belongs to the next day there.
    const QDate day = MarketTime::toNepal(date).date();
    for (int back = 0; back <= DaysBack; ++back) {
        const auto found = closes->constFind(importDayKey(day.addDays(-back)));
        // A stored close of 0 counts as none. For a trade on day 10 with 0 on day 10, nothing on
        // day 9 and 250 on day 8, the result is 250.
        if (found != closes->constEnd() && *found > Decimal())
            return *found;
    }
    return std::nullopt;
}

QString TransactionPricer::cleanName(const QString &description, const QString &symbol)
{
    if (description.isEmpty())
        return symbol;
    // Only the first " - " cuts. A description that starts with it leaves nothing before the cut,
    // and the symbol is used.
    const qsizetype dash = description.indexOf(QLatin1String(" - "));
    const QString head = (dash < 0 ? description : description.left(dash)).trimmed();
    if (head.isEmpty())
        return symbol;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList words = head.split(blanks, Qt::SkipEmptyParts);
    for (QString &word : words) {
        // "LTD" stays as it is, "BANK" is too long and becomes "Bank", "of" is not in capitals and
        // becomes "Of".
        if (word.size() < 4 && word == word.toUpper())
            continue;
        word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(QLatin1Char(' '));
}

} // namespace tessaron
