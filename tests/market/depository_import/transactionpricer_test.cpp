/*
 * Runs the pricer from raw history rows to staged, priced rows, first with canned closes and then
 * through the REST client against a scripted server. priceAll drops rows that move nothing, sorts
 * the rest by date, fetches closes once per symbol, and then prices each row from those closes or
 * from a fixed price for its kind. A failed fetch does not stop the run: that symbol's rows come
 * back without a price and are flagged as unread. The canned pricer overrides just the fetch, so
 * the sorting, matching and pricing under test are the real ones.
 */
#include "importtesting.h"

#include "core/base/clock.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "market/depository_import/transactionpricer.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace importtesting;

// Closes by symbol, none for another; a failing symbol's read throws as a
// refused request does.
class CannedPricer : public TransactionPricer {
public:
    // Keyed by symbol, then by ISO day text; a symbol not entered here gives an empty set of
    // closes, which is different from a failure.
    QHash<QString, Closes> closes;
    QSet<QString> failing;
    QStringList asked;

protected:
    // The co_return makes this a coroutine, so the exception is kept in the task and surfaces
    // where priceAll awaits it, not at the call. The symbol is noted before the check, so failed
    // fetches appear in asked too.
    QCoro::Task<Closes> fetchCloses(QString symbol) override
    {
        asked.append(symbol);
        if (failing.contains(symbol))
            throw AppException::fromStatusCode(503);
        co_return closes.value(symbol);
    }
};

// The price is held as text, so comparisons and failure output use the exact digits. The
// confidence is needed beside it because a price of 0 has two meanings: Standard for free bonus
// shares, Missing when no close was found.
struct Priced {
    QString price;
    PriceConfidence confidence;
    friend bool operator==(const Priced &, const Priced &) = default;
};

void PrintTo(const Priced &value, std::ostream *out)
{
    *out << value.price.toStdString() << "/" << int(value.confidence);
}

Priced pricedAs(const StagedTransaction &row)
{
    return {row.price.toString(), row.confidence};
}

// The market trades Sunday to Thursday: 2024-03-07 is a Thursday, the 8th and
// 9th a Friday and Saturday; the 10th a Sunday when it did not open.
TransactionPricer::Closes weekOfCloses()
{
    // The 5th has a close of 0 and the 10th has no entry at all, which covers both ways a day can
    // lack a usable price.
    return {{QStringLiteral("2024-03-04"), dec("505")}, {QStringLiteral("2024-03-05"), dec("0")},
        {QStringLiteral("2024-03-06"), dec("498.5")}, {QStringLiteral("2024-03-07"), dec("510")},
        {QStringLiteral("2024-03-11"), dec("520")}};
}

TEST(TransactionPricer, MarketTradesTakeTheCloseOfTheDayOrUpToAWeekBefore)
{
    struct Case {
        const char *what;
        QDate day;
        const char *description;
        Priced priced;
    };
    // The description picks the path. ON-CR and ON-DR rows search the closes, stepping back day by
    // day: the 10th, 9th and 8th have none, so the 7th's 510 is taken. The last three rows never
    // use the closes, and they are dated the 6th, when a close of 498.5 exists, to prove it.
    const Case cases[] = {
        {"the day's own close", QDate(2024, 3, 6), "ON-CR", {QStringLiteral("498.5"), PriceConfidence::Actual}},
        {"a Saturday: Thursday's", QDate(2024, 3, 9), "ON-CR", {QStringLiteral("510"), PriceConfidence::Actual}},
        {"a closed Sunday after the weekend: Thursday's", QDate(2024, 3, 10), "ON-DR",
            {QStringLiteral("510"), PriceConfidence::Actual}},
        {"a close of 0 is passed over", QDate(2024, 3, 5), "ON-CR", {QStringLiteral("505"), PriceConfidence::Actual}},
        {"seven days back still counts", QDate(2024, 3, 14), "ON-CR", {QStringLiteral("520"), PriceConfidence::Actual}},
        {"eight days back does not", QDate(2024, 3, 20), "ON-CR", {QStringLiteral("0"), PriceConfidence::Missing}},
        {"before any close", QDate(2024, 3, 1), "ON-CR", {QStringLiteral("0"), PriceConfidence::Missing}},
        {"an IPO at its issue price though a close exists", QDate(2024, 3, 6), "INITIAL PUBLIC OFFERING",
            {QStringLiteral("100"), PriceConfidence::Standard}},
        {"rights likewise", QDate(2024, 3, 6), "CA-RIGHTS", {QStringLiteral("100"), PriceConfidence::Standard}},
        {"bonus shares are free", QDate(2024, 3, 6), "CA-BONUS", {QStringLiteral("0"), PriceConfidence::Standard}},
    };
    // Row dates are midnights in Nepal, which fall on the previous day in Los Angeles. Midnight of
    // 6 March is 10:15 on the 5th there; a lookup by the local day would hit the 5th's close of 0
    // and step back to 505 instead of 498.5.
    for (const char *zone : {"Asia/Kathmandu", "America/Los_Angeles"}) {
        InZone in(zone);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(zone) + ": " + c.what);
            CannedPricer pricer;
            pricer.closes.insert(QStringLiteral("ABC"), weekOfCloses());
            const auto staged
                = test::waitFor(pricer.priceAll({historyRow("ABC", c.day, "10", true, c.description)}, {}));
            ASSERT_EQ(staged.size(), 1);
            EXPECT_EQ(pricedAs(staged[0]), c.priced);
        }
    }
}

