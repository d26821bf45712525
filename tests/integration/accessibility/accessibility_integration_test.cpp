#include "app/startup/appruntime.h"
#include "app/startup/featurepages.h"
#include "app/startup/pageloads.h"
#include "app/startup/screendriver.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/routers/plainroutes.h"
#include "core/routers/routepageloader.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/routers/typedroutes.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "core/ui/tintedsvgprovider.h"
#include "features/promo_banners/promobannercompanions.h"

#include "accessibletree.h"
#include "assistivereader.h"
#include "asynctesting.h"
#include "offscreenhost.h"
#include "standintest.h"
#include "userfolders.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The application against the seeded stand-in with its market open, signed
// in as the demo user, in a desktop-sized offscreen window.
class DesktopAccessibilityTest : public test::StandinTest {
public:
    static void SetUpTestSuite() { startOpen({}); }

protected:
    // Invalid `now`: the stand-in keeps the machine's clock.
    static void startOpen(const QDateTime &now)
    {
        test::StandinProcess::Options options = seededOptions();
        // New devices are admitted: no device check stands before the pages.
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open"), QStringLiteral("--new-devices"),
            QStringLiteral("admit")};
        options.now = now;
        if (startStandin(options))
            standin().applyToEnvironment();
    }

    // Every application started here is a new device, and the account holds
    // two: the slots taken by the ones before are given back.
    static void releaseDeviceSlots()
    {
        const QJsonObject user = standin().signIn(
            QString::fromLatin1(test::StandinProcess::DemoEmail), test::StandinProcess::demoPassword());
        const QString token = user[u"idToken"].toString();
        const QString project = FirebaseOptions::fromEnvironment(QProcessEnvironment::systemEnvironment()).projectId;
        const QJsonObject session
            = standin()
                  .request("GET",
                      QStringLiteral("/v1/projects/%1/databases/(default)/documents/device_sessions/%2")
                          .arg(project, user[u"localId"].toString()),
                      {}, "application/json", token)
                  .json();
        const QJsonArray devices = session[u"fields"][u"activeDeviceIds"][u"arrayValue"][u"values"].toArray();
        for (const QJsonValue &device : devices) {
            standin().postJson(QStringLiteral("/%1/us-central1/release_device_session").arg(project),
                {{QStringLiteral("data"), QJsonObject {{QStringLiteral("deviceId"), device[u"stringValue"]}}}}, token);
        }
    }

    static void signInBeforeStart(const std::shared_ptr<SecureStore> &secrets)
    {
        releaseDeviceSlots();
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

    // The application, signed in before it starts unless told otherwise, in
    // a desktop-sized window.
    class DesktopApplication {
    public:
        explicit DesktopApplication(bool signedIn = true)
            : m_runtime(m_host,
                [](ProviderContainer &container) { registerFeaturePages(*container.read(pageRegistryProvider)); })
        {
            m_host.qmlEngine().addImageProvider(QString::fromLatin1(TintedSvgProvider::Name), new TintedSvgProvider);
            auto secrets = std::make_shared<InMemorySecureStore>();
            m_runtime.container().overrideWithValue<SecureStore>(secureStoreProvider, secrets);
            if (signedIn)
                signInBeforeStart(secrets);
            m_host.window().resize(1440, 900);
        }

        // Shows the window, starts and waits for the desktop sign-in card.
        ::testing::AssertionResult openSignIn()
        {
            if (!m_homes.isValid())
                return ::testing::AssertionFailure() << "no user folders";
            m_host.window().show();
            startDetached(m_runtime.start());
            m_router = m_runtime.container().read(appRouterProvider);
            const bool shown = test::waitUntil(
                [&] {
                    const auto *card = root().findChild<QQuickItem *>(QStringLiteral("desk-sign-in"));
                    return card && card->isVisible();
                },
                60s);
            if (!shown)
                return ::testing::AssertionFailure()
                    << "the sign-in card did not show; on " << m_router->currentLocation().toStdString();
            return ::testing::AssertionSuccess();
        }

        QQuickWindow &window() { return m_host.window(); }

        // Shows the window, starts and waits for the desktop home.
        ::testing::AssertionResult openHome()
        {
            if (!m_homes.isValid())
                return ::testing::AssertionFailure() << "no user folders";
            m_host.window().show();
            startDetached(m_runtime.start());
            m_router = m_runtime.container().read(appRouterProvider);
            const bool home = test::waitUntil(
                [&] {
                    const auto *loader = root().findChild<QQuickItem *>(QStringLiteral("desktopHomeLoader"));
                    return m_router->currentLocation() == QLatin1String("/home") && loader && loader->isVisible()
                        && loader->property("item").value<QQuickItem *>();
                },
                60s);
            if (!home)
                return ::testing::AssertionFailure()
                    << "the desktop home did not open; on " << m_router->currentLocation().toStdString();
            return ::testing::AssertionSuccess();
        }

        Router &router() { return *m_router; }
        ProviderContainer &container() { return m_runtime.container(); }
        QQuickItem &root() { return *m_host.window().contentItem(); }

    private:
        test::TemporaryUserFolders m_homes;
        test::OffscreenEngineHost m_host;
        AppRuntime m_runtime;
        std::shared_ptr<Router> m_router;
    };

    // True once nothing under the item has loaded for a while.
    static bool settle(const QQuickItem &item)
    {
        QElapsedTimer quiet;
        quiet.start();
        return test::waitUntil(
            [&] {
                if (!pendingLoads(&item).isEmpty())
                    quiet.restart();
                return quiet.elapsed() >= 200;
            },
            15s);
    }
};

// The first shown item of that name, found through the visual tree.
const QQuickItem *shownItemNamed(const QQuickItem &root, const QString &name)
{
    if (!root.isVisible())
        return nullptr;
    if (root.objectName() == name)
        return &root;
    for (const QQuickItem *child : root.childItems()) {
        if (const QQuickItem *found = shownItemNamed(*child, name))
            return found;
    }
    return nullptr;
}

