/*
 * Loads the real RouterView in a window and checks that what it shows follows the router's stack.
 * Each test changes the router, then polls until the view has caught up, because pages are built
 * after the router call returns. Pages come from the registry shared with the router: a name
 * without an address shows the placeholder, and tests add module pages or small QML files of their
 * own. The remaining checks cover frames, results handed to QML, warnings about unused arguments
 * and the writing of locations.
 */
#include "asynctesting.h"
#include "core/routers/approutes.h"
#include "core/routers/pageregistry.h"
#include "core/routers/router.h"
#include "core/routers/typedroutes.h"

#include <QFile>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The modules are linked statically, and without these macros the linker could drop their plugins.
// Each name is the module's URI with dots turned into underscores, plus "Plugin". The macros have
// to stay outside any namespace.
Q_IMPORT_QML_PLUGIN(Tessaron_RoutingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_LaterRoutePlugin)

using namespace tessaron;

namespace {

// Walks the item tree depth first, a parent before its children. Hidden items are included, so a
// text found here is not proof that it can be seen.
void collectTexts(QQuickItem *item, QStringList &texts)
{
    const QVariant text = item->property("text");
    // An item without a "text" property gives an invalid QVariant, and some items may use that
    // name for another type; both are skipped.
    if (text.metaType() == QMetaType::fromType<QString>())
        texts.append(text.toString());
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

// Compares the item itself before its children, so the first match in depth-first order wins. A
// null result means that no item has the name.
QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// The routing log's warnings while it lives.
class RoutingWarnings {
public:
    // Qt takes a plain function pointer as its handler, so the state has to be static. Because of
    // that, only one object of this class may exist at a time.
    RoutingWarnings() { s_previous = qInstallMessageHandler(&RoutingWarnings::handle); }
    ~RoutingWarnings()
    {
        qInstallMessageHandler(s_previous);
        // The list is static and would otherwise carry its lines over to the next object.
        s_lines.clear();
    }
    RoutingWarnings(const RoutingWarnings &) = delete;
    RoutingWarnings &operator=(const RoutingWarnings &) = delete;

    const QStringList &lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Matching warnings are kept and not passed on. Everything else goes to the earlier
        // handler, so other messages still reach the test output.
        if (type == QtWarningMsg && qstrcmp(context.category, "tessaron.routing") == 0)
            s_lines.append(message);
        else if (s_previous)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

class RouterViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        // The router is an initial property so that the view's bindings find it on their first
        // run. It has to be set before setSource, which creates the root object.
        view.setInitialProperties({{QStringLiteral("router"), QVariant::fromValue(&router)}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Routing/qml/RouterView.qml")));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
        // root object.
        ASSERT_EQ(view.status(), QQuickView::Ready);
        view.resize(800, 600);
        view.show();
    }

    // Returns the stack view's current item, which is the holder of the page and not the page
    // itself. It is null when there is no stack or no current item.
    QQuickItem *host() const
    {
        auto *stack = view.rootObject()->property("stackView").value<QQuickItem *>();
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    // The holder exposes its page as "item", which may still be null while the page is not built.
    QQuickItem *page() const
    {
        QQuickItem *current = host();
        return current ? current->property("item").value<QQuickItem *>() : nullptr;
    }
    bool showsPage(const QString &objectName) const
    {
        // The name is polled, since the page appears only after control returns to the event loop.
        // After three seconds the result is false.
        return test::waitUntil([&] { return page() && page()->objectName() == objectName; }, std::chrono::seconds(3));
    }
    QStringList pageTexts() const
    {
        QStringList texts;
        collectTexts(page(), texts);
        return texts;
    }

    // A page of the test's own, written as a QML file and registered under the name.
    void addPage(const QString &pageName, const QByteArray &qml)
    {
        QFile file(pagesDir.filePath(pageName + QStringLiteral(".qml")));
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(qml);
        // Closing writes the buffered text to disk before the engine can read the file.
        file.close();
        pages->add(pageName, QUrl::fromLocalFile(file.fileName()));
    }

    QTemporaryDir pagesDir;
    // Shared with the router below, so a page added during a test is found by later navigation.
    std::shared_ptr<PageRegistry> pages = std::make_shared<PageRegistry>();
    Router router {std::make_shared<const RouteTable>(desktopRouteTable()), [] { return true; }, pages};
    // Declared last and so destroyed first: the view goes while the router and the registry it
    // uses still exist.
    QQuickView view;
};

} // namespace

TEST_F(RouterViewTest, UnregisteredPage_ShowsThePlaceholderWithItsLocation)
{
    ASSERT_TRUE(showsPage(QStringLiteral("placeholderPage")));
    EXPECT_TRUE(pageTexts().contains(QStringLiteral("SplashPage")));

    router.push(QStringLiteral("/stock-detail?symbol=NABIL"));
    ASSERT_TRUE(test::waitUntil(
        [&] { return pageTexts().contains(QStringLiteral("StockDetailPage")); }, std::chrono::seconds(3)));
    // The placeholder shows the page name and the location, which is how these tests recognise
    // pages without real QML.
    EXPECT_TRUE(pageTexts().contains(QStringLiteral("/stock-detail?symbol=NABIL")));
    EXPECT_EQ(page()->size(), QSizeF(800, 600));

    router.pop();
    ASSERT_TRUE(
        test::waitUntil([&] { return pageTexts().contains(QStringLiteral("SplashPage")); }, std::chrono::seconds(3)));
}

// The first page is drawn before the page that follows it is built: the
// window's first frame does not wait for the page start-up moves on to.
TEST_F(RouterViewTest, APageFollowingTheFirstBeforeItIsDrawn_IsBuiltAfterTheFirstFrame)
{
    QStringList drawn;
    // Notes, for each frame the window swaps, which page was there at that moment. The connection
    // is made before the push so that the first frame is not missed.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        drawn.append(
            pageTexts().contains(QStringLiteral("SplashPage")) ? QStringLiteral("first") : QStringLiteral("next"));
    });
    // No events have been processed since the window was shown, so this push comes before anything
    // is drawn.
    router.push(QStringLiteral("/stock-detail?symbol=NABIL"));

