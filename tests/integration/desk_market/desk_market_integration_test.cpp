#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "core/time/bikramsambat.h"
#include "features/home/desktoptraders.h"
#include "features/market_info/desk52week.h"
#include "features/market_info/deskfloorsheet.h"
#include "market/models/rankingchoices.h"
#include "market/repositories/stockrepositoryproviders.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The desktop market pages' models over the application's providers, against
// the stand-in with its market open.
class DeskMarketIntegrationTest : public test::OpenMarketStandinTest {
protected:
    DeskMarketIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
        // The store must be in place before the cache service is read on the next line, and init()
        // is awaited so that test bodies start with a ready cache.
        container.overrideWithValue(boxStoreProvider, boxes);
        test::waitFor(container.read(boxCacheServiceProvider)->init());
    }

    QStringList symbolsOf(GadgetListModel &rows, const char *role = "symbol")
    {
        QStringList symbols;
        // A reverse lookup from role name to role number, giving -1 for a name the model doesn't
        // have.
        const int roleId = rows.roleNames().key(role, -1);
        for (int row = 0; row < rows.rowCount(); ++row)
            symbols.append(rows.data(rows.index(row), roleId).toString());
        return symbols;
    }

    QVariantList valuesOf(GadgetListModel &rows, const char *role)
    {
        QVariantList values;
        const int roleId = rows.roleNames().key(role, -1);
        for (int row = 0; row < rows.rowCount(); ++row)
            values.append(rows.data(rows.index(row), roleId));
        return values;
    }

    // The order of these members matters. The store's path comes from the folder, so the folder is
    // built first; destruction runs in reverse, so the container and the store let go of their
    // files before the folder is removed.
    QTemporaryDir folder;
    std::shared_ptr<BoxStore> boxes = std::shared_ptr<BoxStore>(new SqliteBoxStore(folder.path()));
    ProviderContainer container;
};

// The ranking the model shows and the one asked for after it must be of one
// moment: an open session moves between the two reads, a closed market on a
// pinned day does not.
class DeskTopTradersIntegrationTest : public DeskMarketIntegrationTest {
public:
    // Hides the base fixture's function of the same name, so this suite starts its server with the
    // options below.
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        // The offset is 5 × 3600 + 45 × 60 = 20700 seconds, or UTC+5:45, which makes this noon
        // local time on a leap day.
        options.now = QDateTime(QDate(2028, 2, 29), QTime(12, 0), QTimeZone(5 * 3600 + 45 * 60));
        if (startStandin(options))
            standin().applyToEnvironment();
    }
};

TEST_F(DeskTopTradersIntegrationTest, TopTraders_FollowThePeriodAndSectorAsTheServerRanksThem)
{
    DeskTopTradersModel model;
    model.setTableWidth(900);
    model.attach(container);
    test::waitOrFail([&] { return model.status() == QLatin1String("success"); }, 10s);
    ASSERT_GT(model.rows()->rowCount(), 0);
    EXPECT_EQ(model.label(), "Top gainers");
    for (const QVariant &percent : valuesOf(*model.rows(), "changePercent"))
        EXPECT_GT(percent.toDouble(), 0) << "gainers keep rising rows only";

    const auto sector = int(TopTradersSector::hydroPower);
    model.setRange(int(TopTradersRange::w1));
    model.setSector(sector);
    // Read before any waiting, so the answer can't have replaced the loading state yet.
    EXPECT_EQ(model.status(), "loading") << "another period and sector show the placeholder";
    test::waitOrFail([&] { return model.status() == QLatin1String("success"); }, 10s);
    const QJsonArray served
        = standin()
              .request("GET",
                  QStringLiteral("/api/market/rankings/gainers?range=1W&sector=")
                      + rankingchoices::restValue(TopTradersSector::hydroPower) + QStringLiteral("&limit=100"))
              .json()
              .value(QStringLiteral("entries"))
              .toArray();
    QStringList expected;
    for (const QJsonValue &row : served) {
        // The server's ranking may hold flat or falling rows; they are left out here because the
        // model shows rising ones only.
        if (row[u"percentChange"].toDouble() > 0)
            expected.append(row[u"symbol"].toString());
    }
    ASSERT_FALSE(expected.isEmpty()) << "the pinned day has hydropower gainers over the week";
    QStringList shown = symbolsOf(*model.rows());
    // Compared as sets, so this covers membership and not order.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), QSet<QString>(expected.begin(), expected.end()));

    model.setList(4);
    test::waitOrFail([&] { return model.status() == QLatin1String("success"); }, 10s);
    const QVariantList trades = valuesOf(*model.rows(), "trades");
    // Starts at 1 to compare neighbours; equal counts pass, as ties have no set order here.
    for (qsizetype at = 1; at < trades.size(); ++at)
        EXPECT_GE(trades.at(at - 1).toDouble(), trades.at(at).toDouble()) << "most traded first";
}

