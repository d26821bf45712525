#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"
#include "features/admin_research/breakableresistanceeditor.h"
#include "features/admin_research/breakoutalertseditor.h"
#include "features/admin_research/breakoutstockeditor.h"
#include "features/admin_research/stocksnearsupporteditor.h"
#include "features/admin_research/strongconsolidationeditor.h"

#include "admineditortest.h"
#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;
using namespace std::chrono_literals;
using tessaron::test::StandinProcess;

namespace {

template <typename R> QString symbolOf(const R &item)
{
    // Models name the field either stockSymbol or symbol. The branch that does not apply is
    // discarded at compile time, so a model needs just one of them.
    if constexpr (requires { item.stockSymbol; })
        return item.stockSymbol;
    else
        return item.symbol;
}

// The level kinds and breakout alerts against the stand-in, signed in as an
// administrator.
class LevelKindEditorsIntegrationTest : public test::AdminEditorTest {
protected:
    void SetUp() override
    {
        AdminEditorTest::SetUp();
        // Comes after the base SetUp, which creates the client, and before the tests subscribe to
        // the providers that read through it.
        container.overrideWithValue<Firestore>(firestoreProvider, firestore);
        signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    }

    template <typename R> static std::optional<R> listed(AdminResearchList<R> &list, const QString &symbol)
    {
        // Returns a copy, so the item stays valid when the list is replaced by the next save. No
        // match gives an empty optional.
        for (const R &item : list.items())
            if (symbolOf(item) == symbol)
                return item;
        return std::nullopt;
    }

    // Add (a draft unless the values publish it), edit, an untouched edit,
    // publish, unpublish and delete through the kind's editor; `seen` says
    // whether users see the item now.
    template <typename Editor, typename R, typename AdminProvider>
    void exercise(const AdminProvider &adminProvider, QVariantMap values, const QString &editKey,
        const QString &editText, const std::function<bool(const R &)> &edited,
        const std::function<bool(const QString &id)> &seen)
    {
        // Held until the routine ends, because the editor below is built on the list this
        // subscription gives.
        auto admin = container.subscribe(adminProvider);
        test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
        ASSERT_TRUE(admin.get()->error().isEmpty()) << qPrintable(admin.get()->error());
        Editor editor(*admin.get(), clock);
        // The saved symbol is expected in capitals: "supporttest" is looked up as "SUPPORTTEST".
        const QString symbol = values.value("stockSymbol").toString().toUpper();

        // Starts from the blank form and lays the test's values over it, so fields that a test
        // leaves out keep the editor's defaults.
        QVariantMap opened = editor.open(QString());
        for (auto it = values.begin(); it != values.end(); ++it)
            opened.insert(it.key(), it.value());
        const QVariantMap added = test::waitFor(editor.saveTask(QString(), opened), 10s);
        ASSERT_TRUE(added.value("ok").toBool()) << qPrintable(added.value("message").toString());
        // The list is read without a further wait, so the routine relies on a finished save
        // already showing in it. The same holds after each edit, toggle and delete.
        std::optional<R> item = listed(*admin.get(), symbol);
        ASSERT_TRUE(item);
        // A test that gives no isPublished value gets false here, and so expects a draft.
        const bool published = values.value("isPublished").toBool();
        EXPECT_EQ(item->isPublished, published);
        EXPECT_EQ(seen(item->id), published) << "users see it only while published";

        QVariantMap edit = editor.open(item->id);
        edit.insert(editKey, editText);
        ASSERT_TRUE(test::waitFor(editor.saveTask(item->id, edit), 10s).value("ok").toBool());
        item = listed(*admin.get(), symbol);
        ASSERT_TRUE(item);
        EXPECT_TRUE(edited(*item));

        // Copied before the save, since item is replaced by the reread that follows.
        const R before = *item;
        ASSERT_TRUE(test::waitFor(editor.saveTask(item->id, editor.open(item->id)), 10s).value("ok").toBool());
        item = listed(*admin.get(), symbol);
        ASSERT_TRUE(item);
        R after = *item;
        EXPECT_NE(after.updatedAt, before.updatedAt);
        // Levels the one field that is meant to differ, so the comparison covers all that the
        // model's equality looks at.
        after.updatedAt = before.updatedAt;
        EXPECT_EQ(after, before) << "an untouched edit changes nothing but updatedAt";

        // Publish and unpublish from a draft, or the other way round.
        for (int flip = 0; flip < 2; ++flip) {
            ASSERT_TRUE(test::waitFor(editor.toggleTask(item->id), 10s).value("ok").toBool());
            item = listed(*admin.get(), symbol);
            // From a draft, flip 0 must give published and flip 1 unpublished; from a published
            // item it is the other way round. Either way the item ends in the state it was added
            // in.
            ASSERT_TRUE(item && item->isPublished == (published == (flip == 1)));
            EXPECT_TRUE(item->publishedAt) << "set by publishing, kept by unpublishing";
            EXPECT_EQ(seen(item->id), item->isPublished);
        }

        ASSERT_TRUE(test::waitFor(editor.removeTask(item->id), 10s).value("ok").toBool());
        EXPECT_FALSE(listed(*admin.get(), symbol));
    }

