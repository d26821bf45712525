/*
 * Tests dividends at three levels: the leaderboard notifier, the service that reads replies, and
 * the function that puts live prices on entries. The notifier runs against a service whose answers
 * are held, so replies can be given late, out of order or as failures. The service runs against a
 * scripted local backend, which also records the request targets. The pricing test needs neither,
 * as it passes entries and stocks straight to the function.
 */
#include "core/errors/appexception.h"
#include "features/home/dividends.h"

#include "../../market/repositories/marketlivetesting.h"
#include "asynctesting.h"
#include "heldcalls.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

struct Ask {
    QString sort;
    std::optional<QString> year;
};

class HeldDividends : public DividendService {
public:
    // Records the ask and opens the held call in one step, so asks[n] and call n belong to the
    // same request.
    QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString sort, std::optional<QString> year) override
    {
        asks.append({sort, year});
        return calls.call();
    }

    test::HeldCalls<DividendLeaderboardResult> calls;
    QList<Ask> asks;
};

DividendLeaderboardResult board(const QString &sort, const QString &year, const QStringList &symbols)
{
    DividendLeaderboardResult result;
    result.sort = sort;
    result.fiscalYear = year;
    for (const QString &symbol : symbols) {
        DividendLeaderboardEntry entry;
        entry.symbol = symbol;
        result.entries.append(entry);
    }
    return result;
}

// Reads the symbols from the notifier's own rows, so the checks cover their order as well as their
// content.
QStringList shown(DividendLeaderboardNotifier &notifier)
{
    QStringList symbols;
    for (const DividendLeaderboardEntry &entry : notifier.entries()->rows())
        symbols.append(entry.symbol);
    return symbols;
}

} // namespace

TEST(DividendLeaderboard, SortAndFiscalYear_ReloadOnlyWhenTheyChangeOrNothingIsShown)
{
    auto service = std::make_shared<HeldDividends>();
    DividendLeaderboardNotifier notifier(service);
    // Constructing the notifier already starts a load, which takes index 0.
    ASSERT_EQ(service->asks.size(), 1);
    EXPECT_EQ(service->asks[0].sort, QStringLiteral("total"));
    EXPECT_EQ(service->asks[0].year, std::nullopt);

    auto whileLoading = notifier.setSort(QStringLiteral("total"));
    EXPECT_EQ(service->asks.size(), 2) << "the same sort while the first load runs reloads";
    // Answered newest first: call 1 fills the list, then the late reply to call 0 must change
    // neither the entries nor the year.
    service->calls.answer(1, board(QStringLiteral("total"), QStringLiteral("2080/81"), {"A", "B"}));
    service->calls.answer(0, board(QStringLiteral("total"), QStringLiteral("2079/80"), {"OLD"}));
    EXPECT_EQ(shown(notifier), (QStringList {"A", "B"})) << "the latest command's answer wins";
    EXPECT_EQ(notifier.fiscalYear(), QStringLiteral("2080/81"));

    auto same = notifier.setSort(QStringLiteral("total"));
    EXPECT_EQ(service->asks.size(), 2) << "shown and settled: nothing to do";

    auto yield = notifier.setSort(QStringLiteral("yield"));
    // The repeated sort made no call, so this request has index 2.
    service->calls.answer(2, board(QString(), QStringLiteral("2080/81"), {"B", "A"}));
    EXPECT_EQ(notifier.sort(), QStringLiteral("yield")) << "an empty reply sort keeps the one asked for";

    auto year = notifier.setFiscalYear(QStringLiteral("2079/80"));
    // A change of year keeps the chosen sort, so yield goes out again with it.
    EXPECT_EQ(service->asks[3].year, QStringLiteral("2079/80"));
    EXPECT_EQ(service->asks[3].sort, QStringLiteral("yield"));
    service->calls.answer(3, board(QStringLiteral("yield"), QStringLiteral("2079/80"), {"C"}));
    EXPECT_EQ(notifier.requestedFiscalYear(), QStringLiteral("2079/80"));

    auto latest = notifier.setFiscalYear(std::nullopt);
    // Passing nullopt drops the chosen year from the request instead of repeating 2079/80.
    EXPECT_EQ(service->asks[4].year, std::nullopt);
    // The failure ends the load and sets the error text, while C from call 3 stays in the rows.
    service->calls.fail(4, AppException(AppExceptionKind::timeout, QStringLiteral("Timed out.")));
    EXPECT_EQ(shown(notifier), QStringList {"C"}) << "a failed load keeps the entries shown";
    EXPECT_EQ(notifier.error(), QStringLiteral("Timed out."));
    EXPECT_FALSE(notifier.loading());
}