TEST_F(DesktopAccessibilityTest, EveryControlOfTheDesktopPagesHasARoleAndAName)
{
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    const QString symbol = stocks.first()[u"symbol"].toString();

    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickItem &root = app.root();

    // Each page with the item that shows once its desktop body is built.
    const struct {
        QString location;
        QString path;
        QString body;
    } pages[] = {
        {QStringLiteral("/home"), QStringLiteral("/home"), QStringLiteral("desktopHomePage")},
        {QStringLiteral("/volume-scanner"), QStringLiteral("/volume-scanner"), QStringLiteral("volumeScannerDesk")},
        {StockDetailRoute(symbol).location(), QStringLiteral("/stock-detail"), QStringLiteral("deskStockLoaded")},
        {QStringLiteral("/live-nepse"), QStringLiteral("/live-nepse"), QStringLiteral("deskLiveNepsePage")},
        {QStringLiteral("/workspace"), QStringLiteral("/workspace"), QStringLiteral("deskWorkspacePage")},
        {QStringLiteral("/settings"), QStringLiteral("/settings"), QStringLiteral("deskAccountWindow")},
        {QStringLiteral("/notifications"), QStringLiteral("/notifications"), QStringLiteral("deskNotificationsPage")},
        {QStringLiteral("/market-heatmap"), QStringLiteral("/market-heatmap"), QStringLiteral("deskMarketHeatmapPage")},
        {QStringLiteral("/fundamental-scanner"), QStringLiteral("/fundamental-scanner"),
            QStringLiteral("fundamentalDeskLoader")},
        {QStringLiteral("/floor-sheet"), QStringLiteral("/floor-sheet"), QStringLiteral("deskFloorSheetPage")},
        {QStringLiteral("/watchlist"), QStringLiteral("/watchlist"), QStringLiteral("deskWatchlistResults")},
        {QStringLiteral("/portfolio"), QStringLiteral("/portfolio"), QStringLiteral("portfolioPage")},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        returnToHome(router);
        if (page.path != QLatin1String("/home"))
            router.pushLocation(page.location);
        ASSERT_TRUE(test::waitUntil([&] { return router.top().path == page.path; }, 10s))
            << "on " << router.currentLocation().toStdString();
        // A body shows once its data came, which no page load waits for.
        EXPECT_TRUE(test::waitUntil([&] { return shownItemNamed(root, page.body) != nullptr; }, 30s))
            << page.body.toStdString() << " does not show";
        EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
        const QStringList unnamed = test::unnamedControls(root);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " controls without a role or name:\n  "
                                       << unnamed.join(QStringLiteral("\n  ")).toStdString();
        // Lists and tables are heard by their heading, not their size.
        const QStringList counted = test::countNamedControls(root);
        EXPECT_TRUE(counted.isEmpty()) << counted.size() << " stops named by a count:\n  "
                                       << counted.join(QStringLiteral("\n  ")).toStdString();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shown tables under root a reader hears by their size ("Table of 5
// rows"), focus stops or not.
void collectCountedTables(QQuickItem &item, QStringList &out)
{
    if (!item.isVisible())
        return;
    for (const QObject *child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") != 0)
            continue;
        const QString name = child->property("name").toString();
        if (child->property("role").toInt() == QAccessible::Table
            && (name.isEmpty() || name.startsWith(QStringLiteral("Table of "))))
            out << item.objectName() + QStringLiteral(": \"") + name + u'"';
    }
    for (QQuickItem *child : item.childItems())
        collectCountedTables(*child, out);
}

// A table is heard by its heading, and each of its rows by the texts its
// cells show, as they show them: on the home's movers, a scanner's results,
// the journal's plans, the alerts, AI Watchlist's picks and the stock page's
// dividends (its overview card and its tab).
// The walk over tables reads rows the market shows (a scan's matches among
// them): the stand-in's clock is pinned to a session seen to have them.
class DesktopTableWalkTest : public DesktopAccessibilityTest {
public:
    static void SetUpTestSuite()
    {
        startOpen(QDateTime(QDate(2026, 12, 27), QTime(11, 0), QTimeZone(5 * 3600 + 45 * 60)));
    }
};

TEST_F(DesktopTableWalkTest, TablesAreHeardByTheirHeadingAndRowsByTheirCells)
{
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    const QString symbol = stocks.first()[u"symbol"].toString();

    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickItem &root = app.root();

    const struct {
        QString location;
        QString path;
        // The table whose rows show once the page has its data.
        QString table;
        // The stock page's tab to open first, or -1.
        int tab = -1;
    } pages[] = {
        {QStringLiteral("/home"), QStringLiteral("/home"), QStringLiteral("homeMoversTable")},
        {RsiFilterRoute().location(), QStringLiteral("/rsi-filter"), QStringLiteral("scanTable")},
        {TradingJournalRoute().location(), QStringLiteral("/trading-journal"), QStringLiteral("deskJournalTable")},
        {StockAlertsRoute().location(), QStringLiteral("/stock-alerts"), QStringLiteral("deskStockAlertsTable")},
        {AiWatchlistRoute().location(), QStringLiteral("/ai-watchlist"), QStringLiteral("wlTable")},
        {StockDetailRoute(symbol).location(), QStringLiteral("/stock-detail"), QStringLiteral("overviewDividendTable"),
            0},
        {StockDetailRoute(symbol).location(), QStringLiteral("/stock-detail"), QStringLiteral("dividendHistoryTable"),
            8},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.location.toStdString() + " " + page.table.toStdString());
        returnToHome(router);
        if (page.path != QLatin1String("/home"))
            router.pushLocation(page.location);
        ASSERT_TRUE(test::waitUntil([&] { return router.top().path == page.path; }, 10s))
            << "on " << router.currentLocation().toStdString();
        if (page.tab >= 0) {
            QQuickItem *stockPage = nullptr;
            ASSERT_TRUE(test::waitUntil(
                [&] {
                    stockPage = shownItemNamed(root, QStringLiteral("deskStockLoaded"))
                        ? const_cast<QQuickItem *>(shownItemNamed(root, QStringLiteral("desktopStockPage")))
                        : nullptr;
                    return stockPage != nullptr;
                },
                30s));
            ASSERT_TRUE(QMetaObject::invokeMethod(stockPage, "select", Q_ARG(QVariant, page.tab)));
        }
        // Rows made under the table.
        EXPECT_TRUE(test::waitUntil(
            [&] {
                const QQuickItem *table = shownItemNamed(root, page.table);
                return table && shownItemNamed(*table, QStringLiteral("rowSurface"));
            },
            30s))
            << page.table.toStdString() << " shows no rows";
        EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
        // Ticks and late cells settle a frame after the rows.
        QTest::qWait(300);
        QStringList counted;
        collectCountedTables(root, counted);
        EXPECT_TRUE(counted.isEmpty()) << "tables heard by their size:\n  "
                                       << counted.join(QStringLiteral("\n  ")).toStdString();
        const QStringList misheard = test::misheardRows(root);
        EXPECT_TRUE(misheard.isEmpty()) << misheard.size() << " rows heard otherwise than shown:\n  "
                                        << misheard.join(QStringLiteral("\n  ")).toStdString();
    }
    returnToHome(router);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a reader hears for the item holding the keyboard focus, as
// "role name", with "(password)" for a field whose text it must not speak.
std::string heardAtFocus(QQuickWindow &window)
{
    QQuickItem *item = window.activeFocusItem();
    QAccessibleInterface *interface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!interface)
        return item ? "unreadable " + item->objectName().toStdString() : "nothing";
    std::string heard = std::to_string(interface->role()) + " " + interface->text(QAccessible::Name).toStdString();
    if (interface->state().passwordEdit)
        heard += " (password)";
    return heard;
}

std::string heard(QAccessible::Role role, const char *name, bool password = false)
{
    return std::to_string(role) + " " + name + (password ? " (password)" : "");
}

// A new user at the sign-in card with only the keyboard: the focus starts in
// the e-mail field, Tab goes round every control and back, and a reader names
// each one.
TEST_F(DesktopAccessibilityTest, SignInCardIsWalkedFromTheKeyboardAndEveryStopIsNamed)
{
    test::AssistiveReader reader;
    DesktopApplication app(false);
    ASSERT_TRUE(app.openSignIn());
    QQuickWindow &window = app.window();
    window.requestActivate();

    const std::string stops[] = {
        heard(QAccessible::EditableText, "Email"),
        heard(QAccessible::EditableText, "Password", true),
        heard(QAccessible::Button, "Show password"),
        heard(QAccessible::Link, "Forgot Password?"),
        heard(QAccessible::Button, "Login"),
        heard(QAccessible::Button, "Continue with Google"),
        heard(QAccessible::Link, "Sign Up"),
        heard(QAccessible::PageTabList, "Login or Sign Up"),
    };
    EXPECT_TRUE(test::waitUntil([&] { return heardAtFocus(window) == stops[0]; }, 10s))
        << "the focus starts at " << heardAtFocus(window);
    for (std::size_t i = 1; i <= std::size(stops); ++i) {
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_EQ(heardAtFocus(window), stops[i % std::size(stops)]) << "Tab from " << stops[i - 1];
    }
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(heardAtFocus(window), stops[std::size(stops) - 1]) << "Shift+Tab from the e-mail";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first desk surface (an item with an accessibleRole) under the item of
// that name, found through the visual tree: a Repeater's delegates are not
// its parent's QObject children.
const QQuickItem *deskSurfaceNamed(QQuickItem &root, const QString &name, bool inside = false)
{
    inside = inside || root.objectName() == name;
    if (inside && root.property("accessibleRole").isValid())
        return &root;
    for (QQuickItem *child : root.childItems()) {
        if (const QQuickItem *found = deskSurfaceNamed(*child, name, inside))
            return found;
    }
    return nullptr;
}

bool isWithin(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// From the stock page's header, "Set alert" opens a dialog a reader hears by
// its title; the focus goes into it, on the price to type, and Tab goes round
// the stock, the alert type and the named price without leaving it.
TEST_F(DesktopAccessibilityTest, StockPageSetAlertDialogTakesTheFocusAndTabReachesEveryChoice)
{
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    const QString symbol = stocks.first()[u"symbol"].toString();

    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.resize(1600, 1000);
    window.requestActivate();
    QQuickItem &root = app.root();
    app.router().pushLocation(StockDetailRoute(symbol).location());
    QQuickItem *alert = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto *loaded = root.findChild<QQuickItem *>(QStringLiteral("deskStockLoaded"));
            alert = loaded && loaded->isVisible()
                ? const_cast<QQuickItem *>(deskSurfaceNamed(root, QStringLiteral("deskHeaderAlert")))
                : nullptr;
            return alert && alert->isVisible();
        },
        30s));

    alert->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Return);
    QQuickItem *sheet = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            sheet = root.window()->contentItem()->findChild<QQuickItem *>(QStringLiteral("addTargetAlertSheet"));
            return sheet && sheet->isVisible();
        },
        10s));
    // The pop-up's own item holds the sheet's box, which holds the sheet.
    QQuickItem *dialog = sheet->parentItem();
    const auto isDialog = [](QQuickItem *item) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(item);
        return interface && interface->role() == QAccessible::Dialog;
    };
    while (dialog && !isDialog(dialog))
        dialog = dialog->parentItem();
    ASSERT_TRUE(dialog) << "no dialog above the sheet";
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), QStringLiteral("New Target Alert"));

    const std::string price = heard(QAccessible::EditableText, "Target 1");
    EXPECT_TRUE(test::waitUntil([&] { return heardAtFocus(window) == price; }, 10s))
        << "the focus is on " << heardAtFocus(window);
    std::vector<std::string> round;
    for (int i = 0; i < 8 && (round.empty() || round.back() != price); ++i) {
        QTest::keyClick(&window, Qt::Key_Tab);
        EXPECT_TRUE(isWithin(window.activeFocusItem(), dialog)) << "Tab left the dialog for " << heardAtFocus(window);
        round.push_back(heardAtFocus(window));
    }
    const std::string wanted[] = {
        heard(QAccessible::Button, ("Stock " + symbol.toStdString()).c_str()),
        heard(QAccessible::PageTabList, "Alert Type"),
        price,
    };
    for (const std::string &stop : wanted)
        EXPECT_NE(std::find(round.begin(), round.end(), stop), round.end())
            << "Tab never reaches " << stop << "; Tab went round " << ::testing::PrintToString(round);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(test::waitUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !root.window()->contentItem()->findChild<QQuickItem *>(QStringLiteral("addTargetAlertSheet"));
        },
        10s));
    returnToHome(app.router());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Tab on a page runs as its layout reads, left to right: each pair of stops
