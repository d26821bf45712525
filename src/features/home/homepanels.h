#pragma once

#include "core/base/decimal.h"
#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "core/state/loadphase.h"
#include "features/home/livemarketsource.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class ActivePortfolio;
class ActiveTransactionsNotifier;
class PortfolioListNotifier;
class PortfolioNotifier;
class PortfoliosNotifier;
class PortfolioStyleNotifier;
class PortfolioSummaryView;
class PortfolioV3Holdings;
class SelectedPortfolio;
class SelectedPortfolioIdNotifier;
class SelectedWatchlistIdNotifier;
class StockNotifier;
class TopTurnoverVolumeNotifier;
class WatchlistNotifier;
class WatchlistsNotifier;
struct Holding;
struct PortfolioItem;
struct PortfolioSummary;
struct PortfolioTotals;
struct WatchlistItem;

namespace homepanels {

// How many 38 px rows fit under a table header in `height`, at most `limit`;
// an infinite or undefined height gives the limit.
int fitRows(int limit, double height);
// Of a table's first `rows` rows of 38 px under its 32 px header, those a
// source makes while the window shows only the top `shownHeight` of the
// table: every row with any part shown, at least one; an infinite or
// undefined height gives all.
int rowsInView(int rows, double shownHeight);

// "Rs 12,34,567" (whole rupees, half away from zero); "Rs -2,500".
QString rupees(Decimal amount);
// "+Rs 1,250", "-Rs 12,34,567", "Rs 0" for exactly 0.
QString signedRupees(Decimal amount);
// The accent before "Portfolio": Growth Portfolio gives Growth, Ram gives
// Ram's, Parents gives Parents', Portfolio gives none.
QString titleAccent(const QString &name);
// "1 share", "2.50 shares", "1,500 shares".
QString unitsText(Decimal units);

// What a dashboard table panel shows.
enum class Body { loading, error, empty, table };
QString bodyName(Body body);
// A read's phase as a panel's body: what it holds is the table.
Body bodyOf(LoadPhase phase);

// The phase of the items of a chosen list (a watchlist, a portfolio). Before
// one is chosen the items say nothing: it loads while the lists do or while
// there are lists (one is chosen as they come), fails when they failed, and
// is empty only once they answered with none.
LoadPhase chosenPhase(LoadPhase items, bool chosen, LoadPhase lists);

// The watchlist panel's body from the state of the items and the lists.
struct WatchlistInputs {
    LoadPhase items = LoadPhase::loading;
    bool hasSelection = false;
    LoadPhase lists = LoadPhase::loading;
};
Body watchlistBody(const WatchlistInputs &in);

// The portfolio panel's body in the engine's style: the list of portfolios
// first, then the active one's transactions.
Body freshPortfolioBody(LoadPhase portfolios, LoadPhase transactions);
// "loading", "error", "firstRun" or "summary".
QString portfolioBodyName(Body body);

} // namespace homepanels

// One stock of the dashboard's watchlist: the live quote when the stock list
// has a price for it, else the watchlist's own figures. NaN is "none", which
// the table shows as "-" and sorts last.
struct HomeWatchlistRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double changePercent MEMBER changePercent)
    Q_PROPERTY(double high MEMBER high)
    Q_PROPERTY(double low MEMBER low)
public:
    QString symbol;
    QString name;
    double ltp = qQNaN();
    double changePercent = qQNaN();
    double high = qQNaN();
    double low = qQNaN();

    static HomeWatchlistRow join(const WatchlistItem &item, const StockModel *stock);
    // The items by position (ties keep the list's order), each joined with
    // the stock of its symbol.
    static QList<HomeWatchlistRow> rowsOf(const QList<WatchlistItem> &items, const QList<StockModel> &stocks);
    bool operator==(const HomeWatchlistRow &other) const;
};

// One row of the most-active table: the stock, its measure's text and its
// share (0 to 1) of the leader's measure.
struct HomeActiveRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double changePercent MEMBER changePercent)
    Q_PROPERTY(QString measure MEMBER measure)
    Q_PROPERTY(double share MEMBER share)
