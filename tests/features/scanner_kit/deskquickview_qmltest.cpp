// Market data for the quick view's QML tests, without the network:
//   import Tessaron.ScannerKitTesting
//   DeskQuickViewFixture.reset()              // the stock list below
//   view.stocks = DeskQuickViewFixture.stocks
// The chart's candles come from the canned candle history of the chart
// feature's QML tests (tests/features/chart/candlechart_qmltest.cpp).
#include "core/state/gadgetlist.h"
#include "market/models/stockmodel.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

class DeskQuickViewFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocks CONSTANT)
public:
    static DeskQuickViewFixture &instance()
    {
        static DeskQuickViewFixture fixture;
        return fixture;
    }

    GadgetListModel *stocks() { return &m_stocks; }

    Q_INVOKABLE void reset() { m_stocks.setRows({nabil(), unilever(), nameless()}); }
    // No list yet, as before the first answer.
    Q_INVOKABLE void empty() { m_stocks.clear(); }
    // The bank's price moves, as a live list would move it.
    Q_INVOKABLE void tick(double ltp)
    {
        StockModel moved = nabil();
        moved.ltp = ltp;
        m_stocks.setRows({moved, unilever(), nameless()});
    }

private:
    static StockModel nabil()
    {
        StockModel s;
        s.symbol = QStringLiteral("NABIL");
        s.companyName = QStringLiteral("Nabil Bank Limited");
        s.securityName = QStringLiteral("Nabil Bank Ltd.");
        s.sectorName = QStringLiteral("Commercial Banks");
        s.ltp = 540.5;
        s.change = 9.5;
        s.changePercent = 1.79;
        s.openPrice = 532;
        s.highPrice = 545.9;
        s.lowPrice = 530.1;
        s.previousClose = 531;
        s.totalTradeQuantity = 123456;
        s.totalTradeValue = 66712345.5;
        s.totalTrades = 1834;
        s.fiftyTwoWeekLow = 412.1;
        s.fiftyTwoWeekHigh = 612;
        return s;
    }
    // No company name, no trade count, no yearly range.
    static StockModel unilever()
    {
        StockModel s;
        s.symbol = QStringLiteral("UNL");
        s.securityName = QStringLiteral("Unilever Nepal Limited");
        s.sectorName = QStringLiteral("Manufacturing And Processing");
        s.ltp = 41000;
        s.change = -500;
        s.changePercent = -1.2;
        s.openPrice = 41500;
        s.highPrice = 41600;
        s.lowPrice = 40900;
        s.previousClose = 41500;
        s.totalTradeQuantity = 120;
        s.totalTradeValue = 4930000;
        s.fiftyTwoWeekLow = 38000;
        return s;
    }
    static StockModel nameless()
    {
        StockModel s;
        s.symbol = QStringLiteral("XYZ");
        s.ltp = 100;
        return s;
    }

    GadgetList<StockModel> m_stocks {&StockModel::symbol};
};

const test::QmlTestOverride deskQuickView([](ProviderContainer &) {
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.ScannerKitTesting", 1, 0, "DeskQuickViewFixture", &DeskQuickViewFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "deskquickview_qmltest.moc"