// is reached in that order, the first before the second.
TEST_F(DesktopAccessibilityTest, TabRunsWithTheLayout)
{
    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.resize(1600, 1000);
    window.requestActivate();
    Router &router = app.router();
    QQuickItem &root = app.root();

    const struct {
        QString location;
        QString body;
        std::string first;
        std::string second;
        // Row buttons, heard with their stock.
        bool ofAStock = false;
    } pages[] = {
        {WatchlistRoute().location(), QStringLiteral("deskWatchlistResults"), heard(QAccessible::ColumnHeader, "Ch"),
            heard(QAccessible::ColumnHeader, "Ch %")},
        {StockAlertsRoute().location(), QStringLiteral("deskStockAlertEdit"), heard(QAccessible::Button, "Edit alert"),
            heard(QAccessible::Button, "Remove alert"), true},
        {TorvaPaperTradingRoute().location(), QStringLiteral("orderForm"), heard(QAccessible::ComboBox, "Product Type"),
            heard(QAccessible::ComboBox, "DAY")},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        returnToHome(router);
        router.pushLocation(page.location);
        ASSERT_TRUE(test::waitUntil(
            [&] {
                const QQuickItem *body = shownItemNamed(root, page.body);
                return body && body->isVisible();
            },
            30s))
            << page.body.toStdString() << " does not show";
        EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
        // Round the page's chain once, from where the focus is.
        std::vector<std::string> walk;
        const QQuickItem *start = nullptr;
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            if (window.activeFocusItem() == start)
                break;
            if (!start)
                start = window.activeFocusItem();
            walk.push_back(heardAtFocus(window));
        }
        // A row's button is heard with its stock: "Edit alert for NABIL".
        const auto heardAs = [&](const std::string &name) {
            return std::find_if(walk.begin(), walk.end(), [&](const std::string &stop) {
                return page.ofAStock ? stop.rfind(name + " for ", 0) == 0 : stop == name;
            });
        };
        const auto first = heardAs(page.first);
        const auto second = heardAs(page.second);
        EXPECT_NE(first, walk.end()) << "Tab never reaches " << page.first;
        EXPECT_NE(second, walk.end()) << "Tab never reaches " << page.second;
        EXPECT_LT(first, second) << page.second << " comes before " << page.first;
    }
    returnToHome(router);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The shown page of the router's top entry.