    ASSERT_TRUE(test::waitUntil(
        [&] { return pageTexts().contains(QStringLiteral("StockDetailPage")); }, std::chrono::seconds(3)));
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.first(), QStringLiteral("first")) << "the first frame shows the first page";
    EXPECT_TRUE(pageTexts().contains(QStringLiteral("/stock-detail?symbol=NABIL")));
    EXPECT_EQ(page()->size(), QSizeF(800, 600));

    // Later changes follow at once, as before.
    router.pop();
    ASSERT_TRUE(
        test::waitUntil([&] { return pageTexts().contains(QStringLiteral("SplashPage")); }, std::chrono::seconds(3)));
}

// A window that draws nothing holds the next page back only briefly.
TEST_F(RouterViewTest, AWindowThatDrawsNoFrame_StillGetsTheNextPage)
{
    // Hidden before any event is processed, the window has no frame to wait for. The view must go
    // on without one.
    view.hide();
    router.push(QStringLiteral("/stock-detail?symbol=NABIL"));
    EXPECT_TRUE(test::waitUntil(
        [&] { return pageTexts().contains(QStringLiteral("StockDetailPage")); }, std::chrono::seconds(3)));
}

// A page is found by its address: the module it lives in is loaded, and its
// types registered, when a route first shows it, by a push or a deep link.
TEST_F(RouterViewTest, APageOfAModuleNotYetLoaded_OpensByItsRoute_AndItsModuleLoadsThen)
{
    // qmlTypeId returns a negative number as long as the type is not registered, so this asks
    // about loading without causing it.
    const auto moduleLoaded = [] { return qmlTypeId("Tessaron.LaterRoute", 1, 0, "LaterMark") >= 0; };
    pages->add(
        QStringLiteral("StockDetailPage"), QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/LaterRoute/LaterRoutePage.qml")));
    ASSERT_TRUE(showsPage(QStringLiteral("placeholderPage")));
    // The plugin is linked in and the page's address is already registered, yet neither of these
    // may load the module.
    EXPECT_FALSE(moduleLoaded()) << "nothing loads the module before its page opens";

    router.go(QStringLiteral("/stock-detail?symbol=NABIL"));
    ASSERT_TRUE(showsPage(QStringLiteral("laterRoutePage")));
    EXPECT_EQ(page()->property("symbol"), QVariant(QStringLiteral("NABIL")));
    EXPECT_EQ(page()->property("mark"), QVariant(QStringLiteral("later")));
    EXPECT_TRUE(moduleLoaded());

    // Both pages have the same object name, so the wait looks at the symbol; the name would match
    // at once on the first page.
    router.push(StockDetailRoute(QStringLiteral("HDL")));
    ASSERT_TRUE(test::waitUntil(
        [&] { return page() && page()->property("symbol") == QStringLiteral("HDL"); }, std::chrono::seconds(3)));
    EXPECT_EQ(page()->objectName(), QStringLiteral("laterRoutePage"));
}

TEST_F(RouterViewTest, ErrorPage_ShowsItsTextsAndGoesHome)
{
    // The real error page has to be registered, or the placeholder would show in its place.
    pages->add(QStringLiteral("NotFoundPage"), QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Kit/qml/NotFoundPage.qml")));
    router.push(QStringLiteral("/no-such-page"));
    ASSERT_TRUE(showsPage(QStringLiteral("notFoundPage")));
    const QStringList texts = pageTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Hmm, we couldn't open that")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("This link may have expired or already been used. Let's get you back to the app.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Go to Home")));

    QQuickItem *button = findNamed(page(), QStringLiteral("goHomeButton"));
    ASSERT_NE(button, nullptr);
    // Invoking a signal by name emits it, so this acts as a press without mouse events. The router
    // changes at once, whereas the view needs the waits below.
    QMetaObject::invokeMethod(button, "pressed");
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/home"));
    EXPECT_EQ(router.depth(), 1);
    ASSERT_TRUE(test::waitUntil(
        [&] { return pageTexts().contains(QStringLiteral("DeviceSessionGate")); }, std::chrono::seconds(3)));
    auto *stack = view.rootObject()->property("stackView").value<QQuickItem *>();
    // The router's depth is already 1, but the stack view may need longer to drop the old pages.
    EXPECT_TRUE(test::waitUntil([&] { return stack->property("depth").toInt() == 1; }, std::chrono::seconds(3)));
}

TEST_F(RouterViewTest, SearchPage_FadesInOverTheStack)
{
    router.push(QStringLiteral("/search"));
    ASSERT_TRUE(
        test::waitUntil([&] { return host() && host()->property("ownPage").toBool(); }, std::chrono::seconds(3)));
    // Read as soon as the page is current, while the fade is still running. A page shown without a
    // fade would already be at 1.0.
    EXPECT_LT(host()->opacity(), 1.0);
    EXPECT_TRUE(test::waitUntil([&] { return host()->opacity() == 1.0; }, std::chrono::seconds(3)));
    EXPECT_TRUE(pageTexts().contains(QStringLiteral("SearchScreen")));

    // Several changes in one turn end in one consistent stack.
    router.pop();
    router.push(QStringLiteral("/news"));
    router.push(QStringLiteral("/notes"));
    ASSERT_TRUE(
        test::waitUntil([&] { return pageTexts().contains(QStringLiteral("NotesPage")); }, std::chrono::seconds(3)));
    auto *stack = view.rootObject()->property("stackView").value<QQuickItem *>();
    // Three entries remain: splash, news and notes. The pop took search away before the two
    // pushes.
    EXPECT_EQ(stack->property("depth").toInt(), 3);
}

TEST_F(RouterViewTest, PagesOpenedTogether_AreAllBuilt_AndTheOneBeneathShowsAfterAPop)
{
    // Home and a section in one turn, as a deep link opens them: the home
    // frame beneath is built at once (the desktop shell waits for it).
    router.go(QStringLiteral("/home"));
    router.push(QStringLiteral("/notes"));
    ASSERT_TRUE(
        test::waitUntil([&] { return pageTexts().contains(QStringLiteral("NotesPage")); }, std::chrono::seconds(3)));
    auto *stack = view.rootObject()->property("stackView").value<QQuickItem *>();
    QQuickItem *beneath = nullptr;
    // Without a load flag, the stack view's get returns null for an item that has not been
    // created. A result therefore proves that the page was built unasked.
    QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem *, beneath), Q_ARG(int, 0)); // without loading
    ASSERT_NE(beneath, nullptr) << "built without being asked for";
    EXPECT_FALSE(beneath->isVisible()) << "it waits hidden beneath the top page";

    router.pop();
    ASSERT_TRUE(test::waitUntil(
        [&] { return pageTexts().contains(QStringLiteral("DeviceSessionGate")); }, std::chrono::seconds(3)));
    // Comparing the pointers shows that the waiting item itself comes back, not a second copy
    // built for the pop.
    EXPECT_TRUE(test::waitUntil([&] { return host() == beneath && beneath->isVisible(); }, std::chrono::seconds(3)));
}

