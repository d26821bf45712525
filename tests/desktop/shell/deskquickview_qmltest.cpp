// Market data for the quick view's QML tests, without the network:
//   import Tessaron.DeskShellTesting
//   DeskQuickViewFixture.reset()              // the stock list below, no history
//   view.stocks = DeskQuickViewFixture.stocks
//   view.prices = DeskQuickViewFixture.prices // a price-history notifier's face
//   DeskQuickViewFixture.prices.show(40)      // 40 sessions up to Jan 6, 2025, near 500
// prices.loadMore() adds the 30 sessions before the oldest shown (counted in
// loadMoreCalls) while `more` is set.
#include "core/state/gadgetlist.h"
#include "features/models/pricehistorymodel.h"
#include "features/models/stockmodel.h"
#include "qmltestoverrides.h"

#include <QDate>
#include <QtQml/qqml.h>

#include <cmath>

namespace tessaron {

namespace {

// The notifier face the quick view's chart box reads.
class FakePriceHistory : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::GadgetListModel *items READ items CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore MEMBER m_loadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore MEMBER m_hasMore NOTIFY stateChanged)
    Q_PROPERTY(int loadMoreCalls MEMBER m_loadMoreCalls NOTIFY stateChanged)
public:
    // The pointer never changes, which is what CONSTANT promises to QML; the rows behind it do,
    // and the list model announces that itself.
    GadgetListModel *items() { return &m_items; }

    // Clears the kept rows as well as the model's, since loadMore() extends the kept ones.
    Q_INVOKABLE void reset()
    {
        m_rows.clear();
        m_items.clear();
        m_loading = false;
        m_loadingMore = false;
        m_hasMore = false;
        m_loadMoreCalls = 0;
        emit stateChanged();
    }
    // Touches the flag alone, so rows already shown remain while loading; show() ends the loading
    // state.
    Q_INVOKABLE void setLoading(bool loading)
    {
        m_loading = loading;
        emit stateChanged();
    }
    // Trading sessions (Sunday to Thursday) up to Jan 6, 2025, newest first,
    // around the price level.
    Q_INVOKABLE void show(int sessions, bool more = false, double level = 500)
    {
        m_level = level;
        // The day passed is excluded, so Jan 7 makes Jan 6 the newest session. Three sessions are
        // Jan 6, 5 and 2, as Jan 4 and 3 are a Saturday and a Friday.
        m_rows = sessionsBefore(QDate(2025, 1, 7), sessions, level);
        m_hasMore = more;
        m_loading = false;
        m_items.setRows(m_rows);
        emit stateChanged();
    }
    Q_INVOKABLE void loadMore()
    {
        // Counted before the check, so a call that finds nothing more to add still shows in the
        // counter.
        ++m_loadMoreCalls;
        if (m_hasMore && !m_rows.isEmpty()) {
            // Rows run newest first, so the last is the oldest. As sessionsBefore() excludes the
            // day it is given, the new page neither repeats it nor leaves a gap.
            const QDate oldest = QDate::fromString(m_rows.last().date, Qt::ISODate);
            m_rows.append(sessionsBefore(oldest, 30, m_level));
            m_items.setRows(m_rows);
        }
        // Sent even when no row was added, because the counter has changed. hasMore stays set, so
        // each further call adds another 30.
        emit stateChanged();
    }

Q_SIGNALS:
    void stateChanged();

private:
    // Each figure depends only on the day and the level, not on the row's position, so a day looks
    // the same whichever page it came with.
    static QList<PriceHistoryModel> sessionsBefore(QDate day, int count, double level)
    {
        const double scale = level / 500;
        QList<PriceHistoryModel> rows;
        while (rows.size() < count) {
            day = day.addDays(-1);
            // Skipped days are not counted, so the result holds the requested number of sessions
            // rather than calendar days.
            if (day.dayOfWeek() == 5 || day.dayOfWeek() == 6)
                continue;
            // A gentle climb with a wobble.
            const double n = double(day.toJulianDay() % 1000);
            // Jan 6, 2025 has n = 682: 480 + 54.56 + about 8.2 gives a close near 542.7 at level
            // 500, and twice that at level 1000.
            const double close = (480 + n * 0.08 + 9 * std::sin(n / 3.0)) * scale;
            const double open = close - 6 * std::sin(n / 1.7) * scale;
            PriceHistoryModel row;
            row.symbol = QStringLiteral("NABIL");
            row.date = day.toString(Qt::ISODate);
            row.open = open;
            row.close = close;
            // Measured from the body's upper and lower ends, so for a positive level the wicks
            // always reach beyond open and close.
            row.high = std::max(open, close) + (2.5 + std::fmod(n, 3.0)) * scale;
            row.low = std::min(open, close) - (2 + std::fmod(n, 2.0)) * scale;
            // Stays within 40000 to 99999 and ignores the level. For n = 682 the remainder is 758,
            // giving 40758.
            row.volume = 40000 + qint64(std::fmod(n * 7919, 60000.0));
            rows.append(row);
        }
        return rows;
    }

    QList<PriceHistoryModel> m_rows;
    GadgetList<PriceHistoryModel> m_items {[](const PriceHistoryModel &row) { return row.date; }};
    bool m_loading = false;
    // No method here sets this to true. A MEMBER property can be written from QML, which also
    // sends stateChanged when the value differs.
    bool m_loadingMore = false;
    bool m_hasMore = false;
    int m_loadMoreCalls = 0;
    double m_level = 500;
};

class DeskQuickViewFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::GadgetListModel *stocks READ stocks CONSTANT)
    Q_PROPERTY(QObject *prices READ prices CONSTANT)
public:
    // One object for the whole process, so its state carries over from test to test until reset()
    // is called. The stock list is empty before the first reset.
    static DeskQuickViewFixture &instance()
    {
        static DeskQuickViewFixture fixture;
        return fixture;
    }

    GadgetListModel *stocks() { return &m_stocks; }
    QObject *prices() { return &m_prices; }

    Q_INVOKABLE void reset()
    {
        m_prices.reset();
        m_stocks.setRows({nabil(), unilever(), nameless()});
    }
    // The bank's price moves, as a live list would move it.
    Q_INVOKABLE void tick(double ltp)
    {
        // Starts from the base figures each time, so ticks do not add up. Only ltp moves; the
        // symbols and their order stay the same.
        StockModel moved = nabil();
        moved.ltp = ltp;
        m_stocks.setRows({moved, unilever(), nameless()});
    }

private:
    // The figures agree with each other: 540.5 - 531 = 9.5, which is 1.79% of 531.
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
        // Only the low end is set; the high keeps its default, so the range is incomplete.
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
    FakePriceHistory m_prices;
};

// Built during static initialization, before any test runs, but QML registration waits until the
// callback is called.
const test::QmlTestOverride deskQuickView([](ProviderContainer &) {
    // A static local is initialized once, so repeated calls of the callback do not register the
    // singleton again. QML gets a pointer to an object it does not own, which must outlive the
    // engine using it.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.DeskShellTesting", 1, 0, "DeskQuickViewFixture", &DeskQuickViewFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "deskquickview_qmltest.moc"