QPointer<QQuickItem> shownPage(QQuickItem &root, const QString &pageName)
{
    for (auto *loader : root.findChildren<RoutePageLoader *>()) {
        if (loader->pageName() == pageName && loader->item() && loader->item()->isVisible())
            return loader->item();
    }
    return nullptr;
}

// A reader reads every event while pages are left: a page hidden behind the
// one above it, then torn down, must not be read half destroyed. Before
// that, the reader hears the home's controls as their files set them.
TEST_F(DesktopAccessibilityTest, PagesLeftWhileAReaderListensAreTornDownWhole)
{
    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickItem &root = app.root();

    // On the home, every focus stop (sidebar entries, header buttons, "View
    // all", switches, chips) reports through its platform interface the role
    // and checked state its file sets.
    EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
    // The sidebar's first entry, one of the stops read, is heard whole: a
    // sized button with its label.
    const QQuickItem *entrySurface = deskSurfaceNamed(root, QStringLiteral("destination-dashboard"));
    ASSERT_TRUE(entrySurface);
    EXPECT_GT(entrySurface->width(), 0);
    EXPECT_GT(entrySurface->height(), 0);
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(entrySurface));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->role(), QAccessible::Button);
    EXPECT_FALSE(entry->text(QAccessible::Name).isEmpty());

    const QStringList misreported = test::misreportedControls(root);
    EXPECT_TRUE(misreported.isEmpty()) << misreported.size() << " controls a reader hears otherwise:\n  "
                                       << misreported.join(QStringLiteral("\n  ")).toStdString();
    // The home's scroll bars are named bars, not stops.
    const QStringList bars = test::misheardScrollBars(root);
    EXPECT_TRUE(bars.isEmpty()) << bars.size() << " scroll bars heard unnamed or as stops:\n  "
                                << bars.join(QStringLiteral("\n  ")).toStdString();

    const struct {
        QString location;
        QString path;
        QString pageName;
    } pages[] = {
        {LiveNepseRoute().location(), QStringLiteral("/live-nepse"), QStringLiteral("LiveNepsePage")},
        {StockAlertsRoute().location(), QStringLiteral("/stock-alerts"), QStringLiteral("StockAlertsPage")},
        {CreateEditTradingJournalRoute().location(), QStringLiteral("/trading-journal/edit"),
            QStringLiteral("CreateEditJournalPage")},
        {RsiFilterRoute().location(), QStringLiteral("/rsi-filter"), QStringLiteral("RsiFilterPage")},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        router.pushLocation(page.location);
        QPointer<QQuickItem> shown;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                shown = router.top().path == page.path ? shownPage(root, page.pageName) : nullptr;
                return !shown.isNull();
            },
            10s))
            << "on " << router.currentLocation().toStdString();
        EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
        test::AssistiveReader::readTree(root);

        returnToHome(router);
        EXPECT_TRUE(test::waitUntil(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return shown.isNull();
            },
            10s))
            << "the page left was not torn down";
        test::AssistiveReader::readTree(root);
    }
}

// No page of the router's view is still coming or going.
bool pagesAtRest(QQuickItem &root)
{
    const auto *view = root.findChild<QQuickItem *>(QStringLiteral("routerView"));
    const auto *stack = view ? view->property("stackView").value<QObject *>() : nullptr;
    return stack && !stack->property("busy").toBool();
}

// The item holding the keyboard focus lies under the named one.
bool focusUnder(QQuickWindow &window, const QQuickItem *under)
{
    const QQuickItem *item = window.activeFocusItem();
    return item && under && under->isAncestorOf(item);
}

std::string focusName(QQuickWindow &window)
{
    const QQuickItem *item = window.activeFocusItem();
    return item ? item->metaObject()->className() + std::string(" ") + item->objectName().toStdString() : "nothing";
}

// A page opened while the focus is in the sidebar takes it on its first
// control, whatever frame the page stands in; the sidebar is one Shift+Tab
// back from there. Ctrl+N on the journal puts it in the new plan's form.
TEST_F(DesktopAccessibilityTest, APageOpenedTakesTheFocusOnItsFirstControl)
{
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickItem &root = app.root();
    QQuickWindow &window = app.window();
    window.requestActivate();

    const struct {
        QString location;
        QString path;
        QString pageName;
    } pages[] = {
        // A table of the market in the full width.
        {QStringLiteral("/floor-sheet"), QStringLiteral("/floor-sheet"), QStringLiteral("FloorSheetPage")},
        // A tool's side panel and body.
        {QStringLiteral("/market-heatmap"), QStringLiteral("/market-heatmap"), QStringLiteral("MarketHeatmapPage")},
        // A scanner's filters and results.
        {QStringLiteral("/volume-scanner"), QStringLiteral("/volume-scanner"), QStringLiteral("VolumeScannerPage")},
        // A page centred in the column.
        {QStringLiteral("/portfolio"), QStringLiteral("/portfolio"), QStringLiteral("PortfolioPage")},
        // A form.
        {QStringLiteral("/trading-journal/edit"), QStringLiteral("/trading-journal/edit"),
            QStringLiteral("CreateEditJournalPage")},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        returnToHome(router);
        auto *entry = const_cast<QQuickItem *>(deskSurfaceNamed(root, QStringLiteral("destination-dashboard")));
        ASSERT_TRUE(entry);
        ASSERT_TRUE(test::waitUntil(
            [&] { return pagesAtRest(root) && !window.findChild<QObject *>(QStringLiteral("promoBannerDialog")); },
            10s));
        entry->forceActiveFocus(Qt::TabFocusReason);
        router.pushLocation(page.location);
        QPointer<QQuickItem> shown;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                shown = router.top().path == page.path ? shownPage(root, page.pageName) : nullptr;
                return !shown.isNull();
            },
            10s))
            << "on " << router.currentLocation().toStdString();
        EXPECT_TRUE(test::waitUntil(
            [&] {
                return pagesAtRest(root) && focusUnder(window, shown) && window.activeFocusItem()->activeFocusOnTab();
            },
            10s))
            << "the focus is on " << focusName(window);
        QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(focusUnder(window, root.findChild<QQuickItem *>(QStringLiteral("deskSidebar"))))
            << "Shift+Tab from the page's first control went to " << focusName(window);
    }

    returnToHome(router);
    ASSERT_TRUE(test::waitUntil([&] { return pagesAtRest(root) && router.top().path == QLatin1String("/home"); }, 10s));
    auto *sidebarEntry = const_cast<QQuickItem *>(deskSurfaceNamed(root, QStringLiteral("destination-dashboard")));
    ASSERT_TRUE(sidebarEntry);

    sidebarEntry->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_8, Qt::ControlModifier);
    ASSERT_TRUE(test::waitUntil([&] { return router.top().path == QLatin1String("/trading-journal"); }, 10s))
        << "on " << router.currentLocation().toStdString();
    ASSERT_TRUE(
        test::waitUntil([&] { return focusUnder(window, shownPage(root, QStringLiteral("TradingJournalPage"))); }, 10s))
        << "the focus is on " << focusName(window);
    sidebarEntry->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(test::waitUntil([&] { return router.top().path == QLatin1String("/trading-journal/edit"); }, 10s))
        << "on " << router.currentLocation().toStdString();
    EXPECT_TRUE(test::waitUntil(
        [&] { return focusUnder(window, shownPage(root, QStringLiteral("CreateEditJournalPage"))); }, 10s))
        << "the focus is on " << focusName(window);
    returnToHome(router);
    EXPECT_TRUE(test::waitUntil([&] { return router.top().path == QLatin1String("/home") && pagesAtRest(root); }, 10s));
}

