#include "core/di/clockprovider.h"
#include "core/di/qmlproviders.h"
#include "core/routers/routerproviders.h"
#include "core/state/gadgetlist.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "core/theme/themeproviders.h"
#include "core/ui/appfonts.h"
#include "core/ui/tintedsvgprovider.h"
#include "features/auth/authpages.h"
#include "features/dashboard/dashboardproviders.h"
#include "features/notifiers/stockproviders.h"
#include "features/repositories/marketindexliststream.h"
#include "features/repositories/stockliststream.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

// ---- Market records (tst_marketrecords.qml): the record lists over fakes ----
#include "marketrecordsfakes.h"
// ---- end of market records ----

Q_IMPORT_QML_PLUGIN(Tessaron_ProvidersPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_StatePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_RoutingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_MarketPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DashboardPlugin)

using namespace tessaron;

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

// Every QML test gets the application's providers over local fakes, with a
// signed-in user so the redirect lets pages open.
class QmlTestSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // ---- Market records: their repositories answer from memory ----
        test::useCannedMarketRecords(m_container);
        // ---- end of market records ----
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QString::fromLatin1(TintedSvgProvider::Name), new TintedSvgProvider);
        loadAppFonts();
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<SqliteBoxStore>(m_boxes.path()));
        m_container.overrideWithValue<SecureStore>(secureStoreProvider, std::make_shared<InMemorySecureStore>());
        m_container.overrideProvider(
            signedInCheckProvider, [](Ref &) { return std::make_shared<SignedInCheck>([] { return true; }); });
        QmlProviderRegistry::setContainer(*engine, &m_container);
        registerAuthPages(m_container);
        registerDashboardPages(m_container);
        overrideMarketLive(m_container);
        engine->rootContext()->setContextProperty(QStringLiteral("gadgetListFixture"), &m_gadgetListFixture);
    }

private:
    QTemporaryDir m_boxes;
    ProviderContainer m_container;
    GadgetListFixture m_gadgetListFixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tessaron_qml, QmlTestSetup)

#include "qmltestsetup.moc"
