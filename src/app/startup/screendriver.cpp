#include "app/startup/screendriver.h"

#include "app/startup/pageloads.h"
#include "app/startup/qmlwarnings.h"
#include "app/startup/screenplan.h"
#include "app/startup/screenstore.h"
#include "app/startup/screentext.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/firebase/auth/authproviders.h"
#include "core/platform/enginehost.h"
#include "core/routers/routepageloader.h"
#include "core/routers/router.h"
#include "core/routers/routerproviders.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "core/theme/themenotifier.h"
#include "core/theme/themeproviders.h"
#include "features/auth/splashflow.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/ipo/demovault.h"
#include "features/promo_banners/promobannercompanions.h"
#include "kits/interface/reducedmotion.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMetaObject>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>
#include <QVariant>

#include <qcorotimer.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

namespace {

using namespace std::chrono_literals;

constexpr auto PlanVariable = "TESSARON_SCREENS";
constexpr auto PasswordVariable = "TESSARON_STANDIN_DEMO_PASSWORD";
constexpr auto StoreKeyVariable = "TESSARON_SCREENS_STORE_KEY";
// The runner's own test of its crash report: the application dies as it
// opens the route named.
constexpr auto DieOpeningVariable = "TESSARON_SCREENS_DIE_OPENING";
constexpr qsizetype StoreKeySize = 16;
constexpr auto HomeLocation = QLatin1String("/home");
// The splash moves on at once (home for the signed-in runner, sign-in for
// anyone else): held, it shows what everybody sees before that.
constexpr auto SplashLocation = QLatin1String("/splash");
constexpr auto StartLimit = 60s;
constexpr auto ResizeLimit = 5s;
constexpr auto SettleLimit = 10s;
constexpr auto Poll = 20ms;
// How long nothing may load before a page counts as settled: a load may
// start a moment after the page is built.
constexpr auto QuietFor = 100ms;
// Before frames are counted on a settled page: what starts a moment later
// (a live stream's first answer, a fade-in) has passed.
constexpr auto FramesWarmUp = 3s;

bool isRoutingWarning(QtMsgType type, const QMessageLogContext &context)
{
    return (type == QtWarningMsg || type == QtCriticalMsg)
        && qstrcmp(context.category ? context.category : "", "tessaron.routing") == 0;
}

// The first frame that shows home: the router on "/home" with the home page
// built and visible, and the desktop's start-up cover gone or fading.
class HomeFrameWatch {
public:
    HomeFrameWatch(QQuickWindow &window, const Router &router)
    {
        // A frame reported after the watch ended goes with its context.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &m_context, [this, &window, &router] {
            if (m_shownAt == 0 && showsHome(window, router))
                m_shownAt = QDateTime::currentMSecsSinceEpoch();
        });
        // No frame may follow when home already shows.
        window.update();
    }
    HomeFrameWatch(const HomeFrameWatch &) = delete;
    HomeFrameWatch &operator=(const HomeFrameWatch &) = delete;

    // Epoch ms; 0 until then.
    qint64 shownAt() const { return m_shownAt; }

private:
    static bool showsHome(QQuickWindow &window, const Router &router)
    {
        const QList<RouterEntry> stack = router.entries();
        if (stack.isEmpty() || stack.constLast().path != HomeLocation)
            return false;
        QQuickItem *root = window.contentItem();
        const auto *home = root->findChild<QQuickItem *>(QStringLiteral("homePage"));
        if (!home || !home->isVisible())
            return false;
        const auto *cover = root->findChild<QQuickItem *>(QStringLiteral("deskSplash"));
        return !cover || !cover->isVisible() || cover->property("fading").toBool();
    }

    QObject m_context;
    qint64 m_shownAt = 0;
};

class ScreenDriver final : public QObject {
public:
    ScreenDriver(EngineHost &host, ProviderContainer &container, ScreenPlan plan)
        : QObject(QCoreApplication::instance()),
          m_host(host),
          m_container(container),
          m_plan(std::move(plan)),
          m_report(QDir(m_plan.outputDir).filePath(QStringLiteral("report.txt")))
    {
    }

    ~ScreenDriver() override
    {
        QMutexLocker lock(&s_mutex);
        if (s_driver == this) {
            qInstallMessageHandler(s_previous);
            s_driver = nullptr;
        }
    }

