#include "app/startup/featurepages.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/routers/routerproviders.h"
#include "core/state/gadgetlist.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "core/theme/themeproviders.h"
#include "core/ui/appfonts.h"
#include "core/ui/tintedsvgprovider.h"
#include "features/dashboard/dashboardproviders.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/stockliststream.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
// ---- QML warnings are faults ----
#include "app/startup/qmlwarnings.h"

#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
// ---- end of QML warnings ----
#include <QtQuickTest>

#include <optional>

// ---- Market records (tst_marketrecords.qml): the record lists over fakes ----
#include "marketrecordsfakes.h"
// ---- end of market records ----
// ---- Nothing leaves the machine ----
#include "core/network/rest/restproviders.h"
#include "offlineguard.h"
#include "scratchconfighome.h"
#include "scriptedhttpserver.h"

#include <memory>
#include <optional>
// ---- end of nothing leaves the machine ----
#include "qmltestoverrides.h"

using namespace tessaron;

// The page registry as QML tests see it: pages.url("XPage") is the address a
// route to that page opens.
class PageUrls : public QObject {
    Q_OBJECT
public:
    explicit PageUrls(ProviderContainer &container) : m_container(container) { }
    Q_INVOKABLE QUrl url(const QString &pageName) const
    {
        return m_container.read(pageRegistryProvider)->url(pageName);
    }

private:
    ProviderContainer &m_container;
};

struct TestQuote {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double ltp MEMBER ltp)

public:
    QString symbol;
    double ltp = 0;

    bool operator==(const TestQuote &) const = default;
};

// A list of quotes handed to QML the way a notifier hands out its lists.
class GadgetListFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::GadgetListModel *quotes READ quotes CONSTANT)

public:
    GadgetListModel *quotes() { return &m_quotes; }

    // "A:1 B:2": symbols with their prices.
    Q_INVOKABLE void show(const QString &text)
    {
        QList<TestQuote> rows;
        for (const QString &token : text.split(u' ', Qt::SkipEmptyParts))
            rows.append({token.section(u':', 0, 0), token.section(u':', 1, 1).toDouble()});
        m_quotes.setRows(rows);
    }

private:
    GadgetList<TestQuote> m_quotes {&TestQuote::symbol};
};

// ---- Market live (tst_marketlive.qml) -------------------------------------
// The stock repository and the market summary over fixed values: a closed
// market, so the stock list is fetched once; one headline index.
class MarketLiveRepository final : public StockRepository {
public:
    MarketLiveRepository()
    {
        MarketIndexModel nepse;
        nepse.index = QStringLiteral("NEPSE Index");
        nepse.key = QStringLiteral("NEPSE_INDEX");
        indices.publish({nepse});
    }

    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        co_return QList<StockModel> {stock("NABIL"), stock("NICA")};
    }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString symbol) override
    {
        co_return symbol == QLatin1String("NABIL") ? std::optional<StockModel>(stock(symbol)) : std::nullopt;
    }
    StockListStream *getAllStocksStream() override { return &stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &indices; }
    MarketIndexListStream *getSectorsStream() override { return &sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }

private:
    static StockModel stock(const QString &symbol)
    {
        StockModel model;
        model.symbol = symbol;
        model.ltp = 500;
        return model;
    }

    StockListStream stocks;
    MarketIndexListStream indices;
    MarketIndexListStream sectors;
};

void overrideMarketLive(ProviderContainer &container)
{
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<MarketLiveRepository>());
    container.overrideProvider(marketSummaryStreamProvider, [](Ref &) {
        auto summaries = std::make_shared<MarketSummaryStream>();
        MarketSummary closed;
        closed.asOf = QStringLiteral("2025-01-06");
        summaries->deliver(closed);
        return summaries;
    });
}
// ---- end of market live ----------------------------------------------------