// The announcement pop-up closed with the mouse leaves the focus on nothing
// in particular: the shortcuts still open their pages.
TEST_F(DesktopAccessibilityTest, ShortcutsWorkAfterAPopUpIsClosedWithTheMouse)
{
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickWindow &window = app.window();
    window.requestActivate();

    const auto dialogShown = [&window] {
        const QObject *dialog = window.findChild<QObject *>(QStringLiteral("promoBannerDialog"));
        return dialog && dialog->property("opened").toBool() && !dialog->property("opening").toBool();
    };
    if (!test::waitUntil(dialogShown, 15s)) {
        app.container().read(promoBannerPresenterProvider)->setHeldBack(false);
        startDetached(app.container()
                          .read(promoBannerCompanionsProvider)
                          ->showBannerAfterReturn(PromoBannerCompanions::LongAbsence));
        ASSERT_TRUE(test::waitUntil(dialogShown, 20s)) << "no announcement showed";
    }
    // A click on the barrier beside the card.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() - 20, 20));
    ASSERT_TRUE(
        test::waitUntil([&] { return !window.findChild<QObject *>(QStringLiteral("promoBannerDialog")); }, 10s));

    const struct {
        Qt::Key key;
        const char *path;
    } shortcuts[] = {{Qt::Key_3, "/watchlist"}, {Qt::Key_8, "/trading-journal"}, {Qt::Key_1, "/home"}};
    for (const auto &shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.path);
        QTest::keyClick(&window, shortcut.key, Qt::ControlModifier);
        EXPECT_TRUE(test::waitUntil([&] { return router.top().path == QLatin1String(shortcut.path); }, 10s))
            << "on " << router.currentLocation().toStdString() << ", the focus on " << focusName(window);
    }
}

// The shown item of that name, found through the visual tree.
QQuickItem *shownItemNamed(QQuickItem &root, const QString &name)
{
    if (!root.isVisible())
        return nullptr;
    if (root.objectName() == name)
        return &root;
    for (QQuickItem *child : root.childItems()) {
        if (QQuickItem *found = shownItemNamed(*child, name))
            return found;
    }
    return nullptr;
}

// Where the item lies in the area's view, or why it does not show there.
std::string placeIn(const QQuickItem &area, const QQuickItem &item)
{
    // Within rounding: sizes are fractions of a pixel.
    const QRectF rect = item.mapRectToItem(&area, item.boundingRect()).adjusted(0.01, 0.01, -0.01, -0.01);
    const bool shown = rect.top() >= 0 && rect.bottom() <= area.height() && rect.left() >= 0
        && rect.right() <= area.width() && item.isVisible();
    if (shown)
        return "shown";
    return "at y " + std::to_string(rect.top()) + " to " + std::to_string(rect.bottom()) + " of a view of "
        + std::to_string(area.height()) + (item.isVisible() ? "" : ", hidden");
}

// Tab walks a column taller than the window from its first stop to its last,
// and each control it reaches scrolls into the column's view; on the home,
// Tab goes on through the panels below the fold to the last one.
TEST_F(DesktopAccessibilityTest, TabScrollsEachStopOfALongColumnIntoView)
{
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    const QString symbol = stocks.first()[u"symbol"].toString();

    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickItem &root = app.root();
    QQuickWindow &window = app.window();
    window.requestActivate();

    const struct {
        QString location;
        QString area; // the scrolled column
        QString reached; // a panel below the fold that Tab must reach, if any
    } pages[] = {
        {QStringLiteral("/home"), QStringLiteral("desktopHomeScroller"), QStringLiteral("homeCell_news")},
        {QStringLiteral("/portfolio"), QStringLiteral("overview"), {}},
        {RsiFilterRoute().location(), QStringLiteral("toolSideList"), {}},
        {StockDetailRoute(symbol).location(), QStringLiteral("deskStockOverview"), {}},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        returnToHome(router);
        if (page.location != QLatin1String("/home"))
            router.pushLocation(page.location);
        QQuickItem *area = nullptr;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                area = router.currentLocation() == page.location ? shownItemNamed(root, page.area) : nullptr;
                return area != nullptr;
            },
            10s))
            << "on " << router.currentLocation().toStdString();
        EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
        // The home's announcement, closed as a keyboard user would.
        if (QQuickItem *close = shownItemNamed(root, QStringLiteral("promoBannerClose"))) {
            close->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&window, Qt::Key_Return);
            EXPECT_TRUE(
                test::waitUntil([&] { return !shownItemNamed(root, QStringLiteral("promoBannerClose")); }, 10s));
        }
        ASSERT_GT(area->property("contentHeight").toReal(), area->height()) << "the column fits the window";

        // From the column's first stop, Tab until the focus leaves it.
        QQuickItem *first = area->nextItemInFocusChain(true);
        ASSERT_TRUE(first && area->isAncestorOf(first));
        first->forceActiveFocus(Qt::TabFocusReason);
        QPointer<QQuickItem> last = first;
        bool reached = false;
        for (int presses = 0; presses < 400; ++presses) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            if (!focused || !area->isAncestorOf(focused))
                break;
            EXPECT_EQ(placeIn(*area, *focused), "shown")
                << focused->metaObject()->className() << " " << focused->objectName().toStdString();
            last = focused;
            if (!page.reached.isEmpty()) {
                const QQuickItem *panel = shownItemNamed(*area, page.reached);
                reached = reached || (panel && panel->isAncestorOf(focused));
            }
        }
        ASSERT_TRUE(last);
        EXPECT_GT(area->property("contentY").toReal(), 0) << "the column never scrolled";
        if (!page.reached.isEmpty()) {
            EXPECT_TRUE(reached) << "Tab never reached " << page.reached.toStdString() << "; it left after "
                                 << last->objectName().toStdString();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where the focus item is out of sight: outside the window, or cut away
// by an area around it that clips; empty when it shows.
std::string outOfSight(const QQuickWindow &window, const QQuickItem *item)
{
    if (!item)
        return {};
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const auto visibleWithin = [&](const QRectF &area) {
        const QRectF part = shown.intersected(area);
        return part.width() >= std::min<qreal>(shown.width(), 4) && part.height() >= std::min<qreal>(shown.height(), 4);
    };
    if (!visibleWithin(QRectF(QPointF(0, 0), window.size())))
        return "outside the window at " + std::to_string(int(shown.x())) + "," + std::to_string(int(shown.y())) + " "
            + std::to_string(int(shown.width())) + "x" + std::to_string(int(shown.height()));
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip() && !visibleWithin(at->mapRectToScene(QRectF(0, 0, at->width(), at->height()))))
            return "cut away by " + std::string(at->metaObject()->className()) + " " + at->objectName().toStdString();
    }
    return {};
}

