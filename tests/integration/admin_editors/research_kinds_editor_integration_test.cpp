#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"
#include "features/admin_research/investmentstockeditor.h"
#include "features/admin_research/nepsenewseditor.h"
#include "features/admin_research/sipstockeditor.h"
#include "features/admin_research/weeklysummaryeditor.h"
#include "features/admin_research/weeklywatchlisteditor.h"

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

const QString Marker = QStringLiteral("KINDTEST");

// Each kind's sheet against the stand-in, signed in as the administrator:
// add, edit, an untouched edit, publish, unpublish and delete, with what a
// user reads of the kind after each.
class ResearchKindsIntegrationTest : public test::AdminEditorTest {
protected:
    void SetUp() override
    {
        AdminEditorTest::SetUp();
        container.overrideWithValue<Firestore>(firestoreProvider, firestore);
        signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    }

    // What users read of the kind now: the published items, read afresh.
    template <typename Record> QStringList publishedIds()
    {
        auto store = container.subscribe(premiumContentRepositoryProvider);
        QStringList out;
        for (const Record &item : test::waitFor(store.get()->template list<Record>(true), 10s))
            out << item.id;
        return out;
    }

    template <typename Editor, typename Record, typename Provider>
    void lifecycle(const Provider &provider, const std::function<void(QVariantMap &)> &fill,
        const std::function<bool(const Record &)> &isOurs, const std::function<void(QVariantMap &)> &edit,
        const std::function<void(Record &, const Record &)> &ignoreOnUntouchedEdit)
    {
        // News and watchlists have no users' list (news opens by its id).
        const bool usersList = ResearchKindOf<Record>::kind.publishedFilter;
        auto admin = container.subscribe(provider);
        test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
        ASSERT_TRUE(admin.get()->error().isEmpty()) << qPrintable(admin.get()->error());
        Editor editor(*admin.get(), clock);
        const auto listed = [&]() -> std::optional<Record> {
            for (const Record &item : admin.get()->items())
                if (isOurs(item))
                    return item;
            return std::nullopt;
        };
        const auto save = [&](const QString &id, const QVariantMap &values) {
            const QVariantMap result = test::waitFor(editor.saveTask(id, values), 10s);
            EXPECT_TRUE(result.value("ok").toBool()) << qPrintable(result.value("message").toString());
            test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
        };

        QVariantMap values = editor.open(QString());
        fill(values);
        save(QString(), values);
        std::optional<Record> item = listed();
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->isPublished);
        if (usersList) {
            EXPECT_FALSE(publishedIds<Record>().contains(item->id)) << "a draft stays with the staff";
        }

        values = editor.open(item->id);
        edit(values);
        save(item->id, values);
        const std::optional<Record> edited = listed();
        ASSERT_TRUE(edited);
        EXPECT_EQ(edited->createdAt, item->createdAt);

        save(item->id, editor.open(item->id));
        std::optional<Record> untouched = listed();
        ASSERT_TRUE(untouched);
        ignoreOnUntouchedEdit(*untouched, *edited);
        EXPECT_TRUE(untouched->updatedAt.has_value());
        untouched->updatedAt = edited->updatedAt;
        EXPECT_TRUE(*untouched == *edited) << "an untouched edit changes no other field";

        ASSERT_TRUE(test::waitFor(editor.toggleTask(item->id), 10s).value("ok").toBool());
        test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
        ASSERT_TRUE(listed() && listed()->isPublished);
        if (usersList) {
            EXPECT_TRUE(publishedIds<Record>().contains(item->id));
        }

        ASSERT_TRUE(test::waitFor(editor.toggleTask(item->id), 10s).value("ok").toBool());
        test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
        ASSERT_TRUE(listed() && !listed()->isPublished);
        if (usersList) {
            EXPECT_FALSE(publishedIds<Record>().contains(item->id));
        }

        ASSERT_TRUE(test::waitFor(editor.removeTask(item->id), 10s).value("ok").toBool());
        test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
        EXPECT_FALSE(listed());
    }

    template <typename Record> static void keepAll(Record &, const Record &) { }

    ProviderContainer container;
};

} // namespace

TEST_F(ResearchKindsIntegrationTest, InvestmentStocks)
{
    lifecycle<InvestmentStockEditor, InvestmentStockModel>(
        adminInvestmentStockProvider,
        [](QVariantMap &v) {
            v.insert({{"stockSymbol", Marker}, {"eps", "1,250"}, {"pe", "15.5"}});
        },
        [](const InvestmentStockModel &m) { return m.stockSymbol == Marker; },
        [](QVariantMap &v) { v.insert("reason", "Cheap on earnings"); }, keepAll<InvestmentStockModel>);
}

TEST_F(ResearchKindsIntegrationTest, SipStocks)
{
    lifecycle<SipStockEditor, SipStockModel>(
        adminSipStockProvider,
        [](QVariantMap &v) {
            v.insert({{"stockSymbol", Marker}, {"suggestedSipAmount", "1250000.50"}});
        },
        [](const SipStockModel &m) { return m.stockSymbol == Marker; },
        [](QVariantMap &v) { v.insert("reasons", "Growth\n\n  Dividends "); }, keepAll<SipStockModel>);
}

TEST_F(ResearchKindsIntegrationTest, WeeklySummary)
{
    lifecycle<WeeklySummaryEditor, WeeklySummaryModel>(
        adminWeeklySummaryProvider,
        [](QVariantMap &v) {
            v.insert({{"closingIndex", "2,134.5"}, {"nepseIndexChange", "-12.5"}, {"nepseIndexChangePercent", "-0.6"},
                {"weeklyTurnover", "1,250,000"}, {"majorNews", Marker}});
        },
        [](const WeeklySummaryModel &m) { return m.majorNews == Marker; },
        [](QVariantMap &v) { v.insert("fullAnalysis", "Banks led the week."); }, keepAll<WeeklySummaryModel>);
}

TEST_F(ResearchKindsIntegrationTest, NepseNews_AnEditDatesTheItemAnew)
{
    lifecycle<NepseNewsEditor, NepseNewsModel>(
        adminNepseNewsProvider,
        [](QVariantMap &v) {
            v.insert({{"title", Marker}, {"content", "Body"}, {"marketImpact", "Banks up"},
                {"affectedStocks", "nabil, NIC,"}, {"sourceUrl", "https://example.com/a"}});
        },
        [](const NepseNewsModel &m) { return m.title == Marker; },
        [](QVariantMap &v) { v.insert("impactType", "positive"); },
        [](NepseNewsModel &untouched, const NepseNewsModel &edited) {
            EXPECT_GE(untouched.publishedDate, edited.publishedDate);
            untouched.publishedDate = edited.publishedDate;
        });
}

TEST_F(ResearchKindsIntegrationTest, WeeklyWatchlist)
{
    const QVariantMap row {{"symbol", Marker}, {"name", "Kind Test"}, {"currentPrice", 250.0}, {"reason", "Volume"},
        {"triggerType", "breakout"}, {"supportLevel", 0.0}, {"resistanceLevel", 260.5}};
    lifecycle<WeeklyWatchlistEditor, WeeklyWatchlistModel>(
        adminWeeklyWatchlistProvider, [&](QVariantMap &v) { v.insert("stocks", QVariantList {row}); },
        [](const WeeklyWatchlistModel &m) { return !m.stocks.isEmpty() && m.stocks.first().symbol == Marker; },
        [&](QVariantMap &v) {
            QVariantMap second = row;
            second.insert("symbol", "NABIL");
            v.insert("stocks", QVariantList {row, second});
        },
        keepAll<WeeklyWatchlistModel>);
}