TEST_F(RouterViewTest, FramedPages_GoIntoTheViewsPageFrame)
{
    // A frame of the test's own: a fixed column that names the path it frames.
    QQmlComponent frame(view.engine());
    // The view needs two things from a frame: a "path" it can set and a "contentItem" to put the
    // page in. The fixed width of 300 differs from the window's 800, so the sizes tell whether the
    // frame was used.
    frame.setData("import QtQuick\nItem { property string path; property alias contentItem: column\n"
                  "  Item { id: column; x: 100; width: 300; height: parent.height } }\n",
        QUrl());
    ASSERT_TRUE(frame.isReady()) << frame.errorString().toStdString();
    view.rootObject()->setProperty("pageFrame", QVariant::fromValue(&frame));

    router.push(QStringLiteral("/about-us"));
    ASSERT_TRUE(test::waitUntil([&] { return page() && page()->property("pageName") == "AboutUsScreen"; }));
    // From the inside out there are the page, the column, and the frame's root, which carries the
    // path.
    QQuickItem *column = page()->parentItem();
    ASSERT_NE(column, host());
    EXPECT_EQ(column->parentItem()->property("path"), QStringLiteral("/about-us"));
    EXPECT_EQ(page()->width(), 300);
    EXPECT_EQ(page()->height(), 600);
    // The height follows the window through the frame, also after the page was placed.
    view.resize(800, 500);
    EXPECT_TRUE(test::waitUntil([&] { return page()->height() == 500; }));

    // A route with its own whole page is never framed.
    router.push(QStringLiteral("/search"));
    ASSERT_TRUE(test::waitUntil([&] { return page() && page()->property("pageName") == "SearchScreen"; }));
    // Without a frame the page sits directly in its holder and takes the full width of 800.
    EXPECT_EQ(page()->parentItem(), host());
    EXPECT_EQ(page()->width(), 800);
}

