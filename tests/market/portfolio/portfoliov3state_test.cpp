/*
 * Tests the state behind the portfolio screens over an in-memory Firestore, a scripted HTTP server
 * and an in-memory settings box. Data runs one way: the portfolio list and the selection give the
 * active portfolio, that decides which transactions are watched, and their symbols decide which
 * closes are read over REST. Some tests call the static functions that choose, decode, price and
 * sort; the fixture's tests build the chain of notifiers by hand, each taking earlier ones by
 * reference. Updates arrive through the event loop, so a test waits with settleUntil before it
 * looks at a result.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/network/rest/restclient.h"
#include "core/storage/boxstore.h"
#include "fakeclock.h"
#include "market/portfolio/portfoliov3providers.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio/portfoliov3state.h"
#include "scriptedhttpserver.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonValue>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// A box store in memory whose writes complete at once; closable.
class SettingsBoxes final : public BoxStore {
public:
    // Reported by isAvailable, open and isBoxOpen. The reads and writes below do not look at it,
    // so the code under test has to ask before it stores.
    bool open_ = true;
    // One map for all boxes: the box name is ignored, so a key must be unique across them.
    QHash<QString, QJsonValue> values;

    bool isAvailable() const override { return open_; }
    // Answers with the flag and does not change it, so a store set to closed stays closed.
    QCoro::Task<bool> open(const QStringList &) override { co_return open_; }
    bool isBoxOpen(const QString &) const override { return open_; }
    std::optional<QJsonValue> get(const QString &, const QString &key) const override
    {
        // A missing key gives no value at all, which differs from a stored JSON null.
        return values.contains(key) ? std::optional(values.value(key)) : std::nullopt;
    }
    QCoro::Task<bool> put(const QString &, const QString &key, const QJsonValue &value) override
    {
        // Nothing is awaited here, so the value is in the map by the time the call returns.
        values.insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &, const QString &key) override
    {
        values.remove(key);
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &) override
    {
        values.clear();
        co_return true;
    }
};

Decimal amountOf(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// Runs the event loop until the condition holds, for at most `rounds` milliseconds or so.
bool settleUntil(const std::function<bool()> &done, int rounds = 2000)
{
    // The limit matters most where a test expects the condition not to come true: such a wait runs
    // through all its rounds, so those calls pass a small number.
    for (int i = 0; i < rounds && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::msleep(1);
    }
    return done();
}

Portfolio aPortfolio(const char *id, bool isDefault = false)
{
    Portfolio p;
    p.id = QLatin1String(id);
    p.name = p.id;
    p.isDefault = isDefault;
    return p;
}

// The type keeps its default, which the holdings count as a purchase; a sale sets it afterwards.
// The date counts back from the same instant as the fixture's clock.
StockTransaction boughtAt(const char *symbol, const char *units, const char *price, int daysAgo = 30)
{
    StockTransaction t;
    t.symbol = QLatin1String(symbol);
    t.portfolioId = QStringLiteral("p1");
    t.units = amountOf(units);
    t.price = amountOf(price);
    t.date = QDateTime(QDate(2025, 3, 9), QTime(4, 15), Qt::UTC).addDays(-daysAgo);
    return t;
}

// Builds the price history's JSON by hand. The date is quoted and the close is not, so
// {"2025-03-07", "520"} becomes {"date":"2025-03-07","close":520}; a quoted close would be passed
// over by the decoder.
QByteArray closesReply(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    QByteArray body = R"({"content":[)";
    bool first = true;
    for (const auto &[date, close] : rows) {
        if (!first)
            body += ',';
        first = false;
        body += QByteArray(R"({"date":")") + date + R"(","close":)" + close + "}";
    }
    return body + "]}";
}

TEST(PortfolioV3State, TheActivePortfolioIsTheSelectedThenTheDefaultThenTheFirst)
{
    const QList<Portfolio> listed {aPortfolio("newest"), aPortfolio("main", true), aPortfolio("old")};
    const QList<Portfolio> noDefault {aPortfolio("newest"), aPortfolio("old")};
    // Without a default, a selection that is no longer listed falls through to the first
    // portfolio.
    const struct {
        QList<Portfolio> list;
        std::optional<QString> selected;
        std::optional<QString> active;
    } cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{}, QStringLiteral("main"), std::nullopt},
        {listed, std::nullopt, QStringLiteral("main")},
        {listed, QStringLiteral("old"), QStringLiteral("old")},
        {listed, QStringLiteral("deleted"), QStringLiteral("main")},
        {noDefault, QStringLiteral("deleted"), QStringLiteral("newest")},
    };
    for (const auto &c : cases) {
        // An id that is not in the list counts as no selection, so a deleted portfolio leads back
        // to the default. An empty list gives none, whatever is selected.
        const auto chosen = ActivePortfolio::choose(c.list, c.selected);
        EXPECT_EQ(chosen ? std::optional(chosen->id) : std::nullopt, c.active)
            << c.selected.value_or("-").toStdString();
    }
}

TEST(PortfolioV3State, CloseRepliesReadTheirRowsByDayKey)
{
    // Three outcomes are kept apart: rows, a readable reply without rows, and a reply that is no
    // price history. The last gives no value, so a 200 with the wrong shape can be treated as a
    // failure and not as a stock without closes. Keys are cut to the day, which is why the two
    // rows of 2025-03-07 meet. Rows with a null or absent date, a close in quotes or no object at
    // all are skipped one by one.
    const struct {
        const char *body;
        std::optional<QStringList> closes; // "day=close", sorted
    } cases[] = {
        {R"({"content":[{"date":"2025-03-07T00:00:00","close":512.5},{"date":"2025-03-06","close":500}]})",
            QStringList {"2025-03-06=500", "2025-03-07=512.5"}},
        // A later row of the same day replaces the earlier; odd rows are passed over.
        {R"({"content":[{"date":"2025-03-07","close":1},{"date":"2025-03-07T10:00","close":2},{"date":null,"close":3},)"
         R"({"close":4},{"date":"2025-03-05","close":"5"},7,{"date":"2025-03-04","close":0.1}]})",
            QStringList {"2025-03-04=0.1", "2025-03-07=2"}},
        {R"({"content":[]})", QStringList {}},
        {R"({"content":{}})", std::nullopt},
        {R"({"rows":[]})", std::nullopt},
        {R"([1,2])", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto &c : cases) {
        const auto read = PortfolioClosesNotifier::decodeCloses(QByteArray(c.body));
        std::optional<QStringList> described;
        if (read) {
            described = QStringList();
            for (auto it = read->cbegin(); it != read->cend(); ++it)
                described->append(it.key() + QLatin1Char('=') + it.value().toString());
            // Sorted so that the comparison does not depend on the map's own order.
            described->sort();
        }
        EXPECT_EQ(described, c.closes) << c.body;
    }

    // The last close is the greatest day's, not the last row's; none at 0.
    const QHash<QString, DayCloses> closes {
        {QStringLiteral("NABIL"),
            {{QStringLiteral("2025-03-07"), amountOf("512.5")}, {QStringLiteral("2025-02-01"), amountOf("600")}}},
        {QStringLiteral("ZERO"), {{QStringLiteral("2025-03-07"), Decimal()}}}, {QStringLiteral("NONE"), {}}};
    // Day keys written year first compare as text in date order: 2025-03-07 is greater than
    // 2025-02-01, so NABIL gives 512.5 and not 600. A close of 0 and a stock without rows leave no
    // entry, hence the size of 1.
    const auto last = PortfolioClosesNotifier::lastClosesOf(closes);
    EXPECT_EQ(last.size(), 1);
    EXPECT_EQ(last.value(QStringLiteral("NABIL")), amountOf("512.5"));
}

TEST(PortfolioV3State, HoldingsArePricedLiveThenAtTheLastCloseThenLeftUnpriced)
{
    const QList<StockTransaction> transactions {boughtAt("NABIL", "10", "500"), boughtAt("HDL", "5", "400"),
        boughtAt("UPPER", "2", "300"), boughtAt("SOLD", "3", "100")};
    QList<StockTransaction> withSale = transactions;
    // Sells all three units bought 20 days earlier, which closes the holding.
    StockTransaction sale = boughtAt("SOLD", "3", "120", 10);
    sale.type = TransactionType::Sell;
    withSale.append(sale);
    // NABIL's quote has a price of 0 beside a day's move of 5, to show that the move is dropped
    // together with the unusable price. HDL's quote is complete, and UPPER has neither a quote nor
    // a close.
    const LiveQuotes live {
        {QStringLiteral("NABIL"), {amountOf("0"), amountOf("5"), amountOf("1"), QStringLiteral("Banking")}},
        {QStringLiteral("HDL"), {amountOf("610"), amountOf("10"), amountOf("1.667"), QString()}}};
    const QHash<QString, Decimal> lastCloses {{QStringLiteral("NABIL"), amountOf("512.5")}};

    const QList<Holding> holdings = PortfolioV3Holdings::price(withSale, live, lastCloses, CalculationSettings());
    // Each holding becomes symbol, price, day's move, hasPrice and isLastClose, the two flags as 1
    // or 0.
    QStringList described;
    for (const Holding &h : holdings)
        described.append(QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(h.symbol, h.ltp.toString(), h.dayChange.toString())
                             .arg(h.hasPrice)
                             .arg(h.isLastClose));
    // By value NABIL is worth 10 x 512.5 = 5125 and HDL 5 x 610 = 3050, while the unpriced UPPER
    // counts as 0. SOLD comes after the open ones.
    EXPECT_EQ(described, QStringList({"NABIL 512.5 0 1 1", "HDL 610 10 1 0", "UPPER 0 0 0 0", "SOLD 0 0 0 0"}))
        << "open by value, then closed; ltp 0 falls back to the last close";

    const QDateTime now(QDate(2025, 3, 9), QTime(4, 15), Qt::UTC);
    auto symbols = [&](HoldingFilter filter, HoldingSort sort) {
        QStringList list;
        for (const Holding &h : PortfolioV3Holdings::visible(holdings, filter, sort, now))
            list.append(h.symbol);
        return list;
    };
    EXPECT_EQ(symbols(HoldingFilter::Sold, HoldingSort::Name), QStringList({"SOLD"}));
    EXPECT_EQ(symbols(HoldingFilter::All, HoldingSort::Name), QStringList({"HDL", "NABIL", "SOLD", "UPPER"}));
    // Units held are 10, 5 and 2.
    EXPECT_EQ(symbols(HoldingFilter::Holding, HoldingSort::Units), QStringList({"NABIL", "HDL", "UPPER"}));
    EXPECT_EQ(
        symbols(HoldingFilter::AllSoldHidden, HoldingSort::Units), symbols(HoldingFilter::Holding, HoldingSort::Units));
    // HDL is the one holding with a move today. NABIL was priced at a past close, so its move is
    // 0, like that of the unpriced UPPER.
    EXPECT_EQ(symbols(HoldingFilter::Holding, HoldingSort::TodaysMove), QStringList({"HDL", "NABIL", "UPPER"}));

    // Two open holdings of unknown sector form one "Other" slice; the unpriced one is left out.
    QList<Holding> open;
    // The slices are made from open holdings, so the closed one is taken out first.
    for (const Holding &h : holdings)
        if (h.isOpen())
            open.append(h);
    // HDL has no quote here at all, yet its 3050 is in the total below: the value comes from the
    // holding's own price, and the quotes serve to name the sector.
    const LiveQuotes unknownSectors {{QStringLiteral("NABIL"), {amountOf("512.5"), {}, {}, QString()}}};
    const QList<SectorSlice> slices = PortfolioV3Holdings::sectors(open, unknownSectors);
    ASSERT_EQ(slices.size(), 1);
    EXPECT_EQ(slices.first().sector, QStringLiteral("Other"));
    EXPECT_EQ(slices.first().stockCount, 2);
    EXPECT_EQ(slices.first().value, amountOf("8175")); // 10 x 512.5 + 5 x 610
    EXPECT_EQ(slices.first().percent, amountOf("100"));
    // An empty list has no total to take a share of, and gives no slices.
    EXPECT_TRUE(PortfolioV3Holdings::sectors({}, live).isEmpty());
}

// The graph over the in-memory store and a scripted REST API: a listener's
// update re-derives, a newer closes run wins over an older one that answers
// late, and a failing symbol fails the closes.
class PortfolioV3Graph : public ::testing::Test {
protected:
    void SetUp() override
    {
        uid = auth.addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
        auth.signInAs(uid);
        // Both portfolios have the same creation time, so it is the default flag that makes p1 the
        // active one.
        putPortfolio("p1", true);
        putPortfolio("p2");
    }

    // No type is written, and the list still takes these documents in: a portfolio without one is
    // not treated as paper.
    void putPortfolio(const char *id, bool isDefault = false)
    {
        store.putDocument(QStringLiteral("users/%1/portfolios/%2").arg(uid, QLatin1String(id)),
            {{QStringLiteral("name"), QLatin1String(id)}, {QStringLiteral("isDefault"), isDefault},
                {QStringLiteral("createdAt"), clock.now()}});
    }

    // Takes the transaction by value and sets the portfolio on the copy, so boughtAt's p1 can be
    // replaced. The id names the document and is not stored as a field.
    void put(const QString &id, StockTransaction t, const char *portfolioId = "p1")
    {
        t.portfolioId = QLatin1String(portfolioId);
        QVariantMap fields = t.toJson();
        fields.remove(QStringLiteral("id"));
        store.putDocument(QStringLiteral("users/%1/transactions/%2").arg(uid, id), fields);
    }

    test::FakeClock clock {QDateTime(QDate(2025, 3, 9), QTime(4, 15), Qt::UTC)};
    FakeFirestore store {clock};
    FakeFirebaseAuth auth {clock};
    PortfolioV3Repository repository {store, auth, clock};
    // Declared before the client, which takes the server's base URL when it is built.
    test::ScriptedHttpServer server;
    RestClient rest {{server.baseUrl()}, clock};
    QString uid;
};

TEST_F(PortfolioV3Graph, AListenerUpdateReDerives_AndTheLatestClosesRunWins)
{
    put(QStringLiteral("a"), boughtAt("NABIL", "10", "500"));
    put(QStringLiteral("b"), boughtAt("NIC/A", "1", "100")); // another writer's symbol: still one path segment
    put(QStringLiteral("x"), boughtAt("HDL", "1", "1"), "p2");
    // The older day stands last with the higher close: reading the last row would give 999, while
    // the greatest day gives 520.
    const QByteArray nabilCloses = closesReply({{"2025-03-07", "520"}, {"2025-02-01", "999"}});
    server.enqueue("/api/price-history/by-symbol/NABIL", test::ScriptedResponse::json(200, nabilCloses));
    server.enqueue("/api/price-history/by-symbol/NIC%2FA", test::ScriptedResponse::json(500, "{}"));
    // Keeps back the reply to the first run's NABIL request until release(), so a second run can
    // start and finish while the first still waits.
    test::HeldReply firstNabil = server.hold("/api/price-history/by-symbol/NABIL");

    // The order is that of the references: list and selection, the active portfolio, its
    // transactions, then the closes. Destruction runs in reverse, so each goes before what it
    // refers to.
    PortfolioListNotifier list(repository);
    SelectedPortfolioNotifier selection;
    ActivePortfolio active(list, selection);
    ActiveTransactionsNotifier transactions(active, repository);
    PortfolioClosesNotifier closes(transactions, rest);
    EXPECT_TRUE(transactions.loading());
    EXPECT_FALSE(transactions.isPortfolioEmpty()) << "not empty while loading";

    ASSERT_TRUE(settleUntil([&] { return transactions.hasValue(); }));
    EXPECT_EQ(active.portfolio()->id, QStringLiteral("p1"));
    EXPECT_EQ(transactions.transactions().size(), 2);
    // The new transaction must come after this point; otherwise there might be one run and no
    // older one to overtake.
    ASSERT_TRUE(settleUntil([&] { return firstNabil.isWaiting(); }));
    EXPECT_TRUE(closes.loading());
    EXPECT_TRUE(closes.lastCloses().isEmpty()) << "nothing priced while the first closes load";

    // A new transaction arrives through the listener: the closes run again.
    server.enqueue("/api/price-history/by-symbol/NABIL", test::ScriptedResponse::json(200, nabilCloses));
    // A server error and a missing history count alike below: both symbols are reported missing,
    // and neither stops NABIL from being read.
    server.enqueue("/api/price-history/by-symbol/NIC%2FA", test::ScriptedResponse::json(500, "{}"));
    server.enqueue("/api/price-history/by-symbol/UPPER", test::ScriptedResponse::json(404, "{}"));
    put(QStringLiteral("c"), boughtAt("UPPER", "2", "300"));
    // Waits on the transactions first. The closes were loading before the new row came, so their
    // state alone would not show which run had ended.
    ASSERT_TRUE(settleUntil([&] { return transactions.transactions().size() == 3; }));
    ASSERT_TRUE(settleUntil([&] { return !closes.loading(); }));
    EXPECT_EQ(closes.lastCloses(), (QHash<QString, Decimal> {{QStringLiteral("NABIL"), amountOf("520")}}))
        << "the newer run, by the greatest day key; failing symbols have none";
    EXPECT_EQ(closes.missing(), (QStringList {QStringLiteral("NIC/A"), QStringLiteral("UPPER")}));
    // One missing symbol is enough for a failure, although NABIL's closes were read and still give
    // a last price.
    EXPECT_EQ(closes.phase(), LoadPhase::failed);
    // The page size is sent along, so a long history comes in one reply.
    EXPECT_EQ(server.requests().at(0).target, "/api/price-history/by-symbol/NABIL?size=2000");

    // The second run asked for it. The first is still waiting for NABIL, which shows that a run
    // asks for its symbols one after another.
    EXPECT_EQ(server.requestCount("/api/price-history/by-symbol/NIC%2FA"), 1);

    // The older run's reply comes last: that run ends there, asking for nothing more.
    int changes = 0;
    // Connected after the second run has ended, so a count above 0 could come only from the older
    // one.
    QObject::connect(&closes, &PortfolioClosesNotifier::changed, [&] { ++changes; });
    firstNabil.release();
    // The wait is expected to fail: 200 rounds are given for a further request, and none may come.
    // Without the check for a newer run, the old one would go on to NIC/A and then put its result
    // over the newer closes.
    EXPECT_FALSE(settleUntil([&] { return server.requestCount("/api/price-history/by-symbol/NIC%2FA") > 1; }, 200));
    EXPECT_EQ(changes, 0) << "the older run is dropped";
    EXPECT_EQ(closes.lastCloses().value(QStringLiteral("NABIL")), amountOf("520"));
    EXPECT_FALSE(closes.loading());

    // Selecting another portfolio follows its transactions.
    server.setFallback(test::ScriptedResponse::json(200, closesReply({{"2025-03-07", "2"}})));
    selection.select(QStringLiteral("p2"));
    // Holds at once, before the loop turns: the other portfolio's transactions are not shown while
    // the new ones load.
    EXPECT_TRUE(transactions.loading());
    ASSERT_TRUE(settleUntil([&] { return transactions.hasValue(); }));
    ASSERT_EQ(transactions.transactions().size(), 1);
    EXPECT_EQ(transactions.transactions().first().symbol, QStringLiteral("HDL"));
    // The listener on p1's transactions is given up on the switch; keeping it would make three.
    EXPECT_EQ(store.listenerCount(), 2) << "the list and one transactions listener";
    ASSERT_TRUE(settleUntil([&] { return !closes.loading(); }));
    EXPECT_EQ(closes.lastCloses().value(QStringLiteral("HDL")), amountOf("2"));
    EXPECT_EQ(transactions.forSymbol(QStringLiteral("NABIL")).size(), 0);
}

// A stock whose closes cannot be read fails the closes, whatever the way it
// fails: a value history without it would be drawn as if complete. A reload
// that fails keeps the closes read before and says so; Retry reads again.
TEST_F(PortfolioV3Graph, AStockWhoseClosesFailIsAFailure_KeptThroughAFailedReload)
{
    put(QStringLiteral("a"), boughtAt("NABIL", "10", "500"));
    put(QStringLiteral("b"), boughtAt("HDL", "2", "1000"));
    const QByteArray nabilCloses = closesReply({{"2025-03-07", "520"}});
    const QByteArray hdlCloses = closesReply({{"2025-03-07", "1100"}});
    // Three ways to fail that must look the same from outside: an error status, a missing history,
    // and a 200 whose body the decoder gives no value for.
    const struct {
        const char *what;
        test::ScriptedResponse reply;
    } failures[] = {
        {"refused", test::ScriptedResponse::json(503, R"({"message":"down"})")},
        {"not found", test::ScriptedResponse::json(404, "{}")},
        {"unreadable", test::ScriptedResponse::json(200, R"({"rows":[]})")},
    };
    // NABIL always reads; HDL answers what the fallback says at each step.
    server.enqueue("/api/price-history/by-symbol/NABIL", test::ScriptedResponse::json(200, nabilCloses));
    for (const auto &failure : failures) {
        SCOPED_TRACE(failure.what);
        server.setFallback(failure.reply);
        // New notifiers in each round, so no closes from the round before can hide the first
        // failure. The documents and the server are shared.
        PortfolioListNotifier list(repository);
        SelectedPortfolioNotifier selection;
        ActivePortfolio active(list, selection);
        ActiveTransactionsNotifier transactions(active, repository);
        PortfolioClosesNotifier closes(transactions, rest);
        // Asks for a result as well as for the end of loading, so the wait cannot end before a
        // first run has left one.
        ASSERT_TRUE(settleUntil([&] { return transactions.hasValue() && closes.closes() && !closes.loading(); }));

        EXPECT_EQ(closes.phase(), LoadPhase::failed) << "one stock left out is no history";
        EXPECT_EQ(closes.missing(), QStringList {QStringLiteral("HDL")});
        // The text names the stock that failed. After a failed reload it changes, because there
        // are older closes to show.
        EXPECT_EQ(closes.error(), QStringLiteral("Could not load the prices of HDL."));
        EXPECT_EQ(closes.lastCloses(), (QHash<QString, Decimal> {{QStringLiteral("NABIL"), amountOf("520")}}))
            << "what was read still prices its holding";

        // Retry reads every stock again: loading, not failed, while it runs.
        server.setFallback(test::ScriptedResponse::json(200, hdlCloses));
        // The phase turns to loading inside the call, with no turn of the loop between. The
        // earlier failure does not count as something to keep showing.
        closes.retry();
        EXPECT_EQ(closes.phase(), LoadPhase::loading);
        ASSERT_TRUE(settleUntil([&] { return !closes.loading(); }));
        EXPECT_EQ(closes.phase(), LoadPhase::filled);
        EXPECT_EQ(closes.error(), QString());
        EXPECT_EQ(closes.lastCloses().value(QStringLiteral("HDL")), amountOf("1100"));

        // A reload that fails keeps HDL's closes, with the failure beside them.
        server.setFallback(failure.reply);
        // Now the run before was complete. The phase therefore stays filled while loading() is
        // true, and the two have to be asked separately.
        closes.retry();
        EXPECT_EQ(closes.phase(), LoadPhase::filled) << "a reload keeps what it showed";
        ASSERT_TRUE(settleUntil([&] { return !closes.loading(); }));
        EXPECT_EQ(closes.phase(), LoadPhase::filled);
        EXPECT_EQ(
            closes.error(), QStringLiteral("Could not update the prices of HDL; the ones read before are shown."));
        // HDL still has the closes of the last good run, so it is not missing; the failure is
        // found in error() alone.
        EXPECT_TRUE(closes.missing().isEmpty());
        ASSERT_TRUE(closes.closes()->contains(QStringLiteral("HDL")));
        EXPECT_EQ(closes.closes()->value(QStringLiteral("HDL")).value(QStringLiteral("2025-03-07")), amountOf("1100"));
        // The series is checked too, so the kept closes reach the value history as well as the
        // last prices.
        EXPECT_TRUE(closes.series()->contains(QStringLiteral("HDL")));
        EXPECT_EQ(closes.lastCloses().value(QStringLiteral("HDL")), amountOf("1100"));
    }
}

TEST_F(PortfolioV3Graph, NoPortfolioIsAnEmptyLoadedPortfolio)
{
    // Removed before any notifier exists, so the first list delivered is already empty.
    store.removeDocument(QStringLiteral("users/%1/portfolios/p1").arg(uid));
    store.removeDocument(QStringLiteral("users/%1/portfolios/p2").arg(uid));
    PortfolioListNotifier list(repository);
    SelectedPortfolioNotifier selection;
    ActivePortfolio active(list, selection);
    ActiveTransactionsNotifier transactions(active, repository);
    PortfolioClosesNotifier closes(transactions, rest);
    ASSERT_TRUE(settleUntil([&] { return list.hasValue(); }));
    EXPECT_FALSE(active.portfolio());
    EXPECT_TRUE(transactions.transactions().isEmpty());
    // True just because the list has loaded; the other tests show false while loading and after a
    // failure.
    EXPECT_TRUE(transactions.isPortfolioEmpty());
    // An empty map and not an absent one: there was nothing to read, so the closes count as
    // loaded. No request is sent for it, as the last line checks.
    EXPECT_EQ(closes.closes(), std::optional(QHash<QString, DayCloses>()));
    EXPECT_EQ(HoldingEngine::totalsFor({}, clock.now()), PortfolioTotals());
    EXPECT_TRUE(server.requests().isEmpty());
}

// A listener that fails is failed, never an empty list: before any list the
// portfolio is not empty, a list it had stays through a later failure, and
// after a switch the other portfolio's list is not taken for this one's.
TEST_F(PortfolioV3Graph, AFailedListenerIsFailed_NotAnEmptyPortfolio)
{
    put(QStringLiteral("a"), boughtAt("NABIL", "10", "500"));
    PortfolioListNotifier list(repository);
    // Fails the listener before the loop has turned, so no list has arrived yet. The new phase can
    // be read straight after the call.
    store.failListeners(QStringLiteral("unavailable"));
    EXPECT_EQ(list.phase(), LoadPhase::failed) << "no list yet: failed, not none";
    // The list still comes after the failure, through the same notifier, and replaces the failed
    // state.
    ASSERT_TRUE(settleUntil([&] { return list.hasValue(); }));
    EXPECT_EQ(list.phase(), LoadPhase::filled);

    SelectedPortfolioNotifier selection;
    ActivePortfolio active(list, selection);
    ActiveTransactionsNotifier transactions(active, repository);
    EXPECT_EQ(transactions.phase(), LoadPhase::loading);
    // This reaches the list's listener as well. The transactions had nothing yet and become
    // failed, while the list keeps what it had and stays filled.
    store.failListeners(QStringLiteral("unavailable"));
    EXPECT_EQ(transactions.phase(), LoadPhase::failed);
    EXPECT_FALSE(transactions.isPortfolioEmpty()) << "a failure is not an empty portfolio";
    EXPECT_EQ(list.phase(), LoadPhase::filled) << "the list had stays";

    ASSERT_TRUE(settleUntil([&] { return transactions.hasValue(); }));
    // The same failure again, but now after a first delivery: phase and rows stay as they were.
    store.failListeners(QStringLiteral("unavailable"));
    EXPECT_EQ(transactions.phase(), LoadPhase::filled) << "what it had stays";
    EXPECT_EQ(transactions.transactions().size(), 1);

    // The switch drops p1's rows, and the failure comes before p2's first delivery. The rule of
    // keeping the old list holds within one portfolio, so here the phase is failed.
    selection.select(QStringLiteral("p2"));
    store.failListeners(QStringLiteral("unavailable"));
    EXPECT_EQ(transactions.phase(), LoadPhase::failed);
    EXPECT_TRUE(transactions.transactions().isEmpty()) << "p1's list is not p2's";
    EXPECT_FALSE(transactions.isPortfolioEmpty());
}

TEST(PortfolioV3State, SettingsAreReadOnce_PublishedFirst_ThenStored)
{
    SettingsBoxes boxes;
    // Stored before the notifier is built, because its constructor reads the settings.
    boxes.values.insert(QLatin1String(CalculationSettings::StoreKey),
        QStringLiteral(R"({"taxpayerType":"institution","deductExitCharges":false,"assumeLongTerm":true})"));
    CalculationSettingsNotifier notifier(boxes);
    EXPECT_EQ(notifier.settings().taxpayerType, TaxpayerType::Institution);
    EXPECT_FALSE(notifier.settings().deductExitCharges);

    int published = 0;
    QObject::connect(&notifier, &CalculationSettingsNotifier::changed, [&] { ++published; });
    // Differs from the stored settings in taxpayer type and exit charges, so the update is a real
    // change. The whole value is replaced and not merged with the old one.
    const CalculationSettings next = CalculationSettings().withAssumeLongTerm(true);
    test::waitFor(notifier.update(next));
    EXPECT_EQ(published, 1);
    EXPECT_EQ(notifier.settings(), next);
    // Reads the stored text back through the same parser, which shows that a later start would get
    // the same settings.
    EXPECT_EQ(CalculationSettings::fromStoredText(
                  boxes.values.value(QLatin1String(CalculationSettings::StoreKey)).toString()),
        next);

    // Text that cannot be read gives the default settings and no error.
    boxes.values.insert(QLatin1String(CalculationSettings::StoreKey), QStringLiteral("not json"));
    EXPECT_EQ(CalculationSettingsNotifier(boxes).settings(), CalculationSettings());
    boxes.open_ = false;
    // A closed box is not read, so the notifier starts from the defaults and still accepts an
    // update for as long as it lives.
    CalculationSettingsNotifier closed(boxes);
    EXPECT_EQ(closed.settings(), CalculationSettings());
    test::waitFor(closed.update(next));
    EXPECT_EQ(closed.settings(), next) << "a closed box changes only the state";
}

// Sign-out invalidates the classic store: the new screens' store, list,
// selection and transactions are made afresh with it.
TEST(PortfolioV3State, SignOutResetsTheUsersProviders)
{
    test::FakeClock clock;
    ProviderContainer container;
    container.overrideWithValue<Firestore>(firestoreProvider, std::make_shared<FakeFirestore>(clock));
    container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, std::make_shared<FakeFirebaseAuth>(clock));
    // The clock is a local variable, so the shared pointer gets a deleter that does nothing; the
    // usual one would delete an object on the stack. The clock is declared before the container
    // and so outlives it.
    container.overrideWithValue<Clock>(clockProvider, std::shared_ptr<Clock>(&clock, [](Clock *) {}));
    const auto selection = container.read(selectedPortfolioV3IdProvider);
    selection->select(QStringLiteral("p1"));
    // These two are kept to compare with what the container gives after the invalidation.
    const auto transactions = container.read(activeTransactionsProvider);
    const auto repository = container.read(portfolioV3RepositoryProvider);
    EXPECT_EQ(container.read(selectedPortfolioV3IdProvider)->id(), QStringLiteral("p1"));

    // Just this provider is invalidated. The others are made again because they depend on it,
    // directly or through one another; a provider that lost that link would carry one user's state
    // into the next sign-in.
    container.invalidate(portfolioRepositoryProvider);
    EXPECT_NE(container.read(portfolioV3RepositoryProvider), repository);
    // The new selection has no id, although p1 was chosen before.
    EXPECT_FALSE(container.read(selectedPortfolioV3IdProvider)->id());
    EXPECT_NE(container.read(activeTransactionsProvider), transactions);
}

} // namespace
} // namespace tessaron
