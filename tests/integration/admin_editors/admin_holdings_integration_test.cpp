/*
 * Saves a holding from typed texts into a stock's document, clears it again, and confirms that an
 * account without admin rights changes nothing. The editor works through a notifier and a
 * repository built over the fixture's REST client, while the checks read the document directly, so
 * they see what was stored rather than what the editor reports. Switching accounts replaces the
 * token and leaves these objects in place.
 */
#include "core/base/clock.h"
#include "core/firebase/documentreference.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/query.h"
#include "core/firebase/querysnapshot.h"
#include "core/firebase/timestamp.h"
#include "core/time/markettime.h"
#include "features/admin_holdings/holdingeditor.h"
#include "features/market_tools/holdinginfo.h"

#include "admineditortest.h"
#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

// The holding sheet's writes over the HTTPS client, as whoever signed in last.
class HoldingEditorStandinTest : public test::AdminEditorTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates the firestore client that the repository takes on the next line.
        AdminEditorTest::SetUp();
        repository = std::make_unique<HoldingInfoRepository>(firestore);
        notifier = std::make_unique<HoldingInfoNotifier>(*repository);
        editor = std::make_unique<HoldingEditor>(*notifier);
    }
    // A stock whose document the stand-in seeds.
    QString seededSymbol()
    {
        // Takes the last document of the listing. An empty collection gives an empty symbol, which
        // the tests assert against before using it in a path.
        const QuerySnapshot stocks = test::waitFor(Query(firestore.get(), QStringLiteral("stocks")).get());
        return stocks.documents().isEmpty() ? QString() : stocks.documents().last().id();
    }
    static QVariantMap withoutHolding(QVariantMap fields)
    {
        // The key list comes from the repository, so this helper follows the application's own set
        // of holding fields. The map is a copy, and the caller's stays whole.
        for (const QString &key : HoldingInfoRepository::holdingKeys())
            fields.remove(key);
        return fields;
    }
    QVariantMap stored(const QString &symbol)
    {
        return test::waitFor(firestore->doc(QStringLiteral("stocks"), symbol).get()).data();
    }
    static QVariantMap texts(const QString &symbol)
    {
        // Texts as a person might type them, with grouping commas and a trailing zero: "4,000,000"
        // must be stored as 4000000 and "64.50" as 64.5.
        return {{"symbol", symbol}, {"publicShares", "4,000,000"}, {"publicPercent", "35.5"},
            {"promoterShares", "7250000"}, {"promoterPercent", "64.50"}, {"listedDate", "2012-09-18"},
            {"unlockingDate", "2027-01-15"}};
    }

    // Destroyed in reverse order, so the editor goes before the notifier, and the notifier before
    // the repository, that it was built on.
    std::unique_ptr<HoldingInfoRepository> repository;
    std::unique_ptr<HoldingInfoNotifier> notifier;
    std::unique_ptr<HoldingEditor> editor;
};

} // namespace

TEST_F(HoldingEditorStandinTest, TheAdminsSaveIsStoredBesideTheStocksFields_AndAClearRemovesOnlyTheHoldingFields)
{
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    const QString symbol = seededSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    // The stock may already carry a holding, for instance from a run of this test, which ends with
    // one saved. Stripping it gives the same baseline each time.
    const QVariantMap before = withoutHolding(stored(symbol));

    const QVariantMap saved = test::waitFor(editor->saveTask(texts(symbol)));
    ASSERT_TRUE(saved.value("ok").toBool()) << saved.value("message").toString().toStdString();
    const QVariantMap after = stored(symbol);
    EXPECT_EQ(after.value("holdingPublicShares").toLongLong(), 4000000);
    EXPECT_EQ(after.value("holdingPromoterShares").toLongLong(), 7250000);
    EXPECT_DOUBLE_EQ(after.value("holdingPublicSharePercent").toDouble(), 35.5);
    EXPECT_DOUBLE_EQ(after.value("holdingPromoterSharePercent").toDouble(), 64.5);
    // The dates are stored as timestamps. Comparing their market day keys checks the calendar day
    // without depending on the time of day chosen for it.
    const std::optional<QDateTime> listed = timestampToDateTime(after.value("holdingListedDate"));
    const std::optional<QDateTime> unlocking = timestampToDateTime(after.value("holdingUnlockingDate"));
    ASSERT_TRUE(listed && unlocking);
    EXPECT_EQ(MarketTime::dayKey(*listed), QStringLiteral("2012-09-18"));
    EXPECT_EQ(MarketTime::dayKey(*unlocking), QStringLiteral("2027-01-15"));
    EXPECT_EQ(withoutHolding(after), before) << "the stock's other fields stay";

    const QVariantMap cleared = test::waitFor(editor->clearTask(symbol));
    EXPECT_EQ(cleared.value("message").toString(), QStringLiteral("Cleared"));
    // The baseline has no holding fields, so comparing the whole document proves both that they
    // are gone and that the others are unchanged.
    EXPECT_EQ(stored(symbol), before) << "none of the six fields is left";

    ASSERT_TRUE(test::waitFor(editor->saveTask(texts(symbol))).value("ok").toBool());
    EXPECT_EQ(stored(symbol).value("holdingPublicShares").toLongLong(), 4000000) << "a later save writes them again";
}

TEST_F(HoldingEditorStandinTest, ANonAdminsSaveAndClearAreRefusedWithTheirError_AndChangeNothing)
{
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    const QString symbol = seededSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    // Stores a holding first, so that the refused clear below has something it could have removed.
    ASSERT_TRUE(test::waitFor(editor->saveTask(texts(symbol))).value("ok").toBool());
    const QVariantMap before = stored(symbol);

    signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword());
    QVariantMap changed = texts(symbol);
    // Differs from the stored 4,000,000, so a save that got through would show in the final
    // comparison.
    changed.insert("publicShares", "1");
    const QVariantMap saved = test::waitFor(editor->saveTask(changed));
    EXPECT_FALSE(saved.value("ok").toBool());
    EXPECT_TRUE(saved.value("message").toString().startsWith(QStringLiteral("Error: Failed to save holding info: ")))
        << saved.value("message").toString().toStdString();
    const QVariantMap cleared = test::waitFor(editor->clearTask(symbol));
    EXPECT_FALSE(cleared.value("ok").toBool());
    EXPECT_TRUE(cleared.value("message").toString().startsWith(QStringLiteral("Error: Failed to clear holding info: ")))
        << cleared.value("message").toString().toStdString();

    // Back to the administrator, whose rights the closing clear needs. That clear leaves the stock
    // without a holding.
    signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    EXPECT_EQ(stored(symbol), before);
    ASSERT_TRUE(test::waitFor(editor->clearTask(symbol)).value("ok").toBool());
}