public:
    QString symbol;
    QString companyName;
    double ltp = 0;
    double changePercent = 0;
    QString measure;
    double share = 0;
    bool operator==(const HomeActiveRow &) const = default;

    // The measures, in switch order.
    enum class By { turnover, volume, trades };
    static By byName(const QString &name);
    // A stock's measure; a stock without a trade count has 0 trades.
    static double measureOf(const StockModel &stock, By by);
    // The rows of a list already ordered by the measure, largest first: each
    // share against the first row's measure, all 0 when that is not above 0.
    static QList<HomeActiveRow> rowsOf(const QList<StockModel> &ordered, By by);
};

// One row of the gainers or losers table: the fields its columns show.
struct HomeMoverRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double changePercent MEMBER changePercent)
public:
    QString symbol;
    QString companyName;
    double ltp = 0;
    double change = 0;
    double changePercent = 0;
    bool operator==(const HomeMoverRow &) const = default;

    // The rows of `stocks` at `places`, in that order.
    static QList<HomeMoverRow> rowsOf(const QList<StockModel> &stocks, const QList<qsizetype> &places);
};

// One holdings row of the portfolio panel.
struct HomePortfolioLine {
    QString symbol;
    Decimal units;
    Decimal value;
    Decimal changePercent;
    bool lastClose = false;
    bool operator==(const HomePortfolioLine &) const = default;
};

// What the portfolio panel shows, the same for both portfolio styles.
struct HomePortfolioSummary {
    Decimal currentValue;
    Decimal today;
    Decimal profit;
    Decimal profitPercent;
    Decimal paid;
    int holdings = 0;
    QList<HomePortfolioLine> lines; // the first four
    bool buyPricesMissing = false;
    bool pricesLoading = false;

    // As the new portfolio's totals work it out (PortfolioTotals::todayPercent).
    Decimal todayPercent() const;
    static HomePortfolioSummary fromEngine(const PortfolioTotals &totals, const QList<Holding> &open);
    // Sold-out items (no units) are neither listed nor counted.
    static HomePortfolioSummary fromClassic(const QList<PortfolioItem> &items, const PortfolioSummary &summary);
    // The figures as the panel draws them.
    QVariantMap toVariant() const;
};

// A dashboard table over the live stock list: the body ("loading", "error"
// or "table"), the rows, and a retry that reloads the stock list, which the
// table's other inputs follow.
class HomeStockTableSource : public MarketPageSource {
    Q_OBJECT
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    // The rows are the list's first `limit` (all below 0): a table that shows
    // no more then diffs and moves only those on a tick.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY changed)
public:
    ~HomeStockTableSource() override;

    const QString &body() const { return m_body; }
    GadgetListModel *rows() const { return &m_table; }
    int limit() const { return m_limit; }
    void setLimit(int limit) { choose(m_limit, limit); }
    Q_INVOKABLE void retry();

protected:
    // The rows are the derived source's member: only their address is kept here.
    HomeStockTableSource(GadgetListModel &rows, QObject *parent);

    StockNotifier *stocks() const { return m_stocks.get(); }
    // A choice of the table's (losers, the measure): the rows follow a new one.
    template <typename T> void choose(T &choice, const T &value)
    {
        if (choice == value)
            return;
        choice = value;
        recompute();
    }
    // Takes the table's other inputs and follows whichever the rows are read from.
    virtual void subscribeTable(ProviderContainer &container) = 0;
    // Sets the rows from the inputs and tells what the body shows.
    virtual homepanels::Body fill() = 0;

private:
    void subscribe(ProviderContainer &container) final;
    void recompute() final;

    ProviderSubscription<StockNotifier> m_stocks;
    GadgetListModel &m_table;
    QString m_body = QStringLiteral("loading");
    int m_limit = -1;
};

// The top gainers or losers of the live stock list.
class HomeMoversSource : public HomeStockTableSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool losers READ losers WRITE setLosers NOTIFY changed)
public:
    explicit HomeMoversSource(QObject *parent = nullptr);
    ~HomeMoversSource() override;

    bool losers() const { return m_losers; }
    void setLosers(bool losers) { choose(m_losers, losers); }

