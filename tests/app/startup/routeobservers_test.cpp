/*
 * Drives a real Router over the desktop route table and checks what its observers make of the
 * navigation: taps counted in a box, an analytics event for the page uncovered by a pop, and a
 * heap trim once the pops have rested. The last two tests call the trim function itself on a QML
 * engine and check which objects and compiled types survive it. Much of this work finishes in the
 * event loop, so the tests run the loop before they look at results.
 */
#include "app/startup/routeobservers.h"
#include "core/routers/approutes.h"
#include "core/routers/router.h"
#include "core/services/analyticsservice.h"
#include "core/services/crashreportingbackend.h"
#include "core/services/crashreportingservice.h"
#include "core/storage/sqliteboxstore.h"

#include "fakeclock.h"
#include "waitcatching.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Keeps events and screen names in the order they arrive. The other calls finish at once and leave
// no trace.
class RecordingBackend final : public AnalyticsBackend {
public:
    QList<QPair<QString, QVariantMap>> events;
    QStringList screens;
    QCoro::Task<> logEvent(QString name, QVariantMap parameters) override
    {
        events.append({name, parameters});
        co_return;
    }
    QCoro::Task<> logLogin(QString) override { co_return; }
    QCoro::Task<> logSignUp(QString) override { co_return; }
    QCoro::Task<> logScreenView(QString screenName) override
    {
        screens << screenName;
        co_return;
    }
    QCoro::Task<> setUserId(std::optional<QString>) override { co_return; }
    QCoro::Task<> setUserProperty(QString, std::optional<QString>) override { co_return; }
};

// Several passes, because work handled in one pass may queue more for the next.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(RouteObserversTest, PushesOverAPage_CountEngagementTaps)
{
    QTemporaryDir dir;
    auto store = std::make_shared<SqliteBoxStore>(dir.path());
    // The observer counts into this box, so it is opened before the first navigation.
    test::waitCatching(store->open({QStringLiteral("cache_metadata")}));
    Router router(std::make_shared<const RouteTable>(desktopRouteTable()), [] { return true; });
    router.addObserver(std::make_shared<FeedbackMomentObserver>(store));

    router.go(QStringLiteral("/home"));
    router.push(QStringLiteral("/watchlist"));
    router.push(QStringLiteral("/services"));
    settle();

    const auto taps = store->get(QStringLiteral("cache_metadata"), QStringLiteral("feedback_engagement_total_taps"));
    ASSERT_TRUE(taps.has_value());
    EXPECT_EQ(taps->toInt(), 2) << "the first page lies over nothing";
}

TEST(RouteObserversTest, PopReportsThePageThatShowsAgain)
{
    // Declared first, so it outlives the analytics service and the router that are built on it.
    test::FakeClock clock;
    auto backend = std::make_shared<RecordingBackend>();
    auto crash = std::make_shared<CrashReportingService>(std::make_shared<UnavailableCrashReportingBackend>());
    auto analytics = std::make_shared<AnalyticsService>(backend, crash, clock);
    Router router(std::make_shared<const RouteTable>(desktopRouteTable()), [] { return true; });
    router.addObserver(std::make_shared<AnalyticsRouteObserver>(analytics));

    router.go(QStringLiteral("/home"));
    router.push(QStringLiteral("/watchlist"));
    settle();
    // Drops what go and push reported, so the single event expected below can come only from the
    // pop.
    backend->events.clear();
    router.pop();
    settle();

    ASSERT_EQ(backend->events.size(), 1);
    EXPECT_EQ(backend->events[0].first, QStringLiteral("page_browsed"));
    EXPECT_EQ(backend->events[0].second.value(QStringLiteral("route_name")).toString(), QStringLiteral("/home"));
}

