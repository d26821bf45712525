/*
 * Covers the screen picture run from its plan to the page being ready. Plan text goes through
 * ScreenPlan::parse, then screenTargets turns the plan, the route table and the registered pages
 * into targets, each with a location and file name or with a problem that says why it cannot be
 * pictured. The later tests load small QML scenes in a QQuickView and check what is still loading,
 * which placeholders show and which charts are blank. Those checks look at the live item tree, so
 * a view is shown before it is examined.
 */
#include "app/startup/pageloads.h"
#include "app/startup/qmlwarnings.h"
#include "app/startup/screendriver.h"
#include "app/startup/screenplan.h"
#include "asynctesting.h"
#include "core/di/providerwatch.h"
#include "core/routers/approutes.h"
#include "core/routers/pageregistry.h"
#include "core/routers/router.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML plugins have to be named to be part of the program. The macros stand
// outside the namespaces because they declare symbols at global scope.
Q_IMPORT_QML_PLUGIN(Tessaron_ProvidersPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_RoutingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DeskPlugin)

using namespace tessaron;

namespace {

TEST(QmlWarningsTest, QmlReportsAreWarningsOtherLinesAreNot)
{
    // The file may be null, as it is for messages that carry no source position.
    struct Case {
        QtMsgType type;
        const char *file;
        const char *category;
        const char *message;
        bool qml;
    };
    // A warning or worse counts as QML's when its file, its category or the text itself points
    // there. Severity comes first: console.log in the "qml" category is a debug line and does not
    // count. The last row has "qml" only inside the word "qmlcache", which is not enough.
    const Case cases[] = {
        // The engine's own lines carry the source as their file.
        {QtWarningMsg, "qrc:/qt/qml/Tessaron/Shell/qml/RootView.qml", "default", "Binding loop detected", true},
        {QtWarningMsg, "file:///tmp/inline", "default", "ReferenceError: noSuchThing is not defined", true},
        {QtWarningMsg, nullptr, "qml", "console.warn from a page", true},
        {QtCriticalMsg, nullptr, "js", "console.error from a script", true},
        {QtWarningMsg, nullptr, "qt.qml.typeresolution", "Cannot resolve", true},
        // Passed on by C++: the start-up hook, a page that failed to build.
        {QtWarningMsg, "appruntime.cpp", "default",
            "qrc:/qt/qml/Tessaron/Dashboard/qml/DashboardScreen.qml:12:5: ReferenceError: bar is not defined", true},
        {QtWarningMsg, "appruntime.cpp", "default", "file:///tmp/inline:1:24: ReferenceError: x is not defined", true},
        {QtCriticalMsg, "applogger.cpp", "tessaron.app",
            "AppLogger: UI error: qrc:/x/Page.qml:3 module \"Missing\" is not installed", true},
        {QtWarningMsg, "qqmlcomponent.cpp", "default", "QQmlComponent: Component is not ready", true},
        // An item's own complaint about how a page uses it (no file in a release Qt).
        {QtWarningMsg, nullptr, "default",
            "QQuickItem: Cannot set activeFocusOnTab to false once item is the active focus item.", true},
        // Not from QML, or not a warning.
        {QtWarningMsg, "restclient.cpp", "tessaron.app", "AppLogger: request failed: timeout", false},
        {QtWarningMsg, "router.cpp", "tessaron.routing", "Too many redirects while opening /x", false},
        {QtDebugMsg, nullptr, "qml", "console.log from a page", false},
        {QtInfoMsg, "qrc:/x/Page.qml", "default", "an info line", false},
        {QtWarningMsg, "loader.cpp", "default", "qmlcache folder is full", false},
    };
    for (const Case &c : cases) {
        const QMessageLogContext context(c.file, 1, nullptr, c.category);
        EXPECT_EQ(isQmlWarning(c.type, context, QString::fromUtf8(c.message)), c.qml) << c.message;
    }
}

TEST(ScreenPlanTest, FileNamesComeFromTheRouteAsNamed)
{
    // A run of other characters becomes one dash and dashes at the ends go, so "/../../etc" gives
    // "etc". The query starts with an underscore, and "%20" is not decoded: its percent sign turns
    // into a dash, leaving "Banking-20SubIndex". From a "with" part the module and the object
    // before the dot are dropped, so "IndicatorChartConfigs.rsi(14, \"\")" adds "_rsi-14". A "set"
    // part adds just its name, and a bare "/" becomes "root" because nothing else would be left.
    const std::pair<const char *, const char *> cases[] = {
        {"/stock-detail", "stock-detail"},
        {"/swing-trades/detail", "swing-trades-detail"},
        {"/transactions/:symbol", "transactions-symbol"},
        {"/transactions/NABIL", "transactions-NABIL"},
        {"/stock-detail?symbol=NICA", "stock-detail_symbol-NICA"},
        {"/sector-stocks?index-name=Banking%20SubIndex&sub-index-id=2",
            "sector-stocks_index-name-Banking-20SubIndex-sub-index-id-2"},
        {"/../../etc", "etc"},
        {"/indicator-chart?symbol=NABIL with Tessaron.Chart IndicatorChartConfigs.rsi(14, \"\")",
            "indicator-chart_symbol-NABIL_rsi-14"},
        {"/indicator-chart with Tessaron.Chart ema()", "indicator-chart_ema"},
        {"/home set candle Tessaron.Chart ChartStyleWatch { }", "home_candle"},
        {"/settings>AccountDevicesPage set dark M Item {}", "settings-AccountDevicesPage_dark"},
        {"/", "root"},
    };
    for (const auto &[route, name] : cases)
        EXPECT_EQ(screenFileName(QString::fromUtf8(route)), QString::fromUtf8(name)) << route;
}

TEST(ScreenPlanTest, ReadsThePlanAndNamesTheLineOfAFault)
{
    QString error;
    // The comment line and the empty line are skipped, and a value runs to the end of its line, so
    // the output folder may contain a space.
    std::optional<ScreenPlan> plan = ScreenPlan::parse(
        QStringLiteral(
            "# pictures\noutput /tmp/out dir\naccount demo@tessaron.app\n\nroute /home\nroute stock-detail\n"),
        error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_EQ(plan->outputDir, QStringLiteral("/tmp/out dir"));
    EXPECT_EQ(plan->account, QStringLiteral("demo@tessaron.app"));
    EXPECT_EQ(plan->selection, ScreenPlan::Selection::Named);
    // The plan keeps the names as written; "stock-detail" has no slash yet.
    EXPECT_EQ(plan->named, (QStringList {QStringLiteral("/home"), QStringLiteral("stock-detail")}));

    // Without "route" or "routes" the plan takes the registered pages, and without "themes" it
    // takes both.
    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\n"), error);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->selection, ScreenPlan::Selection::Registered);
    EXPECT_EQ(plan->themes, (QList<ThemeMode> {ThemeMode::light, ThemeMode::dark}));

    // The theme is named twice and counts once. The extra space before it is ignored.
    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nthemes  dark dark\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_EQ(plan->themes, QList<ThemeMode> {ThemeMode::dark});
    EXPECT_FALSE(plan->holdHome);

    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nhold home\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_TRUE(plan->holdHome);
    EXPECT_FALSE(plan->visitFirst);

    // "after routes" sets visitFirst on top of holdHome. The selection stays at its default, which
    // gives the run its routes to visit.
    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nhold home after  routes\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_TRUE(plan->holdHome);
    EXPECT_TRUE(plan->visitFirst);
    EXPECT_FALSE(plan->restored);
    EXPECT_EQ(plan->selection, ScreenPlan::Selection::Registered);

    // A path after "store" names a file, while the single word "system" in the next plan chooses
    // the system's store and leaves storeFile empty.
    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nhold home restored\nstore /tmp/p/secrets\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_TRUE(plan->holdHome);
    EXPECT_TRUE(plan->restored);
    EXPECT_FALSE(plan->visitFirst);
    EXPECT_EQ(plan->storeFile, QStringLiteral("/tmp/p/secrets"));
    EXPECT_FALSE(plan->systemStore);

    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nroute /home\nstore system\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_TRUE(plan->systemStore);
    EXPECT_TRUE(plan->storeFile.isEmpty());
    // With "./" in front, a file that is itself called "system" can still be named.
    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nstore ./system\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_FALSE(plan->systemStore);
    EXPECT_EQ(plan->storeFile, QStringLiteral("./system"));

    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nroute /home\nframes 60\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_EQ(plan->frameSeconds, 60);
    // Frames without a layout leave the list empty here; screenLayouts decides later what an empty
    // list means.
    EXPECT_TRUE(plan->layouts.isEmpty());
    EXPECT_FALSE(plan->holdHome);
    plan = ScreenPlan::parse(QStringLiteral("output o\naccount a\nframes 5  mobile\n"), error);
    ASSERT_TRUE(plan) << error.toStdString();
    EXPECT_EQ(plan->frameSeconds, 5);
    EXPECT_EQ(plan->layouts, QStringList {QStringLiteral("mobile")});

    // A fault in a line gives its number, counted from 1. Faults of the plan as a whole, such as a
    // missing account or holding home while counting frames, have no number. The fourth plan has
    // both an unknown setting and no account, and the line's fault is the one reported. Order
    // matters as well: "routes" and "route" lines exclude each other, and the message names
    // whichever came second.
    const std::pair<const char *, const char *> faults[] = {
        {"output o\naccount a\nroutes some", "line 3: \"routes\" is \"registered\" or \"all\", not \"some\""},
        {"output o\naccount a\nroute /home\nroutes all",
            "line 4: \"routes\" cannot follow route lines or another \"routes\""},
        {"output o\naccount a\nroutes all\nroute /home", "line 4: route lines cannot follow \"routes\""},
        {"output o\nsize 10", "line 2: unknown setting \"size\""},
        {"output o\naccount a\nhold stock-detail",
            "line 3: \"hold\" takes \"home\", \"home after routes\" or \"home restored\", not \"stock-detail\""},
        {"output o\naccount a\nstore", "line 3: \"store\" needs a value"},
        {"output o\naccount a\nframes a minute",
            "line 3: \"frames\" takes a number of seconds first, not \"a minute\""},
        {"output o\naccount a\nframes 0", "line 3: \"frames\" takes a number of seconds first, not \"0\""},
        {"output o\naccount a\nframes 60 tablet", "line 3: a layout is \"desktop\" or \"mobile\", not \"tablet\""},
        {"output o\naccount a\nhold home\nframes 60", "a plan either holds home or counts frames"},
        {"output o\naccount a\nthemes light system", "line 3: a theme is \"light\" or \"dark\", not \"system\""},
        {"output\naccount a", "line 1: \"output\" needs a value"},
        {"account a", "the plan names no output folder"},
        {"output o", "the plan names no account"},
    };
    for (const auto &[text, message] : faults) {
        EXPECT_FALSE(ScreenPlan::parse(QString::fromUtf8(text), error)) << text;
        // The same string is used for each plan, so it must be replaced at each fault.
        EXPECT_EQ(error, QString::fromUtf8(message)) << text;
    }
}

TEST(ScreenPlanTest, LayoutsNamedAreTakenInTheirOwnOrder_FramesNameTheirsToo)
{
    // The result is in the fixed order desktop, mobile, however the plan lists them: "mobile
    // desktop mobile" gives both once, desktop first. A layout named with "frames" replaces the
    // plan's, so "layouts desktop" followed by "frames 5 mobile" leaves mobile alone. With
    // neither, both are taken.
    const std::pair<const char *, QStringList> cases[] = {
        {"", {QStringLiteral("desktop"), QStringLiteral("mobile")}},
        {"layouts desktop", {QStringLiteral("desktop")}},
        {"layouts mobile desktop mobile", {QStringLiteral("desktop"), QStringLiteral("mobile")}},
        {"layouts desktop\nframes 5", {QStringLiteral("desktop")}},
        {"layouts desktop\nframes 5 mobile", {QStringLiteral("mobile")}},
    };
    for (const auto &[text, names] : cases) {
        QString error;
        const std::optional<ScreenPlan> plan
            = ScreenPlan::parse(QStringLiteral("output o\naccount a\n") + QString::fromUtf8(text), error);
        ASSERT_TRUE(plan) << text << ": " << error.toStdString();
        QStringList taken;
        for (const ScreenLayout &layout : screenLayouts(*plan))
            taken << layout.name;
        EXPECT_EQ(taken, names) << text;
    }
    QString error;
    EXPECT_FALSE(ScreenPlan::parse(QStringLiteral("output o\naccount a\nlayouts desktop tablet"), error));
    EXPECT_EQ(error, QStringLiteral("line 3: a layout is \"desktop\" or \"mobile\", not \"tablet\""));
}

// Holds the real desktop route table and a registry with just three pages, so a test can tell
// routes that have a page from those that do not. A test may register more pages before it asks
// for targets.
class ScreenTargetsTest : public ::testing::Test {
protected:
    ScreenTargetsTest()
    {
        pages.add(QStringLiteral("SplashPage"), QUrl(QStringLiteral("qrc:/splash.qml")));
        pages.add(QStringLiteral("DeviceSessionGate"), QUrl(QStringLiteral("qrc:/gate.qml")));
        pages.add(QStringLiteral("AccountDevicesPage"), QUrl(QStringLiteral("qrc:/devices.qml")));
    }

    // Puts the two required settings in front, so a test's text holds only the lines it is about.
    // A plan that does not parse fails the test and gives an empty list, which the size checks
    // then stop at.
    QList<ScreenTarget> targets(const QString &planText)
    {
        QString error;
        const std::optional<ScreenPlan> plan
            = ScreenPlan::parse(QStringLiteral("output o\naccount a\n") + planText, error);
        EXPECT_TRUE(plan) << error.toStdString();
        return plan ? screenTargets(*plan, table, pages, defaultScreenSamples()) : QList<ScreenTarget> {};
    }

    // The pointer leads into the caller's list, so that list must stay alive and unchanged while
    // it is used. A route that is not there gives null.
    static const ScreenTarget *find(const QList<ScreenTarget> &targets, const QString &route)
    {
        const auto it = std::find_if(
            targets.cbegin(), targets.cend(), [&](const ScreenTarget &target) { return target.route == route; });
        return it == targets.cend() ? nullptr : &*it;
    }

    RouteTable table = desktopRouteTable();
    PageRegistry pages;
};

TEST_F(ScreenTargetsTest, RegisteredPagesByDefault_EveryRouteWithAll)
{
    const QList<ScreenTarget> registered = targets({});
    // Three pages are registered, yet there are two targets: AccountDevicesPage belongs to no
    // route in this selection and is reached by being pushed over one, as a later test does.
    ASSERT_EQ(registered.size(), 2);
    EXPECT_EQ(registered[0].location, QStringLiteral("/splash"));
    EXPECT_EQ(registered[0].fileName, QStringLiteral("splash"));
    EXPECT_EQ(registered[1].location, QStringLiteral("/home"));
    EXPECT_EQ(registered[1].path, QStringLiteral("/home"));

    const QList<ScreenTarget> all = targets(QStringLiteral("routes all"));
    // Routes that cannot be opened are counted too; they are in the list with a problem.
    EXPECT_EQ(all.size(), table.routes().size());
    // Required parameters get samples; a route that needs an object cannot be opened.
    const ScreenTarget *detail = find(all, QStringLiteral("/stock-detail"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->location, QStringLiteral("/stock-detail?symbol=DEUBL"));
    EXPECT_EQ(detail->samples, QStringList {QStringLiteral("symbol")});
    // The name comes from the route, not from the location with its sample filled in, so it is not
    // "stock-detail_symbol-DEUBL".
    EXPECT_EQ(detail->fileName, QStringLiteral("stock-detail"));
    const ScreenTarget *transactions = find(all, QStringLiteral("/transactions/:symbol"));
    ASSERT_TRUE(transactions);
    EXPECT_EQ(transactions->location, QStringLiteral("/transactions/DEUBL"));
    // The path keeps the pattern, while the location above has the sample in place of ":symbol".
    EXPECT_EQ(transactions->path, QStringLiteral("/transactions/:symbol"));
    const ScreenTarget *sector = find(all, QStringLiteral("/sector-stocks"));
    ASSERT_TRUE(sector);
    // Sample values are encoded for use in a location, which turns the space into "%20".
    EXPECT_EQ(sector->location, QStringLiteral("/sector-stocks?index-name=Banking%20SubIndex&sub-index-id=51"));
    const ScreenTarget *chart = find(all, QStringLiteral("/indicator-chart"));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->problem,
        QStringLiteral("/indicator-chart takes an in-memory IndicatorChartConfig, which a location cannot give"));
    // A target that cannot be opened gets no file name, as there will be no picture.
    EXPECT_TRUE(chart->fileName.isEmpty());
}

// The paper terminal's picture with a scrip picked follows its own, made by
// an object that is handed the page.
TEST_F(ScreenTargetsTest, TheDefaultPlan_AlsoPicturesTheTerminalWithAScripPicked)
{
    pages.add(QStringLiteral("TorvaPaperTradingPage"), QUrl(QStringLiteral("qrc:/terminal.qml")));
    const QList<ScreenTarget> registered = targets({});
    const auto terminal = std::find_if(registered.cbegin(), registered.cend(),
        [](const ScreenTarget &target) { return target.route == QLatin1String("/torva-paper-trading"); });
    ASSERT_NE(terminal, registered.cend());
    // The entry after the terminal is read next, so it has to exist.
    ASSERT_NE(terminal + 1, registered.cend());
    const ScreenTarget &picked = *(terminal + 1);
    EXPECT_TRUE(picked.problem.isEmpty()) << picked.problem.toStdString();
    EXPECT_EQ(picked.location, QStringLiteral("/torva-paper-trading"));
    EXPECT_EQ(picked.path, QStringLiteral("/torva-paper-trading"));
    // Both entries open the same location; the suffix keeps the second picture from taking the
    // first one's name.
    EXPECT_EQ(picked.fileName, QStringLiteral("torva-paper-trading_scrip"));
    EXPECT_EQ(picked.setupModule, QStringLiteral("Tessaron.Market"));
    EXPECT_TRUE(picked.setupObject.contains(QStringLiteral("property var page"))) << picked.setupObject.toStdString();
}

TEST_F(ScreenTargetsTest, NamedRoutes_OpenAsGiven_OrSayWhyNot)
{
    // Targets come in the order of the plan's lines, one for each line, including those that fail.
    // A missing slash at the front is added, which makes the first line
    // "/stock-detail?symbol=NICA".
    const QList<ScreenTarget> named = targets(QStringLiteral("route stock-detail?symbol=NICA\n"
                                                             "route /watchlist\n"
                                                             "route /nowhere\n"
                                                             "route /sector-stocks?index-name=Banking\n"
                                                             "route watchlist\n"));
    ASSERT_EQ(named.size(), 5);
    EXPECT_EQ(named[0].location, QStringLiteral("/stock-detail?symbol=NICA"));
    EXPECT_EQ(named[0].path, QStringLiteral("/stock-detail"));
    EXPECT_EQ(named[0].fileName, QStringLiteral("stock-detail_symbol-NICA"));
    // The plan gave the symbol itself, so nothing was filled in from the samples.
    EXPECT_TRUE(named[0].samples.isEmpty());
    EXPECT_EQ(named[1].location, QStringLiteral("/watchlist"));
    EXPECT_TRUE(named[1].problem.isEmpty());
    EXPECT_EQ(named[2].problem, QStringLiteral("no route has the path of /nowhere"));
    // A named route with a query is not completed from samples: "index-name" is given,
    // "sub-index-id" is not, and the target reports that instead of opening.
    EXPECT_EQ(named[3].problem,
        QStringLiteral("/sector-stocks?index-name=Banking lacks a parameter of /sector-stocks, or one is unreadable"));
    // With the slash added, the fifth line has the same file name as the second. The later one is
    // refused, so the earlier picture is not overwritten.
    EXPECT_EQ(named[4].problem, QStringLiteral("/watchlist writes the same picture as /watchlist"));
}

TEST_F(ScreenTargetsTest, InMemoryObjects_AreMadeByTheExpressionNamedWithTheRoute)
{
    const QList<ScreenTarget> named
        = targets(QStringLiteral("route /indicator-chart with Tessaron.Chart Configs.rsi(14, \"oversold\")\n"
                                 "route /indicator-chart?symbol=NICA  with  Tessaron.Chart Configs.macd()\n"
                                 "route /watchlist with Tessaron.Chart Configs.rsi(14)\n"));
    ASSERT_EQ(named.size(), 3);
    EXPECT_TRUE(named[0].problem.isEmpty()) << named[0].problem.toStdString();
    // The expression supplies only the object. The symbol, which the line leaves out, still comes
    // from the samples.
    EXPECT_EQ(named[0].location, QStringLiteral("/indicator-chart?symbol=DEUBL"));
    EXPECT_EQ(named[0].path, QStringLiteral("/indicator-chart"));
    EXPECT_EQ(named[0].extraModule, QStringLiteral("Tessaron.Chart"));
    EXPECT_EQ(named[0].extraExpression, QStringLiteral("Configs.rsi(14, \"oversold\")"));
    // The sampled symbol is not part of the name, whereas the next target, whose line gives
    // "symbol=NICA", has it. Brackets, commas and quotes between the arguments shrink to single
    // dashes.
    EXPECT_EQ(named[0].fileName, QStringLiteral("indicator-chart_rsi-14-oversold"));
    EXPECT_TRUE(named[1].problem.isEmpty()) << named[1].problem.toStdString();
    EXPECT_EQ(named[1].location, QStringLiteral("/indicator-chart?symbol=NICA"));
    EXPECT_EQ(named[1].extraExpression, QStringLiteral("Configs.macd()"));
    EXPECT_EQ(named[1].fileName, QStringLiteral("indicator-chart_symbol-NICA_macd"));
    // An object for a route that takes none is an error rather than being ignored, and the message
    // repeats the line's text.
    EXPECT_EQ(named[2].problem,
        QStringLiteral("/watchlist takes no in-memory object, yet /watchlist with Tessaron.Chart Configs.rsi(14) names "
                       "one"));
}

TEST_F(ScreenTargetsTest, SetUpObjects_AreNamedAfterAnyRoute)
{
    // After "set" come a name, a module and an object that runs to the end of the line. The name
    // ends up in the file name; the module is the one the object is to be made with.
    const QList<ScreenTarget> named = targets(QStringLiteral(
        "route /home set candle Tessaron.Chart ChartStyleWatch { Component.onCompleted: value.candle = true }\n"
        "route /indicator-chart with Tessaron.Chart Configs.macd() set big Tessaron.Core Item { }\n"
        "route /nowhere set x M Item { }\n"));
    ASSERT_EQ(named.size(), 3);
    EXPECT_TRUE(named[0].problem.isEmpty()) << named[0].problem.toStdString();
    EXPECT_EQ(named[0].location, QStringLiteral("/home"));
    EXPECT_EQ(named[0].setupModule, QStringLiteral("Tessaron.Chart"));
    EXPECT_EQ(named[0].setupObject, QStringLiteral("ChartStyleWatch { Component.onCompleted: value.candle = true }"));
    EXPECT_EQ(named[0].fileName, QStringLiteral("home_candle"));
    EXPECT_TRUE(named[1].problem.isEmpty()) << named[1].problem.toStdString();
    // One line can have both parts. The expression ends where "set" begins, and the file name
    // takes the two in the same order: "_macd", then "_big".
    EXPECT_EQ(named[1].extraExpression, QStringLiteral("Configs.macd()"));
    EXPECT_EQ(named[1].setupObject, QStringLiteral("Item { }"));
    EXPECT_EQ(named[1].fileName, QStringLiteral("indicator-chart_macd_big"));
    // An unknown path is reported even though the rest of the line is well formed.
    EXPECT_EQ(named[2].problem, QStringLiteral("no route has the path of /nowhere"));
}

TEST_F(ScreenTargetsTest, TheAnnouncementShowsOnlyWhereAsked_AfterAnyForm)
{
    // The marker counts only as a separate word at the end of the line. In "/home+announcement"
    // there is no space before it, so it belongs to the path, and no route has that path.
    const QList<ScreenTarget> named = targets(QStringLiteral("route /home\n"
                                                             "route /home +announcement\n"
                                                             "route /home set candle M Item { }  +announcement\n"
                                                             "route /settings>AccountDevicesPage#list +announcement\n"
                                                             "route /home+announcement\n"
                                                             "route /nowhere +announcement\n"));
    ASSERT_EQ(named.size(), 6);
    EXPECT_FALSE(named[0].announcement);
    EXPECT_TRUE(named[1].announcement);
    EXPECT_EQ(named[1].location, QStringLiteral("/home"));
    EXPECT_EQ(named[1].fileName, QStringLiteral("home_announcement"));
    EXPECT_TRUE(named[2].announcement);
    // The marker and the spaces before it are cut off before the object is read, otherwise they
    // would end up in its QML text.
    EXPECT_EQ(named[2].setupObject, QStringLiteral("Item { }"));
    EXPECT_EQ(named[2].fileName, QStringLiteral("home_candle_announcement"));
    EXPECT_TRUE(named[3].announcement);
    // Marker, item and page are taken apart from the end of the line: first "+announcement", then
    // "#list", then ">AccountDevicesPage".
    EXPECT_EQ(named[3].plainPage, QStringLiteral("AccountDevicesPage"));
    EXPECT_EQ(named[3].scrollTo, QStringLiteral("list"));
    EXPECT_EQ(named[4].problem, QStringLiteral("no route has the path of /home+announcement"));
    EXPECT_EQ(named[5].problem, QStringLiteral("no route has the path of /nowhere"));
    // A target with a problem keeps the default here, though its line has the marker.
    EXPECT_FALSE(named[5].announcement);
}

TEST_F(ScreenTargetsTest, PlainPages_ArePushedOverTheirLocation_WhenRegistered)
{
    const QList<ScreenTarget> named = targets(QStringLiteral("route /settings>AccountDevicesPage\n"
                                                             "route /settings>NoSuchPage\n"
                                                             "route /nowhere>AccountDevicesPage\n"));
    ASSERT_EQ(named.size(), 3);
    // Location and path describe the page underneath. The plain page has no route of its own and
    // is named separately.
    EXPECT_EQ(named[0].location, QStringLiteral("/settings"));
    EXPECT_EQ(named[0].path, QStringLiteral("/settings"));
    EXPECT_EQ(named[0].plainPage, QStringLiteral("AccountDevicesPage"));
    EXPECT_EQ(named[0].fileName, QStringLiteral("settings-AccountDevicesPage"));
    EXPECT_EQ(named[1].problem, QStringLiteral("no page is registered as NoSuchPage"));
    EXPECT_EQ(named[2].problem, QStringLiteral("no route has the path of /nowhere"));
    // The route is at fault, so the registered page named after it is not filled in.
    EXPECT_TRUE(named[2].plainPage.isEmpty());
}

TEST_F(ScreenTargetsTest, NamedItems_AreScrolledIntoView_OnAPageOrAPlainPage)
{
    const QList<ScreenTarget> named = targets(QStringLiteral("route /services#grid:Stock Scanner\n"
                                                             "route /settings>AccountDevicesPage#list\n"
                                                             "route /services#\n"
                                                             "route /nowhere#grid\n"));
    ASSERT_EQ(named.size(), 4);
    EXPECT_EQ(named[0].location, QStringLiteral("/services"));
    EXPECT_EQ(named[0].path, QStringLiteral("/services"));
    // Everything after "#" is the item's name, colon and space included. The file name turns both
    // into dashes.
    EXPECT_EQ(named[0].scrollTo, QStringLiteral("grid:Stock Scanner"));
    EXPECT_EQ(named[0].fileName, QStringLiteral("services-grid-Stock-Scanner"));
    EXPECT_EQ(named[1].plainPage, QStringLiteral("AccountDevicesPage"));
    EXPECT_EQ(named[1].scrollTo, QStringLiteral("list"));
    // A "#" with nothing behind it is a fault of its own, not a request for the page without
    // scrolling.
    EXPECT_EQ(named[2].problem, QStringLiteral("no item is named after \"#\""));
    EXPECT_EQ(named[3].problem, QStringLiteral("no route has the path of /nowhere"));
    EXPECT_TRUE(named[3].scrollTo.isEmpty());
}

// A notifier as the watches hand them out: it says whether it is loading.
class FakeNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
public:
    bool loading() const { return m_loading; }
    // Emits the signal even when the value stays the same.
    void setLoading(bool loading)
    {
        m_loading = loading;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool m_loading = false;
};

// The test and the watch in the page must get the same notifier from the container, because the
// test changes it and expects the page's check to notice.
const Provider<FakeNotifier> fakeNotifierProvider {
    "screenRunnerTestNotifier", [](Ref &) { return std::make_shared<FakeNotifier>(); }, ProviderLifetime::KeepAlive};

// Makes the notifier reachable from QML through a property of its own type. The class name is what
// the pending list later shows, as "FakeNotifier is loading".
class FakeNotifierWatch : public ProviderWatchOf<FakeNotifier> {
    Q_OBJECT
    Q_PROPERTY(FakeNotifier *value READ value NOTIFY valueChanged)
public:
    explicit FakeNotifierWatch(QObject *parent = nullptr) : ProviderWatchOf(fakeNotifierProvider, parent) { }
};

// Home stays open between pictures, as the desktop navigation keeps it: a
// new home page would run its start sequence (the update check) again.
TEST(ScreenDriverTest, ReturnToHome_PopsToTheOpenHome_OrOpensIt)
{
    Router router(std::make_shared<const RouteTable>(desktopRouteTable()), [] { return true; });
    router.go(QStringLiteral("/home"));
    // The id tells one opened page from another with the same path, so a home that was closed and
    // opened again would be noticed.
    const int home = router.entries().front().id;
    // Two rounds, so home must survive being returned to more than once. Each round covers it with
    // two pages, and the return has to remove both.
    for (const char *above : {"/live-nepse", "/market-heatmap"}) {
        SCOPED_TRACE(above);
        router.push(QString::fromLatin1(above));
        router.push(QStringLiteral("/stock-detail?symbol=NABIL"));
        returnToHome(router);
        ASSERT_EQ(router.depth(), 1);
        EXPECT_EQ(router.top().id, home) << "the same home page";
    }
    // With home already on top, the call must leave it as it is.
    returnToHome(router);
    EXPECT_EQ(router.top().id, home);

    // Not open yet (the run starts at sign-in): home opens.
    router.go(QStringLiteral("/login"));
    returnToHome(router);
    ASSERT_EQ(router.depth(), 1);
    EXPECT_EQ(router.top().path, QStringLiteral("/home"));
    // The go to the login page dropped the first home, so this one is new although its path is the
    // same.
    EXPECT_NE(router.top().id, home);
}

// A page that fell back to the router's placeholder is listed, whether the
// router shows it or a page hands its desktop body over to it; a covered
// page's is not.
TEST(ScreenDriverTest, ShownPlaceholders_NameThePageAndLocationOfEachOnScreen)
{
    QTemporaryDir dir;
    QFile scene(dir.filePath(QStringLiteral("Scene.qml")));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    // The inline component loads the router's own placeholder and then fills in the names that the
    // check reads back. It is used directly under the root, inside a plain item, and inside an
    // item that can be hidden. The last rectangle is an ordinary page part and must not be listed.
    scene.write(
        QStringLiteral("import QtQuick\n"
                       "Item {\n"
                       "    component Fallback: Loader {\n"
                       "        property string page\n"
                       "        property string location\n"
                       "        source: \"%1\"\n"
                       "        onLoaded: { item.pageName = page; item.displayLocation = location }\n"
                       "    }\n"
                       "    Fallback { page: \"StockDetailPage\"; location: \"/stock-detail?symbol=DEUBL\" }\n"
                       "    Item { Fallback { page: \"DesktopServicesPage\"; location: \"/services\" } }\n"
                       "    Item { objectName: \"covered\"; Fallback { page: \"NewsPage\"; location: \"/news\" } }\n"
                       "    Rectangle { objectName: \"ownPage\"; width: 10; height: 10 }\n"
                       "}\n")
            .arg(PageRegistry::placeholderUrl().toString())
            .toUtf8());
    // Closing writes out what is still buffered, so the view does not read half a file.
    scene.close();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setSource(QUrl::fromLocalFile(scene.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    auto *covered = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("covered"));
    ASSERT_TRUE(covered);
    EXPECT_EQ(shownPlaceholders(*view.contentItem()),
        (QStringList {QStringLiteral("StockDetailPage /stock-detail?symbol=DEUBL"),
            QStringLiteral("DesktopServicesPage /services"), QStringLiteral("NewsPage /news")}));
    // The placeholder's own visible flag is not touched. It drops out because an item counts as
    // visible only while its parents are, which is also why hiding the root below empties the
    // list.
    covered->setVisible(false);
    EXPECT_EQ(shownPlaceholders(*view.contentItem()),
        (QStringList {QStringLiteral("StockDetailPage /stock-detail?symbol=DEUBL"),
            QStringLiteral("DesktopServicesPage /services")}));
    view.rootObject()->setVisible(false);
    EXPECT_TRUE(shownPlaceholders(*view.contentItem()).isEmpty());
}

TEST(PageLoadsTest, NamesWatchedNotifiersAndLoadersStillLoading)
{
    // Registered before the page is loaded, since the page imports this module by name.
    qmlRegisterType<FakeNotifierWatch>("ScreenRunnerTest", 1, 0, "FakeNotifierWatch");
    // Declared before the view, so the container outlives the page's watches that use it.
    ProviderContainer container;
    QTemporaryDir dir;
    QFile part(dir.filePath(QStringLiteral("Part.qml")));
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    part.write("import QtQuick\nRectangle { width: 10; height: 10 }\n");
    part.close();
    QFile page(dir.filePath(QStringLiteral("Page.qml")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The watch is made by an instantiator, as a section does for what it shows only at times.
    page.write("import QtQuick\nimport QtQml\nimport ScreenRunnerTest\n"
               "Item {\n"
               "    Instantiator { model: 1; FakeNotifierWatch {} }\n"
               "    Item { Loader { objectName: \"part\"; asynchronous: true; active: false; source: \"Part.qml\" } }\n"
               "    Item { objectName: \"fade\"; property bool settling: false }\n"
               "}\n");
    page.close();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Has to be in place before setSource: the watch is created while the page loads, and it gets
    // its notifier from this container.
    ProviderWatchBase::setContainer(*view.engine(), &container);
    view.setSource(QUrl::fromLocalFile(page.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    // This is the instance the watch in the page holds as well, so changing it here changes what
    // the page sees.
    auto notifier = container.read(fakeNotifierProvider);
    EXPECT_TRUE(pendingLoads(view.contentItem()).isEmpty());

    notifier->setLoading(true);
    EXPECT_EQ(pendingLoads(view.contentItem()), QStringList {QStringLiteral("FakeNotifier is loading")});
    notifier->setLoading(false);

    auto *fade = view.rootObject()->findChild<QObject *>(QStringLiteral("fade"));
    ASSERT_TRUE(fade);
    fade->setProperty("settling", true);
    // A property named "settling" is enough to keep a page waiting; the item needs no special
    // type, and its object name is used in the message.
    EXPECT_EQ(pendingLoads(view.contentItem()), QStringList {QStringLiteral("fade is settling")});
    fade->setProperty("settling", false);

    auto *loader = view.rootObject()->findChild<QObject *>(QStringLiteral("part"));
    ASSERT_TRUE(loader);
    loader->setProperty("active", true);
    // Read before any event is processed, so the asynchronous loader has had no chance to finish.
    const QStringList loading = pendingLoads(view.contentItem());
    ASSERT_EQ(loading.size(), 1);
    EXPECT_TRUE(loading[0].startsWith(QStringLiteral("QQuickLoader is loading"))) << loading[0].toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return pendingLoads(view.contentItem()).isEmpty(); }));
}

TEST(PageLoadsTest, ABusyIndicatorOrALoadingChartInSightKeepsThePageUnsettled)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("Page.qml")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // Each item that starts out busy is out of sight in a different way. "belowTheFold" lies at y
    // 60 in a clipping parent 50 high, and "offWindow" at x 200 in a page 100 wide. For "hidden"
    // and "faded" it is the parent that is invisible or has opacity 0, so the check must look
    // further up than the item itself.
    page.write(
        "import QtQuick\nimport QtQuick.Controls\n"
        "Item {\n"
        "    width: 100; height: 100\n"
        "    BusyIndicator { objectName: \"spinner\"; running: false }\n"
        "    Item { objectName: \"ring\"; width: 10; height: 10; property bool running: false }\n"
        "    Item { objectName: \"chart\"; width: 10; height: 10; property bool loading: false }\n"
        "    Item { objectName: \"hidden\"; visible: false\n"
        "        Item { objectName: \"hiddenRing\"; width: 10; height: 10; property bool running: true } }\n"
        "    Item { objectName: \"faded\"; opacity: 0\n"
        "        Item { objectName: \"fadedChart\"; width: 10; height: 10; property bool loading: true } }\n"
        "    Item { width: 100; height: 50; clip: true\n"
        "        Item { objectName: \"belowTheFold\"; y: 60; width: 10; height: 10; property bool running: true } }\n"
        "    Item { objectName: \"offWindow\"; x: 200; width: 10; height: 10; property bool loading: true }\n"
        "}\n");
    page.close();

    QQuickView view;
    view.setSource(QUrl::fromLocalFile(page.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    // Hidden, faded out, clipped away or off the window, a spinner or a
    // loading chart is not in the picture.
    EXPECT_TRUE(pendingLoads(view.contentItem()).isEmpty())
        << pendingLoads(view.contentItem()).join(u"; ").toStdString();

    // The ring is a plain item with a "running" property and is reported in the same words as the
    // real BusyIndicator. "loading" on an item gives the other message.
    const struct {
        const char *object;
        const char *property;
        const char *pending;
    } cases[] = {
        {"spinner", "running", "spinner runs (a busy indicator)"},
        {"ring", "running", "ring runs (a busy indicator)"},
        {"chart", "loading", "chart is loading"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.object);
        auto *object = view.rootObject()->findChild<QObject *>(QString::fromLatin1(c.object));
        ASSERT_TRUE(object);
        object->setProperty(c.property, true);
        EXPECT_EQ(pendingLoads(view.contentItem()), QStringList {QString::fromLatin1(c.pending)});
        // Switched off again, so that the next case finds itself alone in the list.
        object->setProperty(c.property, false);
        EXPECT_TRUE(pendingLoads(view.contentItem()).isEmpty());
    }

    // Shown again, what still runs under it counts.
    view.rootObject()->findChild<QQuickItem *>(QStringLiteral("hidden"))->setVisible(true);
    // Its "running" was true from the start; showing the parent is the only change. The faded,
    // clipped and off-window ones are still left out.
    EXPECT_EQ(pendingLoads(view.contentItem()), QStringList {QStringLiteral("hiddenRing runs (a busy indicator)")});
}

TEST(PageLoadsTest, TheDeskSkeletonInSightKeepsThePageUnsettledALiveDotDoesNot)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("Page.qml")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // A panel's body as the home portfolio draws it while it loads: blocks
    // and placeholder rows under one named column (whose id the blocks must
    // not hide); the freshness dot beside it pulses while the market is live.
    page.write("import QtQuick\nimport Tessaron.Desk\n"
               "Item {\n"
               "    width: 300; height: 300\n"
               "    DeskLiveDot { objectName: \"liveDot\" }\n"
               "    Column { id: skeleton; objectName: \"panelLoading\"; y: 20; width: 200; visible: false\n"
               "        function lineWidth() { return 90 }\n"
               "        DeskSkeleton { width: skeleton.lineWidth(); height: 10 }\n"
               "        DeskSkeletonRows { width: 200; count: 2 } }\n"
               "    Item { y: 200; width: 200; height: 10; clip: true\n"
               "        DeskSkeleton { objectName: \"belowTheFold\"; y: 20; width: 90; height: 10 } }\n"
               "}\n");
    page.close();

    QQuickView view;
    // The page imports Tessaron.Desk, which the engine finds under this path.
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setSource(QUrl::fromLocalFile(page.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    auto *dot = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("liveDot"));
    ASSERT_TRUE(dot);
    // Makes sure the dot really is pulsing. Otherwise the empty list below would say nothing about
    // live dots.
    EXPECT_TRUE(dot->property("pulsing").toBool());
    // The column is hidden at this point, and the single block further down lies at y 20 in a
    // clipping parent 10 high.
    EXPECT_TRUE(pendingLoads(view.contentItem()).isEmpty())
        << pendingLoads(view.contentItem()).join(u"; ").toStdString();

    // Every block of the body, its rows' too, is named once by the body.
    auto *loading = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("panelLoading"));
    loading->setVisible(true);
    // One block and two rows of them are in sight by now, yet there is one entry: blocks are
    // reported by the named item around them, and the same name is not repeated.
    EXPECT_EQ(pendingLoads(view.contentItem()), QStringList {QStringLiteral("a skeleton shows in panelLoading")});
}

TEST(PageLoadsTest, ABlankChartInSightIsNamedByItsPlace)
{
    QTemporaryDir dir;
    QFile page(dir.filePath(QStringLiteral("Page.qml")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // A pane's chart box as the quick view builds it, and blank charts the
    // picture does not show: hidden behind a message, faded out, clipped away.
    page.write("import QtQuick\n"
               "Item {\n"
               "    width: 300; height: 300\n"
               "    Item { objectName: \"quickViewChart\"; width: 200; height: 100\n"
               "        Item { objectName: \"candleChartBody\"; anchors.fill: parent\n"
               "            Item { objectName: \"candleChartPlot\"; anchors.fill: parent\n"
               "                   property bool blankChart: false } } }\n"
               "    Item { objectName: \"squeezed\"; y: 120; width: 0; height: 0; property bool blankChart: false }\n"
               "    Item { y: 140; width: 10; height: 10; visible: false; property bool blankChart: true }\n"
               "    Item { y: 160; width: 10; height: 10; opacity: 0; property bool blankChart: true }\n"
               "    Item { y: 200; width: 100; height: 50; clip: true\n"
               "        Item { y: 60; width: 10; height: 10; property bool blankChart: true } }\n"
               "}\n");
    page.close();

    QQuickView view;
    view.setSource(QUrl::fromLocalFile(page.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    // Three items have blankChart set from the start, but one is hidden, one is transparent and
    // one is clipped away, at y 60 in a box 50 high.
    EXPECT_TRUE(blankCharts(view.contentItem()).isEmpty()) << blankCharts(view.contentItem()).join(u"; ").toStdString();

    view.rootObject()->findChild<QObject *>(QStringLiteral("candleChartPlot"))->setProperty("blankChart", true);
    view.rootObject()->findChild<QObject *>(QStringLiteral("squeezed"))->setProperty("blankChart", true);
    // The name starts at the chart and goes outwards through its named parents, which tells two
    // charts with the same inner names apart. "squeezed" stands directly under the unnamed root
    // and so has no "in" part. It is 0 by 0 and still counts, so size is not what puts a chart out
    // of sight.
    EXPECT_EQ(blankCharts(view.contentItem()),
        (QStringList {
            QStringLiteral("candleChartPlot in candleChartBody in quickViewChart"), QStringLiteral("squeezed")}))
        << "a chart sized zero leaves its box empty too";
    // A blank chart is no load to wait for.
    EXPECT_TRUE(pendingLoads(view.contentItem()).isEmpty());
}

} // namespace

#include "screenrunner_test.moc"