// ---- QML warnings are faults ---------------------------------------------
// QML reports binding loops, undefined properties and failed imports and goes
// on; here each such warning (or console.warn/error) fails the running test
// with its message. A warning the test expects (ignoreWarning) still passes:
// the failure is only requested, and the test log lets expected messages
// through before it fails on requested ones. An error always fails. Messages
// from other threads pass: requested failures belong to the test's thread.
namespace qmlwarnings {

QtMessageHandler previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fails = isQmlWarning(type, context, message) && QThread::currentThread() == qApp->thread();
    if (fails && type == QtWarningMsg) {
        QTest::failOnWarning(
            QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(message))));
    }
    previous(type, context, message);
    // Errors cannot be expected by a test (ignoreWarning takes warnings only).
    if (fails && type == QtCriticalMsg)
        QTest::qFail(qPrintable(QStringLiteral("Received a QML error:\n") + message), context.file, context.line);
}

// The handler must sit above the test log's, which passes nothing on: so the
// log is started here, before the first test case would start it.
void failTestsOnQmlWarnings(QQmlEngine &engine)
{
    if (previous)
        return;
    QQmlComponent component(&engine);
    component.setData("import QtTest\nTestResult {}", QUrl());
    std::unique_ptr<QObject> results(component.create());
    if (!results || !QMetaObject::invokeMethod(results.get(), "startLogging"))
        qFatal("QML warnings cannot fail the tests: %s", qPrintable(component.errorString()));
    previous = qInstallMessageHandler(&handle);
}

} // namespace qmlwarnings
// ---- end of QML warnings ---------------------------------------------------

// ---- Nothing leaves the machine -------------------------------------------
// A test that reaches for a host off this machine fails with its name (any
// client: the engine's, the services' own, plain sockets), and the request
// fails at once without leaving. The REST API of pages without fakes is a
// loopback server that answers every call 503, so such a page shows its
// failure state instead of reaching out.
namespace offline {

void failTestsThatReachOffThisMachine()
{
    test::refuseHostsOffThisMachine([](const QString &host) {
        const QByteArray message = test::offMachineMessage(host).toUtf8();
        // Failures belong to the test's thread.
        if (QThread::currentThread() == qApp->thread()) {
            QTest::qFail(message.constData(), __FILE__, __LINE__);
            return;
        }
        QMetaObject::invokeMethod(
            qApp, [message] { QTest::qFail(message.constData(), __FILE__, __LINE__); }, Qt::QueuedConnection);
    });
}

void answerTheApiOnLoopback(ProviderContainer &container, test::ScriptedHttpServer &api)
{
    api.setFallback(test::ScriptedResponse::json(503, R"({"message":"not faked in the QML tests"})"));
    container.overrideProvider(tessaronApiClientProvider, [&api](Ref &ref) -> std::shared_ptr<RestClient> {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = api.baseUrl();
        return tessaronApiClient(*ref.watch(idTokenSourceProvider), *ref.watch(clockProvider), std::move(options));
    });
}

} // namespace offline
// ---- end of nothing leaves the machine -------------------------------------

// ---- Component renders ----------------------------------------------------
// verify(kitRenders.save(item, "AppButton-dark")) writes the item's render as
// <name>.png to the folder TESSARON_RENDERS_DIR names; without it, nothing.
// (TestCase.grabImage reads blank with the software renderer; an item's own
// grab does not.)
class KitRenders : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool save(QQuickItem *item, const QString &name) const
    {
        const QString dir = qEnvironmentVariable("TESSARON_RENDERS_DIR");
        if (dir.isEmpty())
            return true;
        if (!item)
            return false;
        QDir().mkpath(dir);
        const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
        const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage();
        if (!grab)
            return false;
        bool saved = false;
        bool ready = false;
        connect(grab.data(), &QQuickItemGrabResult::ready, this, [&] {
            saved = grab->saveToFile(path);
            ready = true;
        });
        return QTest::qWaitFor([&] { return ready; }, 5000) && saved;
    }
};
// ---- end of component renders ----------------------------------------------