    // Whether a user's fresh read of the kind lists that id.
    template <typename R, typename Provider> std::function<bool(const QString &)> usersList(const Provider &provider)
    {
        // The provider is captured by reference, so it must outlive the returned function.
        return [this, &provider](const QString &id) {
            // The subscription belongs to this one call and is released on return; the list is
            // read after loading has ended.
            auto reading = container.subscribe(provider);
            test::waitOrFail([&] { return !reading.get()->loading(); }, 10s);
            for (const R &item : reading.get()->items())
                if (item.id == id)
                    return true;
            return false;
        };
    }

    ProviderContainer container;
};

} // namespace

TEST_F(LevelKindEditorsIntegrationTest, StocksNearSupport)
{
    // The grouped text "1,000" must be stored as 1000 and still be there after an edit that
    // touches another field, the support type.
    exercise<StocksNearSupportEditor, StocksNearSupportModel>(
        adminStocksNearSupportProvider,
        {{"stockSymbol", "supporttest"}, {"stockName", "Support Test"}, {"immediateSupport", "1,000"},
            {"immediateResistance", "1100.5"}, {"majorSupport", "950"}, {"majorResistance", "1200"},
            {"nextSupport", "900"}, {"nextResistance", "1300"}, {"trendDirection", "Uptrend"}},
        "supportType", "Trendline Support",
        [](const StocksNearSupportModel &item) {
            return item.supportType == "Trendline Support" && item.immediateSupport == 1000;
        },
        usersList<StocksNearSupportModel>(stocksNearSupportProvider));
}

TEST_F(LevelKindEditorsIntegrationTest, BreakableResistance)
{
    // The values give no breakable level, yet 410 is expected there, the same number as the
    // closing resistance. Emptying the closing resistance must turn that field into 0 while the
    // level stays at 410.
    exercise<BreakableResistanceEditor, BreakableResistanceModel>(
        adminBreakableResistanceProvider,
        {{"stockSymbol", "resisttest"}, {"closingResistance", "410"}, {"nextSupport", "380.5"}}, "closingResistance",
        "",
        [](const BreakableResistanceModel &item) {
            return item.closingResistance == 0 && item.breakableResistanceLevel == 410 && item.nextSupport == 380.5;
        },
        usersList<BreakableResistanceModel>(breakableResistanceProvider));
}

TEST_F(LevelKindEditorsIntegrationTest, StrongConsolidation)
{
    // Editing the number of days must leave the four range touches from the add in place.
    exercise<StrongConsolidationEditor, StrongConsolidationModel>(
        adminStrongConsolidationProvider,
        {{"stockSymbol", "rangetest"}, {"consolidationRangeLower", "520"}, {"consolidationRangeUpper", "560.5"},
            {"upperRangeTouches", "4"}},
        "consolidationDays", "18",
        [](const StrongConsolidationModel &item) {
            return item.consolidationDays == 18 && item.upperRangeTouches == 4;
        },
        usersList<StrongConsolidationModel>(strongConsolidationProvider));
}

TEST_F(LevelKindEditorsIntegrationTest, BreakoutStock)
{
    // Volume confirmation is the one confirmation these values switch on, so the count must be 1,
    // also after the breakout type has been edited.
    exercise<BreakoutStockEditor, BreakoutStockModel>(
        adminBreakoutStockProvider,
        {{"stockSymbol", "breakouttest"}, {"breakoutLevel", "900"}, {"nextResistance", "960"},
            {"volumeConfirmation", true}},
        "breakoutType", "Retest Done",
        [](const BreakoutStockModel &item) {
            return item.breakoutType == "Retest Done" && item.confirmationCount() == 1 && item.breakoutLevel == 900;
        },
        usersList<BreakoutStockModel>(breakoutStockProvider));
}

TEST_F(LevelKindEditorsIntegrationTest, BreakoutAlerts)
{
    // Users open one alert by its id whatever its state; its page tells
    // whether it is published. Added published: the seeded alerts fill the
    // list's 20 places, and one never published sorts after them.
    const auto published = [this](const QString &id) {
        auto reading = container.subscribe(researchItemProvider(QStringLiteral("breakout_alerts/") + id));
        test::waitOrFail([&] { return !reading.get()->loading(); }, 10s);
        // found() is checked first, so the item is not read when the id leads to no document; such
        // an alert counts as unseen.
        return reading.get()->found() && reading.get()->item().template value<BreakoutAlertModel>().isPublished;
    };
    // Being added published, this item goes through the two flips as unpublish, then publish.
    exercise<BreakoutAlertsEditor, BreakoutAlertModel>(
        adminBreakoutAlertsProvider,
        {{"stockSymbol", "alerttest"}, {"isPublished", true}, {"pattern", "Flag"}, {"buyLevel", "380.6"},
            {"stopLoss", "350"}, {"targets", "400, 420.5"}, {"reasoning", "Volume"}},
        "targets", "380, 400,, abc, 420 ",
        [](const BreakoutAlertModel &item) {
            // The edited text "380, 400,, abc, 420 " holds an empty entry, a word and stray
            // spaces. The empty entry and the word are dropped, and the numbers keep their order:
            // 380, 400, 420.
            return item.targets == QList<double> {380, 400, 420};
        },
        published);
}