TEST_F(DeskMarketIntegrationTest, FloorSheet_FiltersSortsAndPagesOnTheServer)
{
    DeskFloorSheetModel model;
    model.setTableWidth(900);
    model.attach(container);
    // Both conditions are needed: a model that is still empty and not yet loading would meet the
    // second one alone.
    test::waitOrFail([&] { return model.rows()->rowCount() > 0 && !model.loading(); }, 10s);
    EXPECT_EQ(valuesOf(*model.rows(), "number").first().toInt(), 1);

    model.setBuyerText(QStringLiteral("7"));
    ASSERT_TRUE(model.canApply());
    // The typed buyer is only pending until apply(), after which the caption and the rows reflect
    // it.
    model.apply();
    test::waitOrFail([&] { return !model.loading(); }, 10s);
    EXPECT_EQ(model.caption(), "Buyer 7");
    for (const QVariant &buyer : valuesOf(*model.rows(), "buyerId"))
        EXPECT_EQ(buyer.toString(), "7");

    // The first tap on this column sorts it descending, hence the check that ascending is false.
    model.tapColumn(6); // Amount
    test::waitOrFail([&] { return !model.loading(); }, 10s);
    EXPECT_FALSE(model.sortAscending());
    const QVariantList amounts = valuesOf(*model.rows(), "amount");
    for (qsizetype at = 1; at < amounts.size(); ++at)
        EXPECT_GE(amounts.at(at - 1).toDouble(), amounts.at(at).toDouble());

    // Buyer 7 may have a single page of trades, in which case there is no next page to check.
    if (model.canNext()) {
        model.nextPage();
        test::waitOrFail([&] { return !model.loading(); }, 10s);
        // With 100 rows to a page, the second page begins at 1 × 100 + 1 = 101.
        EXPECT_EQ(valuesOf(*model.rows(), "number").first().toInt(), 101) << "numbers run on the whole result";
    }

    model.setBuyerText(QStringLiteral("12345678"));
    // The refusal comes from the text alone, before apply() is called.
    EXPECT_FALSE(model.canApply()) << "a broker number beyond range is refused";
    EXPECT_FALSE(model.buyerError().isEmpty());

    // A Friday has no trading: an empty page, not a failure.
    model.setBuyerText(QString());
    // The day is entered as Bikram Sambat text, and pendingDate() gives it back as the Gregorian
    // date. The buyer is emptied first because the refused number had made canApply() false.
    model.setPendingDay(BikramSambat::format(*BikramSambat::fromGregorian(QDate(2025, 1, 3))));
    EXPECT_EQ(model.pendingDate(), "2025-01-03");
    model.apply();
    test::waitOrFail([&] { return !model.loading(); }, 10s);
    EXPECT_EQ(model.rows()->rowCount(), 0);
    EXPECT_FALSE(model.failed());
    EXPECT_EQ(model.title(), "0 trades");

    model.reset();
    // The page before the reset was empty, so waiting for rows as well shows that the unfiltered
    // result has arrived.
    test::waitOrFail([&] { return !model.loading() && model.rows()->rowCount() > 0; }, 10s);
    EXPECT_EQ(model.caption(), "");
    EXPECT_EQ(model.sortIndex(), -1) << "a reset drops the sort";
}

TEST_F(DeskMarketIntegrationTest, FiftyTwoWeek_ListsEveryStockWithItsViews)
{
    Desk52WeekModel model;
    model.setTableWidth(900);
    model.attach(container);
    test::waitOrFail([&] { return model.status() == QLatin1String("success"); }, 10s);
    // View 0 is the full list, so its count must equal the rows shown before any view is chosen.
    const int all = model.views().at(0).toMap().value(QStringLiteral("count")).toInt();
    EXPECT_EQ(model.rows()->rowCount(), all);
    EXPECT_GT(all, 100);
    EXPECT_FALSE(model.asOf().isEmpty());
    model.setView(1);
    // No wait is needed after setView(): the rows already match the count given for that view.
    EXPECT_EQ(model.rows()->rowCount(), model.views().at(1).toMap().value(QStringLiteral("count")).toInt());
}

} // namespace
