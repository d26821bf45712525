#include "core/config/appconfignotifier.h"
#include "core/config/appconfigrepository.h"
#include "core/config/configproviders.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "../firebase/qtprinters.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "logcapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QString SettingsPath = QStringLiteral("app_config/settings");

class AppConfigNotifierTest : public ::testing::Test {
protected:
    // A notifier after its first read has run.
    std::unique_ptr<AppConfigNotifier> builtNotifier()
    {
        auto notifier = std::make_unique<AppConfigNotifier>(repository);
        EXPECT_TRUE(notifier->state().isLoading);
        EXPECT_FALSE(notifier->state().hasConfig());
        QCoreApplication::sendPostedEvents(notifier.get());
        return notifier;
    }

    static AppConfigModel sample()
    {
        AppConfigModel model;
        model.contactEmail = QStringLiteral("help@tessaron.app");
        model.appName = QStringLiteral("Tessaron");
        return model;
    }

    test::FakeClock clock;
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);
    std::shared_ptr<AppConfigRepository> repository = std::make_shared<AppConfigRepository>(db);
    test::LogCapture log;
};

} // namespace

TEST_F(AppConfigNotifierTest, NoDocument_GivesTheEmptyModelWithoutError)
{
    auto notifier = builtNotifier();
    const AppConfigState &state = notifier->state();
    EXPECT_FALSE(state.isLoading);
    EXPECT_EQ(state.config, AppConfigModel::empty());
    EXPECT_FALSE(state.error);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("App config fetched successfully")));
    EXPECT_EQ(db->count(FakeFirestore::Operation::Get), 1);
}

TEST_F(AppConfigNotifierTest, StoredDocument_IsShown)
{
    db->putDocument(SettingsPath,
        {{QStringLiteral("appName"), QStringLiteral("Tessaron")},
            {QStringLiteral("updatedAt"), QVariant::fromValue(Timestamp(1740810600, 0))}});
    auto notifier = builtNotifier();
    ASSERT_TRUE(notifier->state().config);
    EXPECT_EQ(notifier->state().config->appName, QStringLiteral("Tessaron"));
    EXPECT_EQ(notifier->state().config->updatedAt, QDateTime::fromSecsSinceEpoch(1740810600, Qt::UTC));
}

TEST_F(AppConfigNotifierTest, ReadFailures_GiveTheErrorStateWithTheEmptyModel)
{
    struct Case {
        const char *label;
        std::function<void()> arrange;
        QString errorContains;
    };
    const Case cases[] = {
        {"wrong type",
            [this] {
                db->putDocument(SettingsPath, {{QStringLiteral("contactNumber"), 9800000000LL}});
            },
            QStringLiteral("contactNumber")},
        {"database failure", [this] { db->failNext(FakeFirestore::Operation::Get, QStringLiteral("unavailable")); },
            QStringLiteral("unavailable")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        log.lines.clear();
        c.arrange();
        auto notifier = builtNotifier();
        const AppConfigState &state = notifier->state();
        EXPECT_FALSE(state.isLoading);
        EXPECT_EQ(state.config, AppConfigModel::empty());
        ASSERT_TRUE(state.error);
        EXPECT_TRUE(state.error->contains(c.errorContains)) << state.error->toStdString();
        EXPECT_EQ(log.count(QStringLiteral("Error fetching app config")), 1);
    }
}

TEST_F(AppConfigNotifierTest, Update_MergesIntoTheDocument_AndShowsTheModel)
{
    db->putDocument(SettingsPath,
        {{QStringLiteral("appName"), QStringLiteral("Old")}, {QStringLiteral("promo"), QStringLiteral("keep")}});
    auto notifier = builtNotifier();
    int changes = 0;
    QObject::connect(notifier.get(), &AppConfigNotifier::stateChanged, [&] { ++changes; });

    EXPECT_TRUE(test::waitFor(notifier->updateConfig(sample())));

    EXPECT_EQ(notifier->state(), (AppConfigState {sample(), false, std::nullopt}));
    EXPECT_EQ(changes, 2) << "loading, then done";
    const QVariantMap stored = *db->document(SettingsPath);
    EXPECT_EQ(stored.value(QStringLiteral("promo")).toString(), QStringLiteral("keep")) << "unknown fields stay";
    EXPECT_EQ(stored.value(QStringLiteral("appName")).toString(), QStringLiteral("Tessaron"));
    EXPECT_EQ(stored.value(QStringLiteral("updatedAt")).value<Timestamp>(), Timestamp::fromDateTime(clock.now()));
    EXPECT_TRUE(db->writes().last().merge);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("App config updated successfully")));
}

TEST_F(AppConfigNotifierTest, FailedUpdate_KeepsThePreviousConfig_AndSetsTheError)
{
    db->putDocument(SettingsPath, {{QStringLiteral("appName"), QStringLiteral("Old")}});
    auto notifier = builtNotifier();
    const auto before = notifier->state().config;
    db->failNext(FakeFirestore::Operation::Set, QStringLiteral("permission-denied"), QStringLiteral("Admins only"));

    EXPECT_FALSE(test::waitFor(notifier->updateConfig(sample())));

    EXPECT_EQ(notifier->state().config, before);
    EXPECT_FALSE(notifier->state().isLoading);
    EXPECT_EQ(notifier->state().error, QStringLiteral("[cloud_firestore/permission-denied] Admins only"));
    EXPECT_EQ(db->document(SettingsPath)->value(QStringLiteral("appName")).toString(), QStringLiteral("Old"));
    EXPECT_EQ(log.count(QStringLiteral("Error updating app config")), 1);
}

TEST_F(AppConfigNotifierTest, ResultsArrivingAfterDisposal_AreDropped)
{
    auto notifier = builtNotifier();
    db->hold();
    auto fetch = notifier->fetchConfig();
    auto update = notifier->updateConfig(sample());
    EXPECT_EQ(db->pendingOperations(), 2);
    notifier.reset();
    db->release();
    test::waitFor(std::move(fetch));
    EXPECT_FALSE(test::waitFor(std::move(update)));
    EXPECT_TRUE(db->document(SettingsPath)) << "the write itself went through";
}

TEST(AppConfigProviders, NeedAConfiguredDatabase)
{
    ProviderContainer bare;
    try {
        bare.read(appConfigProvider);
        ADD_FAILURE() << "no error";
    } catch (const FirebaseException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("no document database configured"));
    }

    test::FakeClock clock;
    auto db = std::make_shared<FakeFirestore>(clock);
    db->putDocument(SettingsPath, {{QStringLiteral("appName"), QStringLiteral("Tessaron")}});
    ProviderContainer container;
    container.overrideWithValue<Firestore>(firestoreProvider, db);
    auto notifier = container.read(appConfigProvider);
    QCoreApplication::sendPostedEvents(notifier.get());
    EXPECT_EQ(notifier->state().config->appName, QStringLiteral("Tessaron"));
    EXPECT_EQ(container.read(appConfigProvider), notifier) << "kept for the run";
}