// Pages leaving the stack trim the heap once navigation rests: a burst of
// pops trims once, pushes never do.
TEST(RouteObserversTest, ClosedPagesTrimTheHeapOnceNavigationRests)
{
    // Stands before the router because the observer's callback holds a reference to it.
    int trims = 0;
    Router router(std::make_shared<const RouteTable>(desktopRouteTable()), [] { return true; });
    router.addObserver(std::make_shared<HeapTrimObserver>([&trims] { ++trims; }, std::chrono::milliseconds(50)));

    router.go(QStringLiteral("/home"));
    // Three times the observer's rest of 50 ms, enough for a trim that is due to show up.
    QTest::qWait(150);
    trims = 0; // going somewhere afresh may have let pages go
    router.push(QStringLiteral("/watchlist"));
    router.push(QStringLiteral("/services"));
    router.push(QStringLiteral("/news"));
    QTest::qWait(150);
    EXPECT_EQ(trims, 0) << "pushes keep every page";

    router.pop();
    router.pop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return trims > 0; }, 5000));
    // Waits past another rest period, so that a second trim for the same two pops would be
    // counted.
    QTest::qWait(150);
    EXPECT_EQ(trims, 1) << "one trim for the burst";

    router.pop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return trims > 1; }, 5000));
}

// What closed pages left in the engine goes with the trim: an object that only
// a script held is deleted, one that a script still holds stays; with the
// engine gone the trim is the allocator's alone.
TEST(RouteObserversTest, EngineTrim_CollectsWhatNoScriptHoldsAndOutlivesTheEngine)
{
    auto engine = std::make_unique<QQmlEngine>();
    QPointer<QObject> dropped = new QObject;
    QPointer<QObject> held = new QObject;
    for (QObject *object : {dropped.data(), held.data()})
        QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
    engine->newQObject(dropped);
    // The global property keeps this wrapper reachable. The wrapper made on the line before is
    // dropped at once, so nothing in the script refers to that object.
    engine->globalObject().setProperty(QStringLiteral("kept"), engine->newQObject(held));
    const std::function<void()> trim = engineAndHeapTrim(engine.get());

    trim();
    // Collected objects are deleted through deferred deletion, which needs this push as no event
    // loop runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
    EXPECT_FALSE(held.isNull());

    engine.reset();
    // The function was made from a plain engine pointer, and this call must do without the engine.
    trim();
}

// A closed page that only a script still held: the collection deletes it
// on the way back to the event loop, and its compiled type goes after that,
// so the file is read afresh when the page opens again.
TEST(RouteObserversTest, EngineTrim_LetsGoOfTheTypeOfAPageTheCollectionDeleted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Page.qml"));
    const auto write = [&path](int version) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each version is dated its own number of hours ahead: version 1 by 3600 seconds, version
        // 2 by 7200. A rewrite is thus newer than the file it replaces even when both happen
        // within the same second.
        file.write(QByteArrayLiteral("import QtQml\nQtObject { property int version: ") + QByteArray::number(version)
            + QByteArrayLiteral(" }\n"));
        // A later time than any compiled copy of the first version.
        ASSERT_TRUE(file.setFileTime(
            QDateTime::currentDateTimeUtc().addSecs(version * 3600), QFileDevice::FileModificationTime));
    };
    const auto versionMade = [&path](QQmlEngine &engine) {
        QQmlComponent component(&engine, QUrl::fromLocalFile(path));
        std::unique_ptr<QObject> object(component.create());
        // The -1 for a page that cannot be made differs from each version written here.
        return object ? object->property("version").toInt() : -1;
    };
    write(1);
    QQmlEngine engine;
    QPointer<QObject> page;
    {
        QQmlComponent component(&engine, QUrl::fromLocalFile(path));
        page = component.create();
    }
    ASSERT_TRUE(page);
    QJSEngine::setObjectOwnership(page, QJSEngine::JavaScriptOwnership);
    engine.newQObject(page);
    const std::function<void()> trim = engineAndHeapTrim(&engine);

    trim();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, 5000));
    // The type goes after the page itself, so the loop gets more time before the file is
    // rewritten.
    QTest::qWait(100);
    write(2);
    EXPECT_EQ(versionMade(engine), 2) << "the engine kept the deleted page's type";

    // A page still open keeps its type.
    std::unique_ptr<QObject> open;
    {
        QQmlComponent component(&engine, QUrl::fromLocalFile(path));
        open.reset(component.create());
    }
    ASSERT_TRUE(open);
    trim();
    QTest::qWait(100);
    write(3);
    // The file says 3 by now; getting 2 shows that the engine reused the type the open page holds.
    EXPECT_EQ(versionMade(engine), 2);
}