// ---- Drawn frames -----------------------------------------------------------
// waitForRendering waits for the next frame, and a scene with nothing left to
// change draws none: it then sits out its whole timeout. verify(frames.drawn(item))
// asks the item's window for a frame and waits until that one is drawn.
class Frames : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool drawn(QQuickItem *item) const
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window)
            return false;
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        return QTest::qWaitFor([&] { return !swapped.isEmpty(); }, 5000);
    }
};
// ---- end of drawn frames -----------------------------------------------------

// ---- Every QML file compiles (tst_qmlfiles.qml) ----
// Builds that skip the ahead-of-time QML compiler meet a broken file only when
// it loads: this compiles each file of our modules without creating anything.
class QmlFiles : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QStringList all() const
    {
        QStringList files;
        QDirIterator it(
            QStringLiteral(":/qt/qml/Tessaron"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QStringLiteral("qrc") + it.next());
        files.sort();
        return files;
    }

    // Empty when the file compiles, else what the engine says of it.
    Q_INVOKABLE QString errorsOf(const QString &url) const
    {
        QQmlComponent component(qmlEngine(this), QUrl(url), QQmlComponent::PreferSynchronous);
        return component.isError() ? component.errorString() : QString();
    }
};
// ---- end of every QML file compiles ----

// Every QML test gets the application's providers over local fakes, with a
// signed-in user so the redirect lets pages open.
class QmlTestSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        qmlwarnings::failTestsOnQmlWarnings(*engine); // QML warnings are faults
        offline::failTestsThatReachOffThisMachine(); // nothing leaves the machine
        // Made here: the setup object is made before the application.
        m_api = std::make_unique<test::ScriptedHttpServer>();
        offline::answerTheApiOnLoopback(*m_container, *m_api);
        // ---- Market records: their repositories answer from memory ----
        test::useCannedMarketRecords(*m_container);
        // ---- end of market records ----
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QString::fromLatin1(TintedSvgProvider::Name), new TintedSvgProvider);
        loadAppFonts();
        m_container->overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<SqliteBoxStore>(m_boxes.path()));
        m_container->overrideWithValue<SecureStore>(secureStoreProvider, std::make_shared<InMemorySecureStore>());
        m_container->overrideProvider(
            signedInCheckProvider, [](Ref &) { return std::make_shared<SignedInCheck>([] { return true; }); });
        ProviderWatchBase::setContainer(*engine, &*m_container);
        overrideMarketLive(*m_container);
        engine->rootContext()->setContextProperty(QStringLiteral("gadgetListFixture"), &m_gadgetListFixture);
        test::QmlTestOverride::applyAll(*m_container);
        registerFeaturePages(*m_container->read(pageRegistryProvider));
        engine->rootContext()->setContextProperty(QStringLiteral("pages"), &m_pageUrls);
        engine->rootContext()->setContextProperty(QStringLiteral("kitRenders"), &m_kitRenders);
        engine->rootContext()->setContextProperty(QStringLiteral("frames"), &m_frames);
        QQmlEngine::setContextForObject(&m_qmlFiles, engine->rootContext());
        engine->rootContext()->setContextProperty(QStringLiteral("qmlFiles"), &m_qmlFiles);
    }

    // After the last test file, while the application still lives: a value
    // that draws or measures text may not end after it.
    void cleanupTestCase() { m_container.reset(); }

private:
    test::ScratchConfigHome m_settingsHome; // first: before anything reads a setting
    QTemporaryDir m_boxes;
    std::unique_ptr<test::ScriptedHttpServer> m_api;
    std::optional<ProviderContainer> m_container {std::in_place};
    PageUrls m_pageUrls {*m_container};
    GadgetListFixture m_gadgetListFixture;
    KitRenders m_kitRenders;
    Frames m_frames;
    QmlFiles m_qmlFiles;
};

QUICK_TEST_MAIN_WITH_SETUP(tessaron_qml, QmlTestSetup)

#include "qmltestsetup.moc"