TEST(TransactionPricer, StagesEconomicRowsByDate_OneFetchPerSymbol_MarkingStoredKeys)
{
    CannedPricer pricer;
    pricer.closes.insert(QStringLiteral("ABC"), weekOfCloses());
    pricer.closes.insert(QStringLiteral("XYZ"), {{QStringLiteral("2024-03-06"), dec("1200")}});
    pricer.failing.insert(QStringLiteral("BAD"));
    // The rows are handed over out of date order, with the latest first, so the expected order has
    // to come from sorting.
    MeroShareTransactionRow sell = historyRow("ABC", QDate(2024, 3, 11), "4", false, "ON-DR TD:9");
    // This is the earliest row and names XYZ. Since ABC is still asked for first, rows that move
    // nothing are dropped before the symbols are gathered.
    MeroShareTransactionRow transfer = historyRow("XYZ", QDate(2024, 3, 2), "1", true, "DEMAT TRANSFER");
    MeroShareTransactionRow failing = historyRow("BAD", QDate(2024, 3, 7), "3", true, "ON-CR");
    MeroShareTransactionRow buy = historyRow("ABC", QDate(2024, 3, 6), "10", true, "ON-CR TD:1");
    buy.scriptDesc = QStringLiteral("ABC BANK LIMITED - ORDINARY SHARES");
    MeroShareTransactionRow other = historyRow("XYZ", QDate(2024, 3, 6), "2.5", true, "ON-CR");

    QList<std::pair<int, int>> progress;
    // The buy's fingerprint is passed as a stored key. Its row is still staged and priced, just
    // marked, so the preview can count it as a duplicate.
    const auto staged = test::waitFor(
        pricer.priceAll({sell, transfer, failing, buy, other}, {buy.fingerprint()}, [&](int done, int count) {
            progress.append({done, count});
        }));

    EXPECT_EQ(pricer.asked, (QStringList {QStringLiteral("ABC"), QStringLiteral("XYZ"), QStringLiteral("BAD")}))
        << "in the order the sorted rows first name them";
    // Progress counts symbols, not rows, and a failed symbol counts as done, so the last report
    // still reaches 3 of 3.
    EXPECT_EQ(progress, (QList<std::pair<int, int>> {{1, 3}, {2, 3}, {3, 3}}));
    ASSERT_EQ(staged.size(), 4) << "the transfer moves nothing";
    QStringList seen;
    for (const StagedTransaction &row : staged)
        seen.append(row.symbol + QLatin1Char(' ') + row.units.toString() + QLatin1Char('@') + row.price.toString()
            + (row.alreadyImported ? QStringLiteral(" stored") : QString()));
    EXPECT_EQ(seen,
        (QStringList {QStringLiteral("ABC 10@498.5 stored"), QStringLiteral("XYZ 2.5@1200"), QStringLiteral("BAD 3@0"),
            QStringLiteral("ABC 4@520")}));
    EXPECT_EQ(staged[0].name, QStringLiteral("ABC Bank Limited"));
    // The key is the row's fingerprint, the same value that is matched against the stored keys.
    EXPECT_EQ(staged[0].key, buy.fingerprint());
    EXPECT_EQ(staged[0].date, buy.transactionDate);
    EXPECT_EQ(staged[0].source, TransactionSource::SecondaryBuy);
    EXPECT_EQ(staged[2].confidence, PriceConfidence::Missing) << "a failed symbol leaves its rows unpriced";
    QList<bool> unread;
    for (const StagedTransaction &row : staged)
        unread.append(row.priceUnread);
    EXPECT_EQ(unread, (QList<bool> {false, false, true, false})) << "only the failed symbol's rows say so";
    EXPECT_EQ(staged[3].type, TransactionType::Sell);
    EXPECT_EQ(staged[3].source, std::nullopt);
}

