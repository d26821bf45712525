#include "app/startup/appruntime.h"
#include "app/startup/featurepages.h"
#include "app/startup/qmlwarmup.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/routers/typedroutes.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "core/ui/tintedsvgprovider.h"
#include "features/auth/applinkproviders.h"

#include "asynctesting.h"
#include "offscreenhost.h"
#include "standintest.h"
#include "userfolders.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QPluginLoader>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The application's clients find the stand-in through the environment, read
// when they are made.
class StartupIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        if (startStandin(seededOptions()))
            standin().applyToEnvironment();
    }

protected:
    // The demo user signs in as on an earlier run: the session waits in the
    // store the application restores it from when it starts.
    static void signInBeforeStart(const std::shared_ptr<SecureStore> &secrets)
    {
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        SystemClock clock;
        RestFirebaseAuth auth(settings, clock, secrets);
        test::waitFor(auth.signInWithEmailAndPassword(
            QString::fromLatin1(test::StandinProcess::DemoEmail), test::StandinProcess::demoPassword()));
        test::waitFor(auth.flushSession());
    }
};

TEST_F(StartupIntegrationTest, StockLinkHeldAtStartUp_OpensThatStocksPageAboveHomeForTheSignedInUser)
{
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    const QString symbol = stocks.first()[u"symbol"].toString();
    ASSERT_FALSE(symbol.isEmpty());

    test::TemporaryUserFolders homes;
    ASSERT_TRUE(homes.isValid());
    test::OffscreenEngineHost host;
    host.qmlEngine().addImageProvider(QString::fromLatin1(TintedSvgProvider::Name), new TintedSvgProvider);
    AppRuntime runtime(
        host, [](ProviderContainer &container) { registerFeaturePages(*container.read(pageRegistryProvider)); });
    ProviderContainer &container = runtime.container();
    // A test machine has no secret service: the session lives for the run.
    auto secrets = std::make_shared<InMemorySecureStore>();
    container.overrideWithValue<SecureStore>(secureStoreProvider, secrets);
    signInBeforeStart(secrets);

    host.window().show();
    startDetached(runtime.start());
    // Start-up has set up the clients and waits for its stores; the root view
    // and the splash come later. A link arrives now, before anything can open it.
    std::shared_ptr<AppLinkNavigator> links = container.read(appLinkNavigatorProvider);
    links->hold({AppLinkTarget::stockDetail, symbol});

    std::shared_ptr<Router> router = container.read(appRouterProvider);
    const QString stockPage = StockDetailRoute(symbol).location();
    EXPECT_TRUE(test::waitUntil([&] { return router->currentLocation() == stockPage; }, 30s))
        << "on " << router->currentLocation().toStdString() << ", not " << stockPage.toStdString();
    EXPECT_EQ(router->matchedPaths().join(u' ').toStdString(), "/home /stock-detail");
    EXPECT_FALSE(links->pendingLink());

    // The waits above are nested event loops, which leave what the views
    // released in them to an outer loop the test does not run: delete it
    // while the providers it watches still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every plugin look-up of the process (accessibility, pictures, networking)
// reads each static plugin again: the modules of ours whose plugin is optional
// are linked with their types alone, and they import all the same.
TEST(LinkedQmlModules, OnlyTheModuleThatNeedsItsPluginIsAStaticPlugin_AndEveryOneImports)
{
    QStringList withPlugin;
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        for (const QJsonValue uri : plugin.metaData().value(u"uri").toArray()) {
            if (uri.toString().startsWith(u"Tessaron."))
                withPlugin.append(uri.toString());
        }
    }
    EXPECT_EQ(withPlugin.join(u' ').toStdString(), "Tessaron.Providers");

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tessaron.Providers\nimport Tessaron.Theme\nimport Tessaron.Kit\n"
                      "import Tessaron.Home\nItem {}",
        QUrl(QStringLiteral("qrc:/imports.qml")));
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
}

// The warm-ups name files by address, which no compiler checks: each is one of
// the application's and compiles.
TEST(QmlWarmUpFiles, EveryFileNamedIsOneOfOursAndCompiles)
{
    QQmlEngine engine;
    engine.addImageProvider(QString::fromLatin1(TintedSvgProvider::Name), new TintedSvgProvider);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const QUrl &file : rootViewFiles() + desktopHomeWayFiles()) {
        QQmlComponent component(&engine, file);
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    }
}

} // namespace