TEST_F(RouterViewTest, QmlPush_HandsThePoppedResultToItsCallback)
{
    QQmlEngine &engine = *view.engine();
    // The router is a member of the fixture. Without this line, newQObject could leave it to the
    // engine, whose garbage collector might then delete it.
    QQmlEngine::setObjectOwnership(&router, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("testRouter"), engine.newQObject(&router));
    // pushLocation returns a promise-like object. "picked" keeps 'none' until the page is popped
    // and the callback has run.
    const QJSValue started = engine.evaluate(QStringLiteral(
        "var picked = 'none'; testRouter.pushLocation('/select-stock').then(function (r) { picked = r })"));
    ASSERT_FALSE(started.isError()) << started.toString().toStdString();
    EXPECT_EQ(router.currentLocation(), QStringLiteral("/select-stock"));

    router.pop(QStringLiteral("NABIL"));
    // The callback runs after pop has returned, so the value is polled.
    EXPECT_TRUE(test::waitUntil(
        [&] { return engine.evaluate(QStringLiteral("picked")).toString() == "NABIL"; }, std::chrono::seconds(3)));
}

TEST_F(RouterViewTest, PageWithoutAPropertyForAnArgument_IsReported)
{
    // A required property must be given when the page is created, so this page also shows that
    // arguments arrive in time and not afterwards.
    addPage(QStringLiteral("StockDetailPage"),
        "import QtQuick\nItem { objectName: 'declaresSymbol'; required property string symbol }\n");
    addPage(QStringLiteral("SwingDetailPage"), "import QtQuick\nItem { objectName: 'declaresNothing' }\n");

    RoutingWarnings warnings;
    router.push(StockDetailRoute("NABIL"));
    ASSERT_TRUE(showsPage(QStringLiteral("declaresSymbol")));
    EXPECT_EQ(page()->property("symbol"), QVariant(QStringLiteral("NABIL")));
    EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join('\n').toStdString();

    // The middle argument is absent and is not passed on, so two arguments are left for a page
    // that declares neither.
    router.push(SwingDetailRoute("NABIL", std::nullopt, QStringLiteral("Momentum")));
    ASSERT_TRUE(showsPage(QStringLiteral("declaresNothing")));
    QStringList reported = warnings.lines();
    // Sorted because the order of the warnings is not part of what is checked.
    reported.sort();
    EXPECT_EQ(reported,
        (QStringList {
            R"(Page SwingDetailPage has no property for its argument "listName"; the argument is not passed)",
            R"(Page SwingDetailPage has no property for its argument "symbol"; the argument is not passed)",
        }));

    // The placeholder of a page nobody has added takes no arguments: nothing to report.
    router.push(AdvanceChartRoute("NABIL"));
    ASSERT_TRUE(showsPage(QStringLiteral("placeholderPage")));
    // Still the two warnings from the page before.
    EXPECT_EQ(warnings.lines().size(), 2);
}