// Tab never lands on a control the user can't see: a page in a scrolled
// column shows each stop as it takes the focus.
TEST_F(DesktopAccessibilityTest, EveryTabStopShowsWhenItTakesTheFocus)
{
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.requestActivate();
    Router &router = app.router();
    QQuickItem &root = app.root();
    ASSERT_TRUE(test::waitUntil(
        [&] {
            if (window.findChild<QObject *>(QStringLiteral("promoBannerDialog")))
                QTest::keyClick(&window, Qt::Key_Escape);
            return !window.findChild<QObject *>(QStringLiteral("promoBannerDialog"));
        },
        20s));

    const struct {
        QString location;
        QString body;
    } pages[] = {
        {PortfolioV3Route().location(), QStringLiteral("deskPv3HoldingsSearch")},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.location.toStdString());
        returnToHome(router);
        router.pushLocation(page.location);
        ASSERT_TRUE(test::waitUntil([&] { return shownItemNamed(root, page.body) != nullptr; }, 30s))
            << page.body.toStdString() << " does not show";
        EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
        const QQuickItem *start = nullptr;
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            if (focused == start)
                break;
            if (!start)
                start = focused;
            // Scrolling to the stop may take a frame.
            std::string hidden;
            test::waitUntil(
                [&] {
                    hidden = outOfSight(window, focused);
                    return hidden.empty();
                },
                1s);
            EXPECT_EQ(hidden, "") << focusName(window) << " took the focus out of sight";
        }
    }
    returnToHome(router);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The stock page's Fundamentals and Compare tabs are reached by Tab and heard:
// the reports as the panel's table, Compare's "Select" (the one way to pick
// the second stock) as a button that opens the search.
TEST_F(DesktopAccessibilityTest, FundamentalsAndCompareTabsAreReachedAndHeard)
{
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    const QString symbol = stocks.first()[u"symbol"].toString();

    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.resize(1600, 1000);
    window.requestActivate();
    QQuickItem &root = app.root();
    app.router().pushLocation(StockDetailRoute(symbol).location());
    QQuickItem *page = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            page = shownItemNamed(root, QStringLiteral("deskStockLoaded"))
                ? const_cast<QQuickItem *>(shownItemNamed(root, QStringLiteral("desktopStockPage")))
                : nullptr;
            return page != nullptr;
        },
        30s));

    const struct {
        int tab;
        // What shows once the tab has its data.
        QString shown;
        std::string stop;
    } tabs[] = {
        {6, QStringLiteral("fundamentalsGrid"), heard(QAccessible::Table, "Fundamentals")},
        {7, QStringLiteral("compareSelector"), heard(QAccessible::Button, "Select")},
    };
    for (const auto &tab : tabs) {
        SCOPED_TRACE(tab.stop);
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "select", Q_ARG(QVariant, tab.tab)));
        QQuickItem *body = nullptr;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                body = const_cast<QQuickItem *>(
                    shownItemNamed(root, QStringLiteral("deskStockTabBody") + QString::number(tab.tab)));
                return body && shownItemNamed(*body, tab.shown);
            },
            30s))
            << tab.shown.toStdString() << " does not show";
        EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
        const QStringList unnamed = test::unnamedControls(*body);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " controls without a role or name:\n  "
                                       << unnamed.join(QStringLiteral("\n  ")).toStdString();
        // From the tab strip, Tab into the tab's body.
        const_cast<QQuickItem *>(shownItemNamed(root, QStringLiteral("deskStockTabs")))
            ->forceActiveFocus(Qt::TabFocusReason);
        std::vector<std::string> walk;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            if (focusUnder(window, body))
                walk.push_back(heardAtFocus(window));
        }
        EXPECT_NE(std::find(walk.begin(), walk.end(), tab.stop), walk.end())
            << "Tab never reaches " << tab.stop << "; in the tab it met " << ::testing::PrintToString(walk);
    }
    // Enter on "Select" opens the stock search.
    auto *select = const_cast<QQuickItem *>(shownItemNamed(root, QStringLiteral("compareSecond")));
    ASSERT_TRUE(select);
    select->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil(
        [&] {
            const QObject *search = root.findChild<QObject *>(QStringLiteral("stockSearchSheet"));
            return search && search->property("opened").toBool();
        },
        10s))
        << "Enter on Select opened nothing";
    QTest::keyClick(&window, Qt::Key_Escape);
    returnToHome(app.router());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The page on top of the router's view.
QQuickItem *topPage(QQuickItem &root)
{
    const auto *view = root.findChild<QQuickItem *>(QStringLiteral("routerView"));
    const QObject *stack = view ? view->property("stackView").value<QObject *>() : nullptr;
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

// The dialog a reader hears above the item: the nearest item with that role.
QQuickItem *dialogAbove(QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(item);
        if (interface && interface->role() == QAccessible::Dialog)
            return item;
    }
    return nullptr;
}

// The announcement that opens as the home shows is heard as a dialog named by
// its title, and Escape closes it onto the page's first control, not onto
// nothing (the next Tab would start in the chrome).
TEST_F(DesktopAccessibilityTest, AnnouncementIsNamedAndEscapeHandsTheFocusToThePage)
{
    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.requestActivate();
    QQuickItem &root = app.root();

    QObject *dialog = nullptr;
    const auto dialogShown = [&] {
        dialog = window.findChild<QObject *>(QStringLiteral("promoBannerDialog"));
        return dialog && dialog->property("opened").toBool() && !dialog->property("opening").toBool();
    };
    if (!test::waitUntil(dialogShown, 15s)) {
        app.container().read(promoBannerPresenterProvider)->setHeldBack(false);
        startDetached(app.container()
                          .read(promoBannerCompanionsProvider)
                          ->showBannerAfterReturn(PromoBannerCompanions::LongAbsence));
        ASSERT_TRUE(test::waitUntil(dialogShown, 20s)) << "no announcement showed";
    }
    QQuickItem *card = shownItemNamed(root, QStringLiteral("promoBannerCard"));
    ASSERT_TRUE(card);
    // The card is named by the banner's title.
    const QString title = QAccessible::queryAccessibleInterface(card)->text(QAccessible::Name);
    ASSERT_FALSE(title.isEmpty());
    QQuickItem *box = dialogAbove(card);
    ASSERT_TRUE(box) << "no dialog above the card";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), title);

    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(
        test::waitUntil([&] { return !window.findChild<QObject *>(QStringLiteral("promoBannerDialog")); }, 10s));
    EXPECT_TRUE(test::waitUntil(
        [&] {
            const QQuickItem *focused = window.activeFocusItem();
            return focused && focused->activeFocusOnTab() && focusUnder(window, topPage(root));
        },
        10s))
        << "after Escape the focus is on " << focusName(window);
}

