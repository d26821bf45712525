/*
 * Measures three kinds of drawing work: price ticks through a live portfolio screen, a chart
 * painted straight onto an image, and a share card grabbed from a window. LivePortfolio sets the
 * screen up on made-up market, portfolio and dividend sources and lets it settle; after that,
 * tick() publishes a price list, runs the event loop and draws before it returns. The two tick
 * benchmarks build their price lists beforehand and read the outcome back from the screen's own
 * objects. The chart and card benchmarks use none of that and set up their own painter or QML
 * engine.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/providercontainer.h"
#include "core/firebase/listenerregistration.h"
#include "core/storage/preferences.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
#include "features/portfolio_v3/pv3chartpainters.h"
#include "features/portfolio_v3/pv3providers.h"
#include "market/models/stockmodel.h"
#include "market/repositories/dividendservice.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

// The new portfolio screen's speed: a live tick over 60 holdings from its
// publication to the drawn portfolio tab, and to the drawn route page in the
// desktop layout at 1440 x 900 with the inspector, whose holdings rows update in place (the
// "resets" counter must stay 0) (goal: within one 16 ms frame); the
// desktop chart drawing 1,830 points offscreen (goal: 4 ms); a share card
// made into an image (goal: 150 ms).
namespace {

using namespace tessaron;

// The same tick number gives the same 400 prices each time, and another one shifts the sine waves
// so that the prices move. Symbols run from S000 to S399, padded to three digits, and
// SixtyHoldings has to spell its symbols the same way for its holdings to find a price.
QList<StockModel> stocksAt(int tick)
{
    QList<StockModel> stocks;
    stocks.reserve(400);
    for (int i = 0; i < 400; ++i) {
        StockModel s;
        s.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        s.securityName = s.symbol + QStringLiteral(" Limited");
        s.sectorName = QStringLiteral("Sector %1").arg(i % 9);
        // The price stays between 195 and 604, so the division for changePercent never meets zero.
        s.ltp = 200 + i + std::sin(i * 0.7 + tick) * 5;
        s.change = std::sin(i * 1.3 + tick) * 8;
        s.changePercent = s.change / s.ltp * 100;
        stocks.append(s);
    }
    return stocks;
}

// One portfolio of 60 holdings, two buys each.
class SixtyHoldings final : public PortfolioV3Repository {
public:
    // Calls onList before returning, so the watcher has its one portfolio before it holds the
    // registration. Nothing is sent afterwards, and the registration has nothing to undo.
    ListenerRegistration watchPortfolios(PortfoliosCallback onList, WatchErrorCallback) override
    {
        Portfolio p;
        p.id = QStringLiteral("main");
        p.name = QStringLiteral("Sixty");
        p.isDefault = true;
        onList({p});
        return ListenerRegistration([] {});
    }
    ListenerRegistration watchTransactions(QString, TransactionsCallback onList, WatchErrorCallback) override
    {
        QList<StockTransaction> list;
        // 20700 seconds is an offset of 5 h 45 min from UTC, given outright so that the dates do
        // not depend on the machine's time zone.
        const QDateTime start(QDate(2024, 1, 10), QTime(12, 0), QTimeZone(20700));
        for (int i = 0; i < 120; ++i) {
            StockTransaction t;
            t.id = QStringLiteral("t%1").arg(i);
            // Rows i and i + 60 share a symbol, which makes the two buys. The step of 6 spreads
            // the holdings from S000 to S354, inside the list of stocksAt: rows 1 and 61 both name
            // S006, with 11 units at 151 and 71 units at 211.
            t.symbol = QStringLiteral("S%1").arg((i % 60) * 6, 3, 10, QLatin1Char('0'));
            t.portfolioId = QStringLiteral("main");
            t.units = Decimal::fromInt(10 + i);
            t.price = Decimal::fromInt(150 + i);
            t.date = start.addDays(i);
            list.append(t);
        }
        onList(list);
        return ListenerRegistration([] {});
    }
};

class NoDividends final : public DividendService {
public:
    QCoro::Task<QList<DividendEntry>> getRecentDividends(QString, int) override { co_return {}; }
    QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString, std::optional<QString>) override { co_return {}; }
};

// The screen under test together with the sources it reads. The constructor ends the program
// unless 60 holdings have arrived, so a benchmark cannot time an empty page by mistake.
class LivePortfolio {
public:
    explicit LivePortfolio(bool desktop = false)
    {
        // The market is open: the live list reaches the holdings.
        m_market.install(m_container);
        // The replacements go in before show() loads the QML, so the page's first reads already
        // meet them.
        m_container.overrideProvider(portfolioV3RepositoryProvider,
            [](Ref &) -> std::shared_ptr<PortfolioV3Repository> { return std::make_shared<SixtyHoldings>(); });
        m_container.overrideWithValue<DividendService>(dividendServiceProvider, std::make_shared<NoDividends>());
        // The settings file lies in this object's temporary folder, so a run neither reads nor
        // changes the user's own settings.
        m_container.overrideWithValue<Preferences>(
            preferencesProvider, std::make_shared<Preferences>(m_folder.filePath(QStringLiteral("preferences.ini"))));
        // Closes are asked of no server: they fail at once.
        bench::OpenMarket::refuseApiCalls(m_container);
        // Both layouts expose a "portfolio" property on their root item, and the check after the
        // settling ticks reads it by that name.
        QQuickItem *root = desktop ? m_frame.show(R"(
            import QtQuick
            import Tessaron.DeskFrame
            import Tessaron.PortfolioV3
            DeskScope {
                readonly property var portfolio: page.portfolio
                active: true
                availableWidth: width
                PortfolioV3Page { id: page; anchors.fill: parent }
            })",
                               "DeskPortfolio.qml", QSize(1440, 900))
                                   : m_frame.show(R"(
            import QtQuick
            import Tessaron.PortfolioV3
            Item {
                id: host
                readonly property var portfolio: watch.value
                readonly property var active: portfolio && portfolio.hasActive ? portfolio.active : ({})
                property color accent: "#009E72"
                property bool heroExpanded: false
                property bool chartExpanded: false
                property bool dividendsExpanded: false
                property bool marketOpen: true
                function refresh() { return Promise.resolve() }
                Pv3PortfolioWatch { id: watch }
                Pv3PortfolioTab { anchors.fill: parent; host: host }
            })",
                                       "LivePortfolio.qml", QSize(412, 915));
        // Fifty drawn ticks keep first-time work, such as creating the rows, out of the
        // measurements. The checks below also depend on them, as the holdings must have arrived by
        // then.
        for (int i = 0; i < 50; ++i) {
            m_market.publish(stocksAt(i));
            QCoreApplication::processEvents();
            m_frame.draw();
        }
        const QVariant portfolio = root->property("portfolio");
        m_face = portfolio.value<Pv3Portfolio *>();
        if (!m_face || m_face->holdings().size() != 60)
            qFatal("the 60 holdings are not shown");
        if (desktop) {
            QObject *panel = root->findChild<QObject *>(QStringLiteral("deskPv3Holdings"));
            QObject *rows = panel ? panel->property("rowList").value<QObject *>() : nullptr;
            m_rows = rows ? rows->property("rows").value<QAbstractItemModel *>() : nullptr;
            if (!m_rows || m_rows->rowCount() != 60)
                qFatal("the desktop table does not show the 60 holdings");
            // Connected only after the settling ticks, so the first filling of the table is not
            // counted. A layout change counts as a reset too, since it is not an update of rows in
            // place.
            QObject::connect(m_rows, &QAbstractItemModel::modelReset, [this] { ++m_resets; });
            QObject::connect(m_rows, &QAbstractItemModel::layoutChanged, [this] { ++m_resets; });
            // Both ends of the range are inclusive: a signal for rows 3 to 7 adds 5. A row named
            // by two signals counts twice.
            QObject::connect(m_rows, &QAbstractItemModel::dataChanged,
                [this](const QModelIndex &from, const QModelIndex &to) { m_changedRows += to.row() - from.row() + 1; });
        }
    }
    // The value the tab shows, to tell that a tick reached it.
    QString shownValue() const { return m_face->totals().value(QStringLiteral("marketValueText")).toString(); }
    // Timing one call covers the whole way from publication to picture. Posted events are
    // delivered first, then processEvents takes whatever else is pending, and only then is the
    // frame drawn.
    void tick(const QList<StockModel> &stocks)
    {
        m_market.publish(stocks);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        m_frame.draw();
    }
    // The desktop table's resets and changed rows since the page settled.
    int resets() const { return m_resets; }
    int changedRows() const { return m_changedRows; }

private:
    // Declared first and so destroyed last: the folder outlives the container whose Preferences
    // keeps its file there.
    QTemporaryDir m_folder;
    bench::OpenMarket m_market {stocksAt(0)};
    ProviderContainer m_container;
    // Built with a pointer to m_container, so it is declared after the container and destroyed
    // before it.
    bench::OffscreenFrame m_frame {&m_container};
    // Neither this pointer nor m_rows is owned here, and m_rows stays null in the phone layout.
    Pv3Portfolio *m_face = nullptr;
    QAbstractItemModel *m_rows = nullptr;
    int m_resets = 0;
    int m_changedRows = 0;
};

void BM_Pv3LiveTick(benchmark::State &state)
{
    LivePortfolio screen;
    std::vector<QList<StockModel>> ticks;
    // Built before the timing starts, and numbered from 100 so that no list repeats one of the
    // settling ticks.
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(100 + t));
    bench::FrameTimes frames;
    int reached = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const QString before = screen.shownValue();
        const double ms = frames.time([&] {
            screen.tick(ticks[next++ % ticks.size()]);
            if (screen.shownValue() != before)
                ++reached;
        });
        // The measured time is in milliseconds, while SetIterationTime takes seconds.
        state.SetIterationTime(ms / 1000);
    }
    frames.report(state);
    state.counters["ticks_shown"] = reached;
}
// The fixed count also spares the library's trial runs, each of which would build the whole screen
// again.
BENCHMARK(BM_Pv3LiveTick)->UseManualTime()->Iterations(120)->Unit(benchmark::kMillisecond);

void BM_DeskPv3LiveTick(benchmark::State &state)
{
    LivePortfolio page(true);
    std::vector<QList<StockModel>> ticks;
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(100 + t));
    // One untimed round of all the lists comes before the two counts are noted, so the counters
    // reported below cover the timed ticks alone.
    for (const auto &stocks : ticks)
        page.tick(stocks);
    const int resets = page.resets();
    const int changed = page.changedRows();
    bench::FrameTimes frames;
    for (auto _ : state) {
        // The single pass holds 120 ticks, so the benchmark's own time is their sum; the time of a
        // single tick comes from frames.
        for (int t = 0; t < 120; ++t)
            frames.time([&] { page.tick(ticks[std::size_t(t) % ticks.size()]); });
    }
    frames.report(state);
    state.counters["resets"] = page.resets() - resets;
    state.counters["changed_rows_per_tick"] = double(page.changedRows() - changed) / double(frames.count());
}
BENCHMARK(BM_DeskPv3LiveTick)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DeskChart1830Points(benchmark::State &state)
{
    QList<Pv3DeskChartPainter::Point> points;
    const QDate first(2021, 1, 1);
    // The daily points run from 1 January 2021 to 4 January 2026. One series swings by 8,000
    // around a line rising 20 a day, the other rises evenly by 15 a day.
    for (int i = 0; i < 1830; ++i)
        points.append({first.addDays(i), 100000 + std::sin(i * 0.05) * 8000 + i * 20, 90000 + i * 15.0});
    Pv3DeskChartPainter painter;
    painter.setSize(QSizeF(1100, 320));
    painter.setPointValues(points);
    painter.setProperty("hoverIndex", 900);
    painter.setProperty("lineColor", QColor(0xFF009E72));
    painter.setProperty("investedColor", QColor(0xFF94A3B8));
    painter.setProperty("gridColor", QColor(15, 23, 42, 0x14));
    painter.setProperty("showYear", true);
    QImage image(1100, 320, QImage::Format_ARGB32_Premultiplied);
    // Each frame moves the hover by one day, as a pointer does.
    int hover = 900;
    for (auto _ : state) {
        // The index stays within 900 to 959: the first frame takes 901, and when hover reaches 960
        // the remainder 0 brings it back to 900.
        painter.setProperty("hoverIndex", 900 + (++hover % 60));
        // Without clearing, translucent strokes would build up from one frame to the next.
        image.fill(Qt::transparent);
        QPainter canvas(&image);
        painter.paint(&canvas);
        canvas.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_DeskChart1830Points)->Unit(benchmark::kMillisecond);

void BM_ShareCardImage(benchmark::State &state)
{
    QQmlEngine engine;
    // Has to come before setData, which needs the path to find the card's module.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tessaron.PortfolioV3
        Pv3ShareCard {
            width: 360
            content: ({ isOverview: true, portfolioName: "Sixty", periodLabel: "All", dateText: "15 Jun 2025",
                        returnText: "+12.4%", summary: "Total return · 60 holdings",
                        rows: [ { label: "SAGBL", valueText: "34%", fill: 0.34, negative: false, hasAmount: false },
                                { label: "PHEBL", valueText: "22%", fill: 0.22, negative: true, hasAmount: false },
                                { label: "DEUBL", valueText: "18%", fill: 0.18, negative: false, hasAmount: false },
                                { label: "NIFRA", valueText: "9%", fill: 0.09, negative: false, hasAmount: false } ] })
        })",
        QUrl::fromLocalFile(QStringLiteral("ShareCard.qml")));
    if (!component.isReady())
        qFatal("the share card does not load: %s", qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(360, 480);
    window.show();
    for (auto _ : state) {
        // A new card each time, as a share makes one, drawn and encoded.
        std::unique_ptr<QQuickItem> card(qobject_cast<QQuickItem *>(component.create()));
        // The parent item only places the card in the window's scene; the unique_ptr still owns it
        // and deletes it when the pass ends, so two cards are never shown together.
        card->setParentItem(window.contentItem());
        // grabWindow renders the scene and returns the finished picture, which puts the drawing
        // inside the pass.
        const QImage image = window.grabWindow();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.size());
    }
}
BENCHMARK(BM_ShareCardImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Font loading is handed over as a callback because no application object has been made at
    // this point.
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { tessaron::loadAppFonts(); });
}
