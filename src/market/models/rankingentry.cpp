/*
 * Converts ranking rows from and to JSON, prints and hashes them, and drops rows that contradict
 * their ranking's direction. Reading, writing, text and hash each name all eight fields, so a new
 * field has to be added to each of them; the defaulted equality picks it up by itself.
 */
#include "market/models/rankingentry.h"

#include "market/models/modeljson.h"

namespace tessaron {

using namespace modeljson;

RankingEntry RankingEntry::fromJson(const QJsonObject &json)
{
    RankingEntry entry;
    entry.symbol = requireText(json, QStringLiteral("symbol"));
    entry.companyName = readText(json, QStringLiteral("companyName"));
    entry.ltp = readDouble(json, QStringLiteral("ltp"));
    entry.change = readDouble(json, QStringLiteral("change"));
    entry.percentChange = readDouble(json, QStringLiteral("percentChange"));
    entry.volume = readInt(json, QStringLiteral("volume"));
    entry.turnover = readDouble(json, QStringLiteral("turnover"));
    entry.transactions = readInt(json, QStringLiteral("transactions"));
    return entry;
}

QJsonObject RankingEntry::toJson() const
{
    return QJsonObject {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("companyName"), companyName},
        {QStringLiteral("ltp"), ltp},
        {QStringLiteral("change"), change},
        {QStringLiteral("percentChange"), percentChange},
        {QStringLiteral("volume"), volume},
        {QStringLiteral("turnover"), turnover},
        {QStringLiteral("transactions"), transactions},
    };
}

QString RankingEntry::toString() const
{
    // One arg() call with all the texts substitutes in a single pass, so a "%2" inside a company
    // name is not taken for a placeholder.
    return QStringLiteral("RankingEntry(symbol: %1, companyName: %2, ltp: %3, change: %4, percentChange: %5, "
                          "volume: %6, turnover: %7, transactions: %8)")
        .arg(symbol, companyName, describe(ltp), describe(change), describe(percentChange), QString::number(volume),
            describe(turnover), QString::number(transactions));
}

size_t qHash(const RankingEntry &entry, size_t seed)
{
    using ::qHash;
    // The hash takes in the same fields that operator== compares; the doubles follow one by one,
    // each result seeding the next.
    seed = qHashMulti(seed, entry.symbol, entry.companyName, entry.volume, entry.transactions);
    for (double value : {entry.ltp, entry.change, entry.percentChange, entry.turnover})
        seed = hashDouble(value, seed);
    return seed;
}

QList<RankingEntry> keepMatchingDirection(RankingType type, const QList<RankingEntry> &entries)
{
    // Only these two rankings imply a sign. With moves of 1.2, 0 and -0.4, gainers keep the first
    // row, losers the last, and turnover all three.
    if (type != RankingType::gainers && type != RankingType::losers)
        return entries;
    QList<RankingEntry> kept;
    for (const RankingEntry &entry : entries) {
        // Comparisons with NaN are false, so such rows leave both lists.
        const bool matches = type == RankingType::gainers ? entry.percentChange > 0 : entry.percentChange < 0;
        if (matches)
            kept.append(entry);
    }
    return kept;
}

} // namespace tessaron

#include "moc_rankingentry.cpp"