// The new watchlist dialog closed with Escape, or completed with Enter in its
// field, gives the focus back to the button that opened it.
TEST_F(DesktopAccessibilityTest, WatchlistNameDialogGivesTheFocusBackToItsButton)
{
    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.requestActivate();
    QQuickItem &root = app.root();
    app.router().pushLocation(WatchlistRoute().location());
    QQuickItem *button = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            button = shownItemNamed(root, QStringLiteral("deskWatchlistResults"))
                ? const_cast<QQuickItem *>(deskSurfaceNamed(root, QStringLiteral("deskNewWatchlist")))
                : nullptr;
            return button && button->isVisible() && button->activeFocusOnTab();
        },
        30s));
    EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();

    const std::string name = heard(QAccessible::EditableText, "Name");
    const Qt::Key closers[] = {Qt::Key_Escape, Qt::Key_Return};
    for (const Qt::Key closer : closers) {
        SCOPED_TRACE(closer == Qt::Key_Escape ? "Escape" : "Enter");
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Return);
        QQuickItem *field = nullptr;
        ASSERT_TRUE(test::waitUntil(
            [&] {
                field = shownItemNamed(root, QStringLiteral("deskWatchlistNameField"));
                return field && window.activeFocusItem() == field;
            },
            10s))
            << "the focus is on " << heardAtFocus(window);
        QQuickItem *box = dialogAbove(field);
        ASSERT_TRUE(box);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QStringLiteral("New watchlist"));
        EXPECT_EQ(heardAtFocus(window), name);
        if (closer == Qt::Key_Return)
            for (const QChar ch : QStringLiteral("Keyboard list"))
                QTest::keyClick(&window, ch.toLatin1());
        QTest::keyClick(&window, closer);
        EXPECT_TRUE(
            test::waitUntil([&] { return !shownItemNamed(root, QStringLiteral("deskWatchlistNameField")); }, 10s));
        EXPECT_TRUE(test::waitUntil([&] { return window.activeFocusItem() == button; }, 10s))
            << "the focus is on " << heardAtFocus(window);
    }
    returnToHome(app.router());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Back returns the focus to the control that held it when the page was left,
// not to the page's first control.
TEST_F(DesktopAccessibilityTest, BackReturnsTheFocusToTheControlLeft)
{
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    const QString symbol = stocks.first()[u"symbol"].toString();

    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickItem &root = app.root();
    QQuickWindow &window = app.window();
    window.requestActivate();
    // The announcement that may open over the home, closed first.
    const auto promoShown = [&window] {
        const QObject *dialog = window.findChild<QObject *>(QStringLiteral("promoBannerDialog"));
        return dialog && dialog->property("opened").toBool() && !dialog->property("opening").toBool();
    };
    if (test::waitUntil(promoShown, 10s)) {
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(
            test::waitUntil([&] { return !window.findChild<QObject *>(QStringLiteral("promoBannerDialog")); }, 10s));
    }
    ASSERT_TRUE(test::waitUntil([&] { return pagesAtRest(root); }, 10s));
    EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();

    QPointer<QQuickItem> home = topPage(root);
    ASSERT_TRUE(home);
    QQuickItem *first = home->nextItemInFocusChain(true);
    ASSERT_TRUE(first && home->isAncestorOf(first));
    first->forceActiveFocus(Qt::TabFocusReason);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(&window, Qt::Key_Tab);
    const QPointer<QQuickItem> left = window.activeFocusItem();
    ASSERT_TRUE(left && home->isAncestorOf(left) && left != first) << "the focus is on " << focusName(window);
    const std::string leftName = focusName(window);

    router.pushLocation(StockDetailRoute(symbol).location());
    ASSERT_TRUE(test::waitUntil(
        [&] { return pagesAtRest(root) && topPage(root) != home && focusUnder(window, topPage(root)); }, 15s))
        << "the focus is on " << focusName(window);
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(test::waitUntil([&] { return pagesAtRest(root) && topPage(root) == home; }, 10s))
        << "on " << router.currentLocation().toStdString();
    // The very control, or the one made again in its place (a delegate).
    EXPECT_TRUE(test::waitUntil(
        [&] { return window.activeFocusItem() == left || (!left && focusName(window) == leftName); }, 10s))
        << "the focus is on " << focusName(window) << ", not on " << leftName << (left ? "" : " (gone)");
}