TEST(DividendService, Replies_UnusableRepliesAreEmpty_OnlyDividendActionsKept)
{
    test::LiveBackend backend;
    DividendService service(backend.rest);
    // The reply mixes shapes: a price with a comma, a percentage as text, a year as a number, and
    // a bare 7 among the entries. The 7 is dropped, while an unreadable price costs the other
    // entry that field alone.
    backend.server.enqueue("/api/dividends/leaderboard",
        test::ScriptedResponse::json(200,
            R"({"fiscalYear":"2080/81","entries":[{"symbol":"NABIL","currentPrice":"1,250","cashPct":"12.5",)"
            R"("totalDividendPct":15,"fiscalYearAd":2024},7]})"));
    const DividendLeaderboardResult result
        = test::waitFor(service.getLeaderboard(QStringLiteral("yield"), QStringLiteral("")));
    EXPECT_EQ(backend.server.requests().back().target, QByteArray("/api/dividends/leaderboard?sort=yield"))
        << "an empty year is not sent";
    // The service fills in total here although yield was asked for; it does not copy the request's
    // sort into the result.
    EXPECT_EQ(result.sort, QStringLiteral("total")) << "a reply without a sort";
    ASSERT_EQ(result.entries.size(), 1);
    EXPECT_EQ(result.entries[0].currentPrice, 0) << "a grouped number is unreadable";
    EXPECT_EQ(result.entries[0].cashPct, 12.5);
    EXPECT_EQ(result.entries[0].fiscalYearAd, QStringLiteral("2024"));
    EXPECT_EQ(result.entries[0].bookClosureDateAd, std::nullopt);

    // Replies the client hands back that hold no leaderboard fail the read: an empty one would read as
    // "no dividends".
    const std::pair<int, QByteArray> unusable[] = {{404, "{}"}, {400, R"({"fiscalYear":"2080/81"})"}, {200, "[1]"}};
    // The 400 body has a year but no entries, and the 200 body is an array where an object is
    // needed, so a good status alone is not enough.
    for (const auto &[status, body] : unusable) {
        // A new backend for each status keeps the queued replies and recorded requests of one case
        // out of the next.
        test::LiveBackend replying;
        DividendService asked(replying.rest);
        replying.server.enqueue("/api/dividends/leaderboard", test::ScriptedResponse::json(status, body));
        EXPECT_THROW(test::waitFor(asked.getLeaderboard(QStringLiteral("yield"), std::nullopt)), AppException)
            << status;
        // For corporate actions a 404 means an empty list rather than an error, which the end of
        // this test checks.
        if (status == 404)
            continue; // a stock without corporate actions
        replying.server.enqueue("/api/stocks/NABIL/corporate-actions", test::ScriptedResponse::json(status, body));
        EXPECT_THROW(test::waitFor(asked.getRecentDividends(QStringLiteral("NABIL"))), AppException) << status;
    }

    backend.server.enqueue("/api/stocks/NABIL/corporate-actions",
        test::ScriptedResponse::json(200,
            R"({"entries":[{"kind":"dividend","cashPct":5},{"kind":"right"},{"kind":"Dividend"},{"kind":"dividend"}]})"));
    // Two of the four actions remain: the kind has to match dividend exactly, so right and
    // Dividend are dropped. The symbol is given in lower case but goes into the path in capitals,
    // and the limit is 5 when the caller names none.
    EXPECT_EQ(test::waitFor(service.getRecentDividends(QStringLiteral("nabil"))).size(), 2);
    EXPECT_EQ(backend.server.requests().back().target, QByteArray("/api/stocks/NABIL/corporate-actions?limit=5"));
    backend.server.enqueue("/api/stocks/NONE/corporate-actions", test::ScriptedResponse::json(404, "{}"));
    EXPECT_TRUE(test::waitFor(service.getRecentDividends(QStringLiteral("none"))).isEmpty()) << "404: no actions";
}

TEST(DividendLeaderboard, EntriesArePricedLiveAsTheStockList_WithTheYieldOnThatPrice)
{
    const auto entry = [](const char *symbol, double total, double price, double yield) {
        DividendLeaderboardEntry e;
        e.symbol = QString::fromLatin1(symbol);
        e.totalDividendPct = total;
        e.currentPrice = price;
        e.dividendYield = yield;
        return e;
    };
    const auto stock = [](const char *symbol, double ltp) {
        StockModel s;
        s.symbol = QString::fromLatin1(symbol);
        s.ltp = ltp;
        return s;
    };
    const struct {
        const char *name;
        DividendLeaderboardEntry served;
        QList<StockModel> stocks;
        double price, yield;
    } cases[] = {
        {"the live price, not the server's", entry("RAMCL", 15, 1796.70, 0.83), {stock("RAMCL", 1795.20)}, 1795.20,
            0.84},
        // 2.01 / 200 x 100 is 1.005: binary arithmetic rounds it down to 1.00.
        {"the yield is exact", entry("EXACT", 2.01, 210, 0.96), {stock("EXACT", 200)}, 200, 1.01},
        {"a stock the list lacks keeps the server's", entry("GONE", 10, 500, 2), {stock("OTHER", 100)}, 500, 2},
        {"no price yet keeps the server's", entry("ZERO", 10, 500, 2), {stock("ZERO", 0)}, 500, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // For RAMCL, 15 / 1795.20 x 100 is 0.8356, so 0.84 replaces the server's 0.83. A stock
        // that is absent or priced at 0 keeps both server figures, since 0 cannot serve as a
        // divisor.
        const QList<DividendLeaderboardEntry> priced = dividends::withLivePrices({c.served}, c.stocks);
        ASSERT_EQ(priced.size(), 1);
        EXPECT_EQ(priced[0].symbol, c.served.symbol);
        EXPECT_DOUBLE_EQ(priced[0].currentPrice, c.price);
        // This comparison allows just a few units in the last binary place, so the yield must
        // already be rounded to two decimals: 0.8356 would fail against 0.84.
        EXPECT_DOUBLE_EQ(priced[0].dividendYield, c.yield);
        EXPECT_DOUBLE_EQ(priced[0].totalDividendPct, c.served.totalDividendPct);
    }
}