private:
    void subscribeTable(ProviderContainer &container) override;
    homepanels::Body fill() override;

    bool m_losers = false;
    // Only what the table shows: a tick diffs and copies five fields a row.
    GadgetList<HomeMoverRow> m_rows {&HomeMoverRow::symbol};
};

// The most active stocks by the chosen measure.
class HomeMostActiveSource : public HomeStockTableSource {
    Q_OBJECT
    QML_ELEMENT
    // "turnover", "volume" or "trades".
    Q_PROPERTY(QString measure READ measure WRITE setMeasure NOTIFY changed)
public:
    explicit HomeMostActiveSource(QObject *parent = nullptr);
    ~HomeMostActiveSource() override;

    const QString &measure() const { return m_measure; }
    void setMeasure(const QString &measure) { choose(m_measure, measure); }

private:
    void subscribeTable(ProviderContainer &container) override;
    homepanels::Body fill() override;

    ProviderSubscription<TopTurnoverVolumeNotifier> m_lists;
    QString m_measure = QStringLiteral("turnover");
    GadgetList<HomeActiveRow> m_rows {&HomeActiveRow::symbol};
};

// The selected watchlist joined with live prices, and the watchlist choice.
class HomeWatchlistSource : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error", "empty" or "table".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    // {value: id, label: name} per watchlist, in list order.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
    // The selected id, else the first list's; empty when there is none.
    Q_PROPERTY(QString shownId READ shownId NOTIFY changed)
public:
    explicit HomeWatchlistSource(QObject *parent = nullptr);
    ~HomeWatchlistSource() override;

    const QString &body() const { return m_body; }
    GadgetListModel *rows() { return &m_rows; }
    const QVariantList &choices() const { return m_choices; }
    const QString &shownId() const { return m_shownId; }

    Q_INVOKABLE void choose(const QString &id);
    Q_INVOKABLE void retry();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<WatchlistsNotifier> m_lists;
    ProviderSubscription<SelectedWatchlistIdNotifier> m_selection;
    ProviderSubscription<WatchlistNotifier> m_items;
    ProviderSubscription<StockNotifier> m_stocks;
    QString m_body = QStringLiteral("loading");
    QVariantList m_choices;
    QString m_shownId;
    GadgetList<HomeWatchlistRow> m_rows {&HomeWatchlistRow::symbol};
};

// The user's portfolio in the style they chose: the classic stored holdings
// or the holdings the engine derives from the transactions.
class HomePortfolioSource : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool classic READ classic NOTIFY changed)
    // "loading", "error", "firstRun" or "summary".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString accent READ accent NOTIFY changed)
    Q_PROPERTY(QVariantMap figures READ figures NOTIFY changed)
public:
    explicit HomePortfolioSource(QObject *parent = nullptr);
    ~HomePortfolioSource() override;

    bool classic() const { return m_classic; }
    const QString &body() const { return m_body; }
    const QString &accent() const { return m_accent; }
    const QVariantMap &figures() const { return m_figures; }
    // Reads again what failed: the list of portfolios, else the holdings
    // (classic) or everything built on the list (the engine's).
    Q_INVOKABLE void retry();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    void recomputeClassic();
    void recomputeFresh();

    ProviderSubscription<PortfolioStyleNotifier> m_style;
    ProviderSubscription<PortfoliosNotifier> m_classicLists;
    ProviderSubscription<SelectedPortfolioIdNotifier> m_classicChoice;
    ProviderSubscription<PortfolioNotifier> m_classicHoldings;
    ProviderSubscription<PortfolioSummaryView> m_classicSummary;
    ProviderSubscription<SelectedPortfolio> m_classicSelected;
    ProviderSubscription<PortfolioListNotifier> m_list;
    ProviderSubscription<ActivePortfolio> m_active;
    ProviderSubscription<ActiveTransactionsNotifier> m_transactions;
    ProviderSubscription<PortfolioV3Holdings> m_holdings;
    bool m_classic = false;
    bool m_unavailable = false;
    QString m_body = QStringLiteral("loading");
    QString m_accent;
    QVariantMap m_figures;
    std::optional<bool> m_shownClassic; // the style last told, none before the first
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::HomeWatchlistRow)
Q_DECLARE_METATYPE(tessaron::HomeActiveRow)