// A tool chosen in the palette opens over the tools page, which never takes
// the focus on the way: the first control focused is the tool's.
TEST_F(DesktopAccessibilityTest, AToolFromThePaletteTakesTheFocusWithoutPassingThroughTheTools)
{
    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    Router &router = app.router();
    QQuickItem &root = app.root();
    QQuickWindow &window = app.window();
    window.requestActivate();
    ASSERT_TRUE(test::waitUntil(
        [&] { return pagesAtRest(root) && !window.findChild<QObject *>(QStringLiteral("promoBannerDialog")); }, 20s));
    auto *shell = root.findChild<QQuickItem *>(QStringLiteral("appView"))->property("item").value<QQuickItem *>();
    ASSERT_TRUE(shell);

    std::vector<std::string> focused;
    const QMetaObject::Connection moves = QObject::connect(&window, &QQuickWindow::activeFocusItemChanged, [&] {
        if (window.activeFocusItem())
            focused.push_back(heardAtFocus(window));
    });
    const QVariantMap choice {{QStringLiteral("kind"), QStringLiteral("tool")},
        {QStringLiteral("value"), QStringLiteral("RSI Filter")}, {QStringLiteral("section"), 0}};
    ASSERT_TRUE(QMetaObject::invokeMethod(shell, "choose", Q_ARG(QVariant, choice)));
    ASSERT_TRUE(test::waitUntil([&] { return router.top().path == QLatin1String("/rsi-filter"); }, 15s))
        << "on " << router.currentLocation().toStdString();
    EXPECT_TRUE(test::waitUntil(
        [&] { return pagesAtRest(root) && focusUnder(window, shownPage(root, QStringLiteral("RsiFilterPage"))); }, 15s))
        << "the focus is on " << focusName(window);
    QObject::disconnect(moves);
    const std::string tools = heard(QAccessible::EditableText, "Search tools");
    EXPECT_EQ(std::find(focused.begin(), focused.end(), tools), focused.end())
        << "the focus went through " << ::testing::PrintToString(focused);
    returnToHome(router);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The stock page's market depth tab: the floor sheet beside the book is
// walked by Tab (filters, date, sort headers, the rows as one stop, the
// pager) and every control a reader meets there is named.
TEST_F(DesktopAccessibilityTest, StockDepthFloorSheetIsWalkedFromTheKeyboard)
{
    // The busiest of the first stocks, whose floor sheet runs to more than one
    // page at any hour of the stand-in's day.
    const QJsonArray stocks = standin().request("GET", QStringLiteral("/api/stocks")).json()[u"stocks"].toArray();
    ASSERT_FALSE(stocks.isEmpty());
    QString symbol;
    qint64 busiest = -1;
    for (qsizetype i = 0; i < std::min<qsizetype>(stocks.size(), 40); ++i) {
        const QString candidate = stocks.at(i)[u"symbol"].toString();
        const qint64 trades = standin()
                                  .request("GET", QStringLiteral("/api/floor-sheet?size=1&symbol=") + candidate)
                                  .json()[u"summary"][u"totalTrades"]
                                  .toInteger();
        if (trades > busiest) {
            busiest = trades;
            symbol = candidate;
        }
    }
    ASSERT_GT(busiest, 1) << "no stock has trades to walk";

    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.resize(1600, 1000);
    window.requestActivate();
    QQuickItem &root = app.root();
    app.router().pushLocation(StockDetailRoute(symbol).location());
    QQuickItem *page = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            page = shownItemNamed(root, QStringLiteral("deskStockLoaded"))
                ? shownItemNamed(root, QStringLiteral("desktopStockPage"))
                : nullptr;
            return page != nullptr;
        },
        30s));
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "select", Q_ARG(QVariant, 2)));
    QQuickItem *sheet = nullptr;
    QQuickItem *table = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            sheet = shownItemNamed(root, QStringLiteral("floorsheetView"));
            table = sheet ? shownItemNamed(*sheet, QStringLiteral("floorsheetTable")) : nullptr;
            return table != nullptr;
        },
        30s))
        << "the floor sheet shows no trades";
    EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
    const QStringList unnamed = test::unnamedControls(*sheet);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " controls without a role or name:\n  "
                                   << unnamed.join(QStringLiteral("\n  ")).toStdString();

    // From the buyer field, Tab until the focus leaves the floor sheet.
    shownItemNamed(*sheet, QStringLiteral("buyerField"))->forceActiveFocus(Qt::TabFocusReason);
    std::vector<std::string> walk {heardAtFocus(window)};
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(&window, Qt::Key_Tab);
        if (!focusUnder(window, sheet))
            break;
        walk.push_back(heardAtFocus(window));
    }
    const bool paged = sheet->property("totalPages").toInt() > 1;
    std::vector<std::string> wanted {heard(QAccessible::EditableText, "BB"), heard(QAccessible::EditableText, "SB"),
        heard(QAccessible::Button, "Date"), heard(QAccessible::Button, "Filter"), heard(QAccessible::Button, "Refresh"),
        heard(QAccessible::ColumnHeader, "SYM"), heard(QAccessible::ColumnHeader, "Amount")};
    if (paged)
        wanted.push_back(heard(QAccessible::Button, "Next"));
    for (const std::string &stop : wanted)
        EXPECT_NE(std::find(walk.begin(), walk.end(), stop), walk.end())
            << "Tab never reaches " << stop << "; it went " << ::testing::PrintToString(walk);
    // The rows are one stop, on their current row.
    const std::string rowStop = heard(QAccessible::Row, "SN 1, SYM ");
    EXPECT_EQ(
        std::count_if(walk.begin(), walk.end(), [&](const std::string &stop) { return stop.starts_with(rowStop); }), 1)
        << "it went " << ::testing::PrintToString(walk);

    // A sort header sorts from the keyboard.
    QQuickItem *amount = shownItemNamed(*table, QStringLiteral("header6"));
    ASSERT_TRUE(amount);
    amount->forceActiveFocus(Qt::TabFocusReason);
    const int sortedBefore = table->property("sortColumn").toInt();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(test::waitUntil([&] { return table->property("sortColumn").toInt() != sortedBefore; }, 10s))
        << "Enter on Amount left the sort on column " << sortedBefore;

    // The rows: Down moves the current one, which a reader hears by its cells.
    // The sort asks the server for the page again: the rows show once it came.
    QQuickItem *rows = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            rows = shownItemNamed(*table, QStringLiteral("tableRows"));
            return rows && rows->property("count").toInt() > 1;
        },
        15s))
        << "the table is " << (table->isVisible() ? "shown" : "hidden") << ", the sheet "
        << (sheet->property("loading").toBool() ? "loading" : "loaded") << ", "
        << (shownItemNamed(*sheet, QStringLiteral("floorsheetEmpty")) ? "empty" : "")
        << (shownItemNamed(*sheet, QStringLiteral("floorsheetError")) ? "failed" : "");
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(rows);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::Table);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Floor sheet"));
    rows->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(rows->property("currentIndex").toInt(), 1);
    auto *current = rows->property("currentItem").value<QQuickItem *>();
    ASSERT_TRUE(current);
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(current);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->role(), QAccessible::Row);
    EXPECT_TRUE(row->text(QAccessible::Name).startsWith(QStringLiteral("SN ")))
        << row->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(row->text(QAccessible::Name).contains(QStringLiteral(", Amount ")));

    if (paged) {
        QQuickItem *next = shownItemNamed(*sheet, QStringLiteral("nextButton"));
        ASSERT_TRUE(next);
        next->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Return);
        EXPECT_TRUE(test::waitUntil([&] { return sheet->property("currentPage").toInt() == 2; }, 15s));
    }
    returnToHome(app.router());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A labelled switch of a filter column is one Tab stop a reader hears by its
// label; Space flips it and keeps the focus. Shift+Tab back to the chips above
// it, in a window too short for the column, scrolls them clear of the pane's
// Reset bar.
TEST_F(DesktopAccessibilityTest, FilterSwitchRowsAreOneStopEach)
{
    test::AssistiveReader reader;
    DesktopApplication app;
    ASSERT_TRUE(app.openHome());
    QQuickWindow &window = app.window();
    window.resize(1280, 720);
    window.requestActivate();
    QQuickItem &root = app.root();
    app.router().pushLocation(RsiFilterRoute().location());
    QQuickItem *row = nullptr;
    ASSERT_TRUE(test::waitUntil(
        [&] {
            row = shownItemNamed(root, QStringLiteral("rsiDeskRangeSwitch"));
            return row && row->activeFocusOnTab();
        },
        30s));
    EXPECT_TRUE(settle(root)) << "still loading: " << pendingLoads(&root).join(u"; ").toStdString();
    row->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_EQ(heardAtFocus(window), heard(QAccessible::CheckBox, "Custom range"));
    const bool on = row->property("value").toBool();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(test::waitUntil([&] { return row->property("value").toBool() != on; }, 10s));
    EXPECT_EQ(window.activeFocusItem(), row);
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_FALSE(row->isAncestorOf(window.activeFocusItem())) << "Tab stopped inside the row, on " << focusName(window);

    row->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    QQuickItem *chips = window.activeFocusItem();
    const QQuickItem *footer = shownItemNamed(root, QStringLiteral("toolSideFooter"));
    ASSERT_TRUE(chips && footer);
    const qreal bottom = chips->mapRectToScene(chips->boundingRect()).bottom();
    const qreal bar = footer->mapRectToScene(footer->boundingRect()).top();
    EXPECT_LE(bottom, bar - 7.9) << focusName(window) << " ends at " << bottom << ", the Reset bar begins at " << bar;
    returnToHome(app.router());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