TEST(RouteLocations, StockDetail_WritesTheSymbolAsGivenAndReadsItBack)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // A small QML function stands between the test and RouteLocations, because invokeMethod needs
    // an object with a method to call. Its parameter has no type, so value and result travel as
    // QVariant.
    component.setData("import QtQml\nimport Tessaron.Routing\n"
                      "QtObject { function at(symbol) { return RouteLocations.stockDetail(symbol) } }\n",
        QUrl());
    std::unique_ptr<QObject> builder(component.create());
    ASSERT_TRUE(builder) << component.errorString().toStdString();

    // Reserved characters are percent-encoded, so that "B&C" does not start a new parameter and
    // "+" cannot be taken for a space. Blanks are kept, also at the ends, and an empty symbol
    // still writes its parameter.
    const QList<std::pair<QString, QString>> cases {
        {"NABIL", "/stock-detail?symbol=NABIL"},
        {"A B&C", "/stock-detail?symbol=A%20B%26C"},
        {"X+Y/Z=1?#", "/stock-detail?symbol=X%2BY%2FZ%3D1%3F%23"},
        {"", "/stock-detail?symbol="},
        {"  ", "/stock-detail?symbol=%20%20"},
        {" nabil ", "/stock-detail?symbol=%20nabil%20"},
    };
    for (const auto &[symbol, expected] : cases) {
        QVariant location;
        ASSERT_TRUE(
            QMetaObject::invokeMethod(builder.get(), "at", Q_RETURN_ARG(QVariant, location), Q_ARG(QVariant, symbol)));
        EXPECT_EQ(location.toString(), expected) << symbol.toStdString();
        // Reading the location back through the typed route shows that both sides agree on the
        // encoding: "A%20B%26C" has to give "A B&C" again.
        const std::optional<StockDetailRoute> read = StockDetailRoute::fromLocation(location.toString());
        ASSERT_TRUE(read) << expected.toStdString();
        EXPECT_EQ(read->symbol(), symbol);
    }
}

TEST_F(RouterViewTest, APagesRouterWatch_NamesTheRouterOfItsView_AlsoInWhatThePageMakes)
{
    // No provider container here: a watch that fell back to the application's
    // router would be empty.
    addPage(QStringLiteral("NotesPage"),
        "import QtQuick\nimport Tessaron.Routing\n"
        "Item { objectName: 'asksItsRouter'\n"
        "  readonly property var own: watch.value\n"
        "  readonly property var made: inner.item ? inner.item.asked : null\n"
        "  AppRouterWatch { id: watch }\n"
        "  Loader { id: inner; sourceComponent: Item {\n"
        "    readonly property var asked: innerWatch.value\n"
        "    AppRouterWatch { id: innerWatch } } } }\n");
    router.push(QStringLiteral("/notes"));
    ASSERT_TRUE(showsPage(QStringLiteral("asksItsRouter")));
    // The watch in the page and the one inside its Loader must both give this fixture's router, so
    // the pointers are compared and not just checked for being set.
    EXPECT_EQ(page()->property("own").value<QObject *>(), &router);
    EXPECT_EQ(page()->property("made").value<QObject *>(), &router);
}

TEST_F(RouterViewTest, APageIsInItsWindowWhenItsBindingsFirstRun_SoNoBodyForAWindowlessPageIsBuilt)
{
    // A body shown only without a window stands for one of the other layout:
    // a page built outside its window built it, and dropped it once placed.
    addPage(QStringLiteral("StockDetailPage"),
        "import QtQuick\n"
        "Item { id: root; objectName: 'windowProbe'; required property string symbol\n"
        "  property bool hadWindowAtCompletion: false\n"
        "  property int windowlessBodies: 0\n"
        "  Component.onCompleted: hadWindowAtCompletion = root.Window.window !== null\n"
        "  Loader { active: root.Window.window === null\n"
        "    sourceComponent: Item { Component.onCompleted: root.windowlessBodies += 1 } } }\n");

    router.push(StockDetailRoute("NABIL"));
    ASSERT_TRUE(showsPage(QStringLiteral("windowProbe")));
    // The flag is set at completion, so it shows that the page was already in the window by then
    // and not placed there later.
    EXPECT_TRUE(page()->property("hadWindowAtCompletion").toBool());
    // The Loader is active only while there is no window. Had its binding first run outside one,
    // the body would have been built and the count would be 1.
    EXPECT_EQ(page()->property("windowlessBodies").toInt(), 0);
    EXPECT_EQ(page()->window(), &view);
}