    void start()
    {
        if (!QDir().mkpath(m_plan.outputDir) || !m_report.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "screens: cannot write %s\n", qPrintable(m_report.fileName()));
            finish();
            return;
        }
        {
            QMutexLocker lock(&s_mutex);
            s_driver = this;
            m_label = QStringLiteral("start-up");
        }
        s_previous = qInstallMessageHandler(&ScreenDriver::handleMessage);
        startDetached(run());
    }

    // Ends the application once its event loop runs.
    static void finish() { QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit); }

private:
    QCoro::Task<> run()
    {
        if (m_plan.holdHome) {
            try {
                co_await holdHome();
            } catch (...) {
                fault(QStringLiteral("home"), errorText(std::current_exception()));
            }
            takeWarnings();
            co_return; // stays open until it is told to end
        }
        try {
            if (m_plan.frameSeconds > 0)
                co_await countFrames();
            else
                co_await picture();
        } catch (...) {
            fault(QStringLiteral("screens"), errorText(std::current_exception()));
        }
        takeWarnings();
        note(QStringLiteral("done: %1 pictures, %2 with a placeholder, %3 faults")
                 .arg(m_pictures)
                 .arg(m_placeholders)
                 .arg(m_faults));
        m_report.close();
        finish();
    }

    // The root view up and the plan's account signed in; false (a fault
    // noted) when the view never appears.
    QCoro::Task<bool> startSignedIn()
    {
        const bool shown = co_await rootViewShown();
        if (!shown)
            co_return false;
        co_await signIn();
        co_return true;
    }

    // False (a fault noted) when the root view never appears.
    QCoro::Task<bool> rootViewShown()
    {
        QQuickWindow &window = m_host.window();
        const bool shown = co_await waitUntil(
            [&window] { return window.contentItem()->findChild<QObject *>(QStringLiteral("appView")); }, StartLimit);
        if (!shown)
            fault(QStringLiteral("start-up"), QStringLiteral("the root view did not appear"));
        co_return shown;
    }

    // Signed in with the plan's routes resolved; nothing (a fault noted) when
    // the root view never appears.
    QCoro::Task<std::optional<QList<ScreenTarget>>> startTargets()
    {
        const bool started = co_await startSignedIn();
        if (!started)
            co_return std::nullopt;
        takeWarnings();
        co_return co_await resolveTargets(*m_container.read(appRouterProvider));
    }

    // A fault is noted when the window never takes the layout's size.
    QCoro::Task<> resizeTo(const ScreenLayout &layout)
    {
        QQuickWindow &window = m_host.window();
        window.resize(layout.size);
        const bool sized
            = co_await waitUntil([&] { return window.contentItem()->size() == QSizeF(layout.size); }, ResizeLimit);
        if (!sized)
            fault(layout.name,
                QStringLiteral("the window did not take the size %1x%2")
                    .arg(layout.size.width())
                    .arg(layout.size.height()));
    }

    QCoro::Task<> picture()
    {
        // No announcement pops up over a picture unless its target asks.
        m_container.read(promoBannerPresenterProvider)->setHeldBack(true);
        const std::optional<QList<ScreenTarget>> targets = co_await startTargets();
        if (!targets)
            co_return;
        auto router = m_container.read(appRouterProvider);
        auto theme = m_container.read(themeProvider);
        for (const ThemeMode mode : m_plan.themes) {
            const QString look = themeModeText(mode);
            setLabel(look);
            theme->setThemeMode(mode);
            const bool themed = co_await waitUntil([&] { return theme->mode() == mode; }, ResizeLimit);
            if (!themed)
                fault(look, QStringLiteral("the application did not take the %1 look").arg(look));
            for (const ScreenLayout &layout : screenLayouts(m_plan)) {
                setLabel(layout.name + u' ' + look);
                co_await resizeTo(layout);
                const QString folder = layout.name + u'/' + look;
                QDir(m_plan.outputDir).mkpath(folder);
                for (const ScreenTarget &target : *targets) {
                    if (target.problem.isEmpty())
                        co_await pictureOne(*router, folder, target);
                }
            }
        }
    }

    // Closes the announcement pop-up shown over the page, if one is.
    static bool closeAnnouncement(QQuickWindow &window)
    {
        QObject *dialog = window.findChild<QObject *>(QStringLiteral("promoBannerDialog"));
        if (!dialog)
            return false;
        QMetaObject::invokeMethod(dialog, "finish", Q_ARG(QVariant, false));
        return true;
    }

    // The announcement pop-up over the page, as after an hour away, open and
    // settled; false when none opened.
    QCoro::Task<bool> showAnnouncement()
    {
        m_container.read(promoBannerPresenterProvider)->setHeldBack(false);
        startDetached(
            m_container.read(promoBannerCompanionsProvider)->showBannerAfterReturn(PromoBannerCompanions::LongAbsence));
        QQuickWindow &window = m_host.window();
        const bool shown = co_await waitUntil(
            [&window] {
                const QObject *dialog = window.findChild<QObject *>(QStringLiteral("promoBannerDialog"));
                return dialog && dialog->property("opened").toBool() && !dialog->property("opening").toBool();
            },
            SettleLimit);
        co_await settle(*window.contentItem());
        co_return shown;
    }

    // Held back again, and gone at once, so that it shows over no other picture.
    void hideAnnouncement()
    {
        m_container.read(promoBannerPresenterProvider)->setHeldBack(true);
        if (QObject *dialog = m_host.window().findChild<QObject *>(QStringLiteral("promoBannerDialog")))
            QMetaObject::invokeMethod(dialog, "dismiss");
    }

    // Each route in each of the plan's layouts, settled, then the frames its
    // window draws over the plan's seconds: a page at rest draws few.
    QCoro::Task<> countFrames()
    {
        const std::optional<QList<ScreenTarget>> targets = co_await startTargets();
        if (!targets)
            co_return;
        QQuickWindow &window = m_host.window();
        auto router = m_container.read(appRouterProvider);
        // A notification arriving mid-count slides a banner in and out: an
        // event, not a page at rest. The profile is the run's own.
        m_container.read(deskNotificationSettingsProvider)->setBanners(false);
        for (const ScreenLayout &layout : screenLayouts(m_plan)) {
            setLabel(layout.name);
            co_await resizeTo(layout);
            for (const ScreenTarget &target : *targets) {
                if (!target.problem.isEmpty())
                    continue;
                co_await pictureOne(*router, layout.name, target, false);
                co_await QCoro::sleepFor(FramesWarmUp);
                // An announcement popping up over the page is an event too:
                // closed as its reader would close it, its fade-out let pass.
                if (closeAnnouncement(window))
                    co_await QCoro::sleepFor(FramesWarmUp);
                int frames = 0;
                QObject counting;
                QObject::connect(&window, &QQuickWindow::frameSwapped, &counting, [&frames] { ++frames; });
                const std::clock_t cpuFrom = std::clock();
                co_await QCoro::sleepFor(std::chrono::seconds(m_plan.frameSeconds));
                // The whole process, all its threads: what resting costs.
                const double cpuSeconds = double(std::clock() - cpuFrom) / CLOCKS_PER_SEC;
                note(QStringLiteral("frames %1 %2: %3 in %4 s, CPU %5 %")
                         .arg(layout.name, target.route)
                         .arg(frames)
                         .arg(m_plan.frameSeconds)
                         .arg(100 * cpuSeconds / m_plan.frameSeconds, 0, 'f', 2));
                takeWarnings();
            }
        }
    }

    QCoro::Task<> holdHome()
    {
        if (m_plan.restored) {
            co_await holdRestoredHome();
            co_return;
        }
        QQuickWindow &window = m_host.window();
        const bool started = co_await startSignedIn();
        if (!started)
            co_return;
        auto router = m_container.read(appRouterProvider);
        if (m_plan.visitFirst) {
            for (const ScreenTarget &target : co_await resolveTargets(*router)) {
                if (target.problem.isEmpty())
                    co_await pictureOne(*router, QStringLiteral("visit"), target, false);
            }
            note(QStringLiteral("visited %1 routes").arg(m_pictures));
        }
        setLabel(QStringLiteral("home"));
        HomeFrameWatch frame(window, *router);
        returnToHome(*router);
        co_await noteHome(frame);
    }

    // A returning user's start: nobody signs in; the start restores the
    // session that an earlier run left and goes home by itself.
    QCoro::Task<> holdRestoredHome()
    {
        // Nothing is read before the start has built its clients.
        const bool shown = co_await rootViewShown();
        if (!shown)
            co_return;
        QQuickWindow &window = m_host.window();
        auto router = m_container.read(appRouterProvider);
        setLabel(QStringLiteral("home"));
        HomeFrameWatch frame(window, *router);
        const bool moved = co_await waitUntil(
            [&router] {
                const QList<RouterEntry> stack = router->entries();
                return !stack.isEmpty() && stack.constLast().path != SplashLocation;
            },
            StartLimit);
        if (!moved) {
            fault(QStringLiteral("home"), QStringLiteral("the start stayed on the splash page"));
            co_return;
        }
        if (const RouterEntry &top = router->top(); top.path != HomeLocation) {
            fault(QStringLiteral("home"),
                QStringLiteral("the start went to %1, not home: no saved session was restored").arg(top.path));
            co_return;
        }
        co_await noteHome(frame);
        const std::optional<FirebaseUser> user = m_container.read(restFirebaseAuthProvider)->currentUser();
        if (!user || user->email != m_plan.account)
            fault(QStringLiteral("home"), QStringLiteral("home shows another account than %1").arg(m_plan.account));
    }

    // Notes when home's first frame showed and when its loads settled, then
    // that the session has reached the store (a later run may restore it).
    QCoro::Task<> noteHome(HomeFrameWatch &frame)
    {
        QQuickWindow &window = m_host.window();
        const bool framed = co_await waitUntil([&frame] { return frame.shownAt() > 0; }, StartLimit);
        if (framed)
            note(QStringLiteral("home frame at epoch ms %1").arg(frame.shownAt()));
        else
            fault(QStringLiteral("home"), QStringLiteral("no frame showed home"));
        const QStringList pending = co_await settle(*window.contentItem());
        if (!pending.isEmpty())
            fault(QStringLiteral("home"),
                QStringLiteral("did not settle within %1 s: %2").arg(SettleLimit.count()).arg(pending.join(u"; ")));
        else
            note(QStringLiteral("home shown at epoch ms %1").arg(QDateTime::currentMSecsSinceEpoch()));
        co_await m_container.read(restFirebaseAuthProvider)->flushSession();
        note(QStringLiteral("session kept"));
    }

    QCoro::Task<> signIn()
    {
        const QString password = qEnvironmentVariable(PasswordVariable);
        auto auth = m_container.read(restFirebaseAuthProvider);
        co_await auth->restoreSession();
        const std::optional<FirebaseUser> user = auth->currentUser();
        if (user && user->email == m_plan.account)
            co_return;
        if (password.isEmpty())
            throw std::runtime_error(std::string(PasswordVariable) + " is not set: nobody can sign in");
        if (user)
            co_await auth->signOut();
        co_await auth->signInWithEmailAndPassword(m_plan.account, password);
    }

    QCoro::Task<QList<ScreenTarget>> resolveTargets(const Router &router)
    {
        ScreenSamples samples = defaultScreenSamples();
        QList<ScreenTarget> targets = screenTargets(m_plan, router.table(), router.pages(), samples);
        // A symbol that the market knows, when some route needs one.
        if (std::any_of(targets.cbegin(), targets.cend(),
                [](const ScreenTarget &target) { return target.samples.contains(QStringLiteral("symbol")); })) {
            try {
                const QList<StockModel> stocks = co_await m_container.read(stockRepositoryProvider)->fetchAllStocks();
                if (!stocks.isEmpty())
                    samples.insert(QStringLiteral("symbol"), stocks.first().symbol);
                targets = screenTargets(m_plan, router.table(), router.pages(), samples);
            } catch (...) {
                note(QStringLiteral("no stock list (%1): the sample symbol is %2")
                         .arg(errorText(std::current_exception()), samples.value(QStringLiteral("symbol"))));
            }
        }
        for (const ScreenTarget &target : targets) {
            if (target.problem.isEmpty())
                continue;
            if (m_plan.selection == ScreenPlan::Selection::Named)
                fault(target.route, target.problem);
            else
                note(QStringLiteral("skipped %1: %2").arg(target.route, target.problem));
        }
        co_return targets;
    }

    // folder: the layout's and the look's, as "desktop/dark".
    QCoro::Task<> pictureOne(Router &router, const QString &folder, const ScreenTarget &target, bool save = true)
    {
        const QString where = folder + u' ' + target.route;
        setLabel(where);
        // Written before anything happens: should the application die on the
        // way, the runner names the page it was opening.
        note(QStringLiteral("opening ") + where);
        if (target.route == qEnvironmentVariable(DieOpeningVariable))
            std::raise(SIGSEGV);
        QElapsedTimer elapsed;
        elapsed.start();
        QString setUpProblem;
        const std::unique_ptr<QObject> setUp = makeSetUp(target, setUpProblem);
        if (!setUpProblem.isEmpty()) {
            fault(where, setUpProblem);
            co_return;
        }
        // As a user gets there: from home, the page above it (the desktop
        // chrome is shown only over a stack that starts at home).
        returnToHome(router);
        const std::shared_ptr<SplashHold> splashHold = m_container.read(splashHoldProvider);
        splashHold->held = target.path == SplashLocation;
        const auto letGo = qScopeGuard([&splashHold] { splashHold->held = false; });
        if (target.path != HomeLocation) {
            QString problem;
            const QVariant extra = makeExtra(target, problem);
            if (!problem.isEmpty()) {
                fault(where, problem);
                co_return;
            }
            router.pushLocation(target.location, extra);
        }
        if (!target.plainPage.isEmpty())
            router.pushPlainPage(target.plainPage);

        QQuickWindow &window = m_host.window();
        const QStringList pending = co_await settle(*window.contentItem());
        const qint64 settled = elapsed.restart();
        if (!pending.isEmpty())
            fault(where,
                QStringLiteral("did not settle within %1 s: %2").arg(SettleLimit.count()).arg(pending.join(u"; ")));
        if (!target.scrollTo.isEmpty()) {
            if (!scrollIntoView(*window.contentItem(), target.scrollTo))
                fault(where, QStringLiteral("no item named %1 shows in a scrolling view").arg(target.scrollTo));
            co_await settle(*window.contentItem());
        }
        // A set-up object that declares `page` is handed the page once it
        // shows: for a state that only the page's own controls reach.
        if (setUp && setUp->metaObject()->indexOfProperty("page") >= 0) {
            QQuickItem *page = shownPage(*window.contentItem(), router);
            if (!page)
                fault(where, QStringLiteral("no page shows to hand to the set-up object"));
            setUp->setProperty("page", QVariant::fromValue(page));
            co_await settle(*window.contentItem());
        }
        const auto announced = qScopeGuard([this, &target] {
            if (target.announcement)
                hideAnnouncement();
        });
        if (target.announcement) {
            const bool shown = co_await showAnnouncement();
            if (!shown)
                fault(where, QStringLiteral("no announcement popped up over the page (it shows over home)"));
        }
        const RouterEntry &top = router.top();
        if (!target.plainPage.isEmpty() ? top.pageName != target.plainPage : top.path != target.path)
            fault(where,
                QStringLiteral("the router shows %1 instead")
                    .arg(top.isError()           ? QStringLiteral("its error page")
                            : top.path.isEmpty() ? top.pageName
                                                 : top.path));

        if (!save) {
            ++m_pictures;
            takeWarnings();
            co_return;
        }
        const QString file = folder + u'/' + target.fileName + QStringLiteral(".png");
        // A page nobody has added yet shows the placeholder without a fault:
        // listed, so that a page that fell back is seen.
        const QStringList placeholders = shownPlaceholders(*window.contentItem());
        // A settled chart draws its candles or says why it has none.
        for (const QString &chart : blankCharts(window.contentItem()))
            fault(where, QStringLiteral("an empty chart shows, with no bar and no word: ") + chart);
        const QImage image = window.grabWindow();
        if (image.isNull() || !image.save(QDir(m_plan.outputDir).filePath(file), "PNG"))
            fault(where, QStringLiteral("no picture could be saved as %1").arg(file));
        else
            note(QStringLiteral("picture %1 -> %2 (settled in %3 ms, saved in %4 ms)")
                     .arg(where, file)
                     .arg(settled)
                     .arg(elapsed.elapsed()));
        if (!placeholders.isEmpty()) {
            note(QStringLiteral("placeholder %1 -> %2: %3").arg(where, file, placeholders.join(u"; ")));
            ++m_placeholders;
        }
        const QStringList texts = shownTexts(*window.contentItem());
        for (const QString &shown : textFaults(texts))
            fault(where, QStringLiteral("the page shows ") + shown);
        note(QStringLiteral("formats %1 -> %2: %3").arg(where, file, formatCensus(texts)));
        for (const QString &shown : numberStyleFaults(texts))
            fault(where, QStringLiteral("a figure against the number style: ") + shown);
        ++m_pictures;
        takeWarnings();
    }

    // The object that sets the application up for the picture (nothing when
    // the target names none); it lives until the picture is taken.
    std::unique_ptr<QObject> makeSetUp(const ScreenTarget &target, QString &problem)
    {
        if (target.setupObject.isEmpty())
            return {};
        QQmlComponent component(&m_host.qmlEngine());
        component.setData(
            QStringLiteral("import QtQml\nimport %1\n%2\n").arg(target.setupModule, target.setupObject).toUtf8(),
            QUrl());
        std::unique_ptr<QObject> made(component.create());
        if (!made)
            problem
                = QStringLiteral("%1 cannot be made: %2").arg(target.setupObject, component.errorString().trimmed());
        return made;
    }

    // The page of the router's top entry, once its host has made it.
    static QQuickItem *shownPage(const QQuickItem &root, const Router &router)
    {
        const int id = router.top().id;
        const QList<RoutePageLoader *> hosts = root.findChildren<RoutePageLoader *>();
        for (const RoutePageLoader *host : hosts) {
            if (host->property("entryId").toInt() == id
                && host->pageProperties().value(QStringLiteral("router")).value<QObject *>() == &router)
                return host->item();
        }
        return nullptr;
    }

    static QQuickItem *findItem(QQuickItem &root, const QString &objectName)
    {
        for (QQuickItem *child : root.childItems()) {
            if (child->objectName() == objectName && child->isVisible())
                return child;
            if (QQuickItem *found = findItem(*child, objectName))
                return found;
        }
        return nullptr;
    }

    // Scrolls the scrolling view around the named item until its top shows;
    // false when there is no such item in one.
    static bool scrollIntoView(QQuickItem &root, const QString &objectName)
    {
        QQuickItem *item = findItem(root, objectName);
        QQuickItem *view = item ? item->parentItem() : nullptr;
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        if (!view)
            return false;
        const auto content = view->property("contentItem").value<QQuickItem *>();
        if (!content)
            return false;
        const double top = view->property("originY").toDouble();
        const double last = top + std::max(0.0, view->property("contentHeight").toDouble() - view->height());
        const double y = item->mapToItem(content, QPointF(0, 0)).y() - 16;
        view->setProperty("contentY", std::clamp(y, top, last));
        return true;
    }

    // The in-memory object a route takes, made by the target's expression in
    // its module (nothing when it names none); why not in problem.
    QVariant makeExtra(const ScreenTarget &target, QString &problem)
    {
        if (target.extraExpression.isEmpty())
            return {};
        QQmlComponent component(&m_host.qmlEngine());
        component.setData(QStringLiteral("import QtQml\nimport %1\nQtObject { readonly property var value: %2 }\n")
                              .arg(target.extraModule, target.extraExpression)
                              .toUtf8(),
            QUrl());
        const std::unique_ptr<QObject> made(component.create());
        if (!made) {
            problem = QStringLiteral("%1 cannot be made: %2")
                          .arg(target.extraExpression, component.errorString().trimmed());
            return {};
        }
        return made->property("value");
    }

    // Waits until nothing has been loading under the item for a while; what
    // still loads when the time is up.
    static QCoro::Task<QStringList> settle(const QQuickItem &item)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        QElapsedTimer quiet;
        quiet.start();
        while (true) {
            co_await QCoro::sleepFor(Poll);
            const QStringList pending = pendingLoads(&item);
            if (!pending.isEmpty())
                quiet.restart();
            else if (quiet.elapsed() >= QuietFor.count())
                co_return {};
            if (elapsed.elapsed() > std::chrono::milliseconds(SettleLimit).count())
                co_return pending;
        }
    }

    // Runs the event loop until the condition holds; false when the time ran out.
    static QCoro::Task<bool> waitUntil(std::function<bool()> condition, std::chrono::milliseconds limit)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!condition()) {
            if (elapsed.elapsed() > limit.count())
                co_return false;
            co_await QCoro::sleepFor(Poll);
        }
        co_return true;
    }

    void setLabel(const QString &label)
    {
        takeWarnings();
        QMutexLocker lock(&s_mutex);
        m_label = label;
    }

    // The warnings recorded since the last call become faults of what printed them.
    void takeWarnings()
    {
        QList<std::pair<QString, QString>> warnings;
        {
            QMutexLocker lock(&s_mutex);
            warnings.swap(m_warnings);
        }
        for (const auto &[label, message] : warnings)
            fault(label, QStringLiteral("QML warning: ") + message);
    }

    void fault(const QString &where, const QString &what)
    {
        ++m_faults;
        note(QStringLiteral("fault %1: %2").arg(where, what));
    }

    void note(const QString &line)
    {
        // Not through Qt's logging: the handler below watches that.
        std::fprintf(stderr, "screens: %s\n", qPrintable(line));
        if (m_report.isOpen()) {
            m_report.write(line.toUtf8() + '\n');
            m_report.flush();
        }
    }

    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (isQmlWarning(type, context, message) || isRoutingWarning(type, context)) {
            QMutexLocker lock(&s_mutex);
            if (s_driver) {
                // The engine's reports come twice: its own line and the start-up hook's.
                const std::pair<QString, QString> warning {s_driver->m_label, message};
                if (!s_driver->m_warnings.contains(warning))
                    s_driver->m_warnings.append(warning);
            }
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline QMutex s_mutex;
    static inline ScreenDriver *s_driver = nullptr;
    static inline QtMessageHandler s_previous = nullptr;

    EngineHost &m_host;
    ProviderContainer &m_container;
    ScreenPlan m_plan;
    QFile m_report;
    QString m_label; // what runs now, for the warnings it prints
    QList<std::pair<QString, QString>> m_warnings; // label, message
    int m_pictures = 0;
    int m_placeholders = 0; // pictures showing one
    int m_faults = 0;
};

} // namespace

