#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/firestore/restfirestore.h"
#include "features/admin_research/weeklytradesetupeditor.h"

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

class WeeklyTradeSetupEditorIntegrationTest : public test::AdminEditorTest {
protected:
    void SetUp() override
    {
        AdminEditorTest::SetUp();
        container.overrideWithValue<Firestore>(firestoreProvider, firestore);
        signIn(StandinProcess::AdminEmail, StandinProcess::adminPassword());
    }

    // What a user's page lists now: a fresh read of the published setups.
    QStringList publishedSymbols()
    {
        auto reading = container.subscribe(weeklyTradeSetupProvider);
        test::waitOrFail([&] { return !reading.get()->loading(); }, 10s);
        QStringList out;
        for (const WeeklyTradeSetupModel &item : reading.get()->items())
            out << item.stockSymbol;
        return out;
    }
    std::optional<WeeklyTradeSetupModel> listed(AdminResearchList<WeeklyTradeSetupModel> &list, const QString &symbol)
    {
        for (const WeeklyTradeSetupModel &item : list.items())
            if (item.stockSymbol == symbol)
                return item;
        return std::nullopt;
    }

    ProviderContainer container;
};

} // namespace

TEST_F(WeeklyTradeSetupEditorIntegrationTest, AddEditPublishUnpublishDelete_AndUsersSeeOnlyThePublishedOne)
{
    auto admin = container.subscribe(adminWeeklyTradeSetupProvider);
    test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
    ASSERT_TRUE(admin.get()->error().isEmpty()) << qPrintable(admin.get()->error());
    WeeklyTradeSetupEditor editor(*admin.get(), clock);
    const QString symbol = QStringLiteral("EDITORTEST");

    QVariantMap values = editor.open(QString());
    values.insert("stockSymbol", symbol.toLower());
    values.insert("stockName", "Editor Test Limited");
    values.insert("minorSupport", "1,000");
    values.insert("minorResistance", "1100.5");
    values.insert("riskRewardRatio", "1:3");
    const QVariantMap added = test::waitFor(editor.saveTask(QString(), values), 10s);
    ASSERT_TRUE(added.value("ok").toBool()) << qPrintable(added.value("message").toString());
    std::optional<WeeklyTradeSetupModel> item = listed(*admin.get(), symbol);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->minorSupport, 1000);
    EXPECT_FALSE(item->isPublished);
    EXPECT_FALSE(publishedSymbols().contains(symbol)) << "a draft stays with the staff";

    values = editor.open(item->id);
    EXPECT_EQ(values.value("minorResistance"), QStringLiteral("1100.5"));
    values.insert("keyObservations", "Breakout retest");
    values.insert("tradeType", "positional");
    ASSERT_TRUE(test::waitFor(editor.saveTask(item->id, values), 10s).value("ok").toBool());
    item = listed(*admin.get(), symbol);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->keyObservations, QStringLiteral("Breakout retest"));
    EXPECT_EQ(item->tradeType, TradeType::positional);
    EXPECT_EQ(item->createdBy, QString());
    EXPECT_TRUE(item->updatedAt.has_value());

    ASSERT_TRUE(test::waitFor(editor.toggleTask(item->id), 10s).value("ok").toBool());
    item = listed(*admin.get(), symbol);
    ASSERT_TRUE(item && item->isPublished && item->publishedAt);
    EXPECT_TRUE(publishedSymbols().contains(symbol));

    ASSERT_TRUE(test::waitFor(editor.toggleTask(item->id), 10s).value("ok").toBool());
    item = listed(*admin.get(), symbol);
    ASSERT_TRUE(item && !item->isPublished);
    EXPECT_TRUE(item->publishedAt) << "unpublishing keeps the time";
    EXPECT_FALSE(publishedSymbols().contains(symbol));

    ASSERT_TRUE(test::waitFor(editor.removeTask(item->id), 10s).value("ok").toBool());
    EXPECT_FALSE(listed(*admin.get(), symbol));
}

TEST_F(WeeklyTradeSetupEditorIntegrationTest, WithoutTheAdminClaim_TheWriteIsRefusedWithItsError)
{
    const QJsonObject session
        = standin().signIn(QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword());
    ASSERT_FALSE(session.isEmpty());
    tokens->token = session.value(QStringLiteral("idToken")).toString();
    auto admin = container.subscribe(adminWeeklyTradeSetupProvider);
    test::waitOrFail([&] { return !admin.get()->loading(); }, 10s);
    WeeklyTradeSetupEditor editor(*admin.get(), clock);
    QVariantMap values = editor.open(QString());
    values.insert("stockSymbol", "REFUSED");
    const QVariantMap refused = test::waitFor(editor.saveTask(QString(), values), 10s);
    EXPECT_FALSE(refused.value("ok").toBool());
    EXPECT_TRUE(refused.value("message").toString().startsWith("Error: "));
    EXPECT_FALSE(editor.busy());
}