TEST(TransactionPricer, CleanNames)
{
    // The text from the dash on is cut and runs of spaces shrink to one. BANK and HYDRO are put in
    // title case, while the short capitals ABC, XYZ and NIC stay as written and a lower-case ltd
    // becomes Ltd. When nothing is left, as with " - PROMOTER", the symbol stands in.
    const std::pair<const char *, const char *> cases[] = {
        {"ABC BANK LIMITED - ORDINARY SHARES", "ABC Bank Limited"},
        {"XYZ HYDRO ltd", "XYZ Hydro Ltd"},
        {"  nepal   investment  BANK ", "Nepal Investment Bank"},
        {"NIC", "NIC"},
        {" - PROMOTER", "SYM"},
        {"", "SYM"},
    };
    for (const auto &[description, name] : cases)
        EXPECT_EQ(TransactionPricer::cleanName(QString::fromLatin1(description), QStringLiteral("SYM")),
            QString::fromLatin1(name))
            << description;
}

// Through the application's REST client: the price history of each symbol,
// its symbol one path segment.
TEST(TransactionPricer, AsksThePriceHistoryOfEachSymbol)
{
    test::FakeClock clock {QDateTime(QDate(2024, 3, 12), QTime(6, 0), Qt::UTC)};
    test::ScriptedHttpServer server;
    RestClient rest {{server.baseUrl()}, clock};
    // The first date carries a time and must be reduced to its day to be found. The second close
    // is not a number; it must not spoil the rest of the answer, so the row of the 9th still gets
    // 510 from the 7th.
    server.enqueue("/api/price-history/by-symbol/ABC",
        test::ScriptedResponse::json(
            200, R"({"content":[{"date":"2024-03-07T00:00:00","close":510},{"date":"2024-03-06","close":"x"}]})"));
    // The slash must travel as %2F, or the symbol would split into two path segments.
    server.enqueue("/api/price-history/by-symbol/AB%2FC", test::ScriptedResponse::json(500, "{}"));
    TransactionPricer pricer(rest);
    const auto staged = test::waitFor(pricer.priceAll({historyRow("ABC", QDate(2024, 3, 9), "1", true, "ON-CR"),
                                                          historyRow("AB/C", QDate(2024, 3, 9), "1", true, "ON-CR")},
        {}));
    ASSERT_EQ(staged.size(), 2);
    EXPECT_EQ(pricedAs(staged[0]), (Priced {QStringLiteral("510"), PriceConfidence::Actual}));
    EXPECT_EQ(pricedAs(staged[1]), (Priced {QStringLiteral("0"), PriceConfidence::Missing}));
    EXPECT_FALSE(staged[0].priceUnread);
    EXPECT_TRUE(staged[1].priceUnread) << "a refused read is no week without a close";
    // One request per symbol, so the 500 is not retried. Both rows share a day and are asked for
    // in the order given; sorting by text would have put AB/C first.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(0).target, "/api/price-history/by-symbol/ABC?size=2000");
    EXPECT_EQ(server.requests().at(1).path(), "/api/price-history/by-symbol/AB%2FC");
}

} // namespace
} // namespace tessaron