void returnToHome(Router &router)
{
    // As the desktop navigation does: home, once open, stays open under the
    // sections, so its start sequence (the update check) runs once a run.
    const QList<RouterEntry> stack = router.entries();
    if (stack.isEmpty() || stack.constFirst().path != HomeLocation) {
        router.go(HomeLocation);
        return;
    }
    while (router.canPop())
        router.pop();
}

QStringList shownPlaceholders(const QQuickItem &root)
{
    QStringList shown;
    if (!root.isVisible())
        return shown;
    // The router's placeholder page (PlaceholderPage.qml), shown for the page it names.
    if (root.objectName() == QLatin1String("placeholderPage")) {
        shown << QStringLiteral("%1 %2")
                     .arg(root.property("pageName").toString(), root.property("displayLocation").toString())
                     .trimmed();
        return shown;
    }
    for (const QQuickItem *child : root.childItems())
        shown << shownPlaceholders(*child);
    return shown;
}

void startScreenDriverIfRequested(EngineHost &host, ProviderContainer &container)
{
    const QString planFile = qEnvironmentVariable(PlanVariable);
    if (planFile.isEmpty())
        return;
    QFile file(planFile);
    QString error;
    std::optional<ScreenPlan> plan;
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else
        plan = ScreenPlan::parse(QString::fromUtf8(file.readAll()), error);
    if (!plan) {
        std::fprintf(stderr, "screens: %s: %s\n", qPrintable(planFile), qPrintable(error));
        ScreenDriver::finish();
        return;
    }
    // Pictures show pages at rest: a figure that counts up or a bar that
    // grows stands at its value, as it does a moment after a page opens.
    ReducedMotion::instance().setEnabled(true);
    // The runner's profile is thrown away and its machine has no secret
    // service: the secure store lives for the run, as a keyring would, or,
    // when the plan keeps it, for the runs of the profile, sealed.
    // Its vault holds the stand-in's demo depository login. A plan that asks
    // for the system's keyring runs as a user's start does, keyring or none.
    if (plan->systemStore) {
        (new ScreenDriver(host, container, std::move(*plan)))->start();
        return;
    }
    std::shared_ptr<SecureStore> store = std::make_shared<InMemorySecureStore>();
    if (!plan->storeFile.isEmpty()) {
        const QByteArray key = qgetenv(StoreKeyVariable);
        if (key.size() < StoreKeySize) {
            std::fprintf(stderr, "screens: %s: \"store\" needs %s (%d characters or more)\n", qPrintable(planFile),
                StoreKeyVariable, int(StoreKeySize));
            ScreenDriver::finish();
            return;
        }
        store = std::make_shared<ScreenRunnerSecureStore>(plan->storeFile, key);
    }
    container.overrideWithValue<SecureStore>(secureStoreProvider, std::make_shared<DemoVaultSecureStore>(store));
    (new ScreenDriver(host, container, std::move(*plan)))->start();
}

} // namespace tessaron
