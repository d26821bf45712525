#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/paper_trading/paperrows.h"
#include "market/paper/papertradingrepository.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class Clock;
class ClockTimer;
class MarketSummaryStream;
class StockPriceFeed;

// The paper trading state every paper page watches. Commands resolve in QML
// to a map {"ok": bool, "error": text}: the error is the sentence to show
// after the screen's own prefix ("Trade failed: "), and begins "Exception: "
// (a refused order or write) or "Bad state: " (the one-order guard).

// The paper portfolio: none before a capital is set. Signed out it is the
// demonstration portfolio (isDemo); signed in, a failed read is the error
// state with refresh() as the retry, never the demonstration.
class PaperPortfolioNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperPortfolioWatch")
    // A paper portfolio exists (false while loading, failed or before set-up).
    Q_PROPERTY(bool present READ present NOTIFY stateChanged)
    // The first read has finished (with or without a portfolio), not failed.
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    // The signed-out reader's demonstration portfolio is shown.
    Q_PROPERTY(bool isDemo READ isDemo NOTIFY stateChanged)
    // The portfolio; empty and zero without one.
    Q_PROPERTY(tessaron::PaperPortfolioRow portfolio READ row NOTIFY stateChanged)
public:
    explicit PaperPortfolioNotifier(PaperTradingRepository &repository, QObject *parent = nullptr);

    // Set once a read succeeded: the portfolio or none.
    const std::optional<std::optional<Portfolio>> &value() const { return m_value; }
    std::optional<Portfolio> portfolio() const { return m_value ? *m_value : std::nullopt; }
    bool present() const { return portfolio().has_value(); }
    bool loaded() const { return m_value.has_value(); }
    bool isDemo() const;
    PaperPortfolioRow row() const;
    bool isEmpty() const override { return !present(); }
    // Resolves when no read runs: the state then is the last read's.
    QCoro::Task<> settled();

    QCoro::Task<Portfolio> createPortfolio(Decimal capital);
    QCoro::Task<> resetCapital(QString portfolioId, Decimal capital);
    // Reads again now; the lists that follow it read again after it.
    void invalidate() { reload(); }

    // capital: a number or its text. Resolves to {"ok", "error", "id"}.
    Q_INVOKABLE QCoro::QmlTask create(const QVariant &capital);
    // A new run on the present portfolio; resolves to {"ok", "error"}.
    Q_INVOKABLE QCoro::QmlTask reset(const QVariant &capital);

Q_SIGNALS:
    // A read began (the dependants wait for it) or ended.
    void reloading();
    void published();
    // After a reset: the holdings and transactions read again.
    void runReset();

protected:
    QCoro::Task<> load() override;

private:
    PaperTradingRepository &m_repository;
    std::optional<std::optional<Portfolio>> m_value;
    LatestCall m_call;
};

// A list read for the present paper portfolio; empty without one. Reads
// again whenever the portfolio is read again.
class PaperPortfolioListBase : public StateNotifier {
    Q_OBJECT
    QML_ANONYMOUS
public:
    PaperPortfolioListBase(PaperPortfolioNotifier &portfolio, QObject *parent = nullptr);

protected:
    // Starts following the portfolio; the subclass calls it last in its
    // constructor, once its members exist.
    void follow();

    PaperPortfolioNotifier &m_portfolio;
};

// The stored paper holdings (settled units only).
class PaperHoldingsNotifier : public PaperPortfolioListBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperHoldingsWatch")
    // PaperHoldingRow per holding, unpriced.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    PaperHoldingsNotifier(
        PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, QObject *parent = nullptr);

    // None until a read succeeded; a later failure keeps the last read.
    const std::optional<QList<PortfolioItem>> &items() const { return m_items; }
    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

Q_SIGNALS:
    void published();

protected:
    QCoro::Task<> load() override;

private:
    PaperTradingRepository &m_repository;
    std::optional<QList<PortfolioItem>> m_items;
    QString m_readFor; // the portfolio m_items were read for
    GadgetList<PaperHoldingRow> m_rows {&PaperHoldingRow::symbol};
    LatestCall m_call;
};

// Every paper transaction of the run, newest first.
class PaperTransactionsNotifier : public PaperPortfolioListBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperTransactionsWatch")
    // PaperTransactionRow per order; dayKey groups by Nepal day.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    // PaperTransactionDayRow per Nepal day, newest first. Notifies when a
    // day's figures change, so a binding that reads it and then day() follows.
    Q_PROPERTY(tessaron::GadgetListModel *days READ days NOTIFY daysChanged)
    // How many orders: buys and sales.
    Q_PROPERTY(int buyCount READ buyCount NOTIFY stateChanged)
    Q_PROPERTY(int sellCount READ sellCount NOTIFY stateChanged)
public:
    PaperTransactionsNotifier(
        PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, QObject *parent = nullptr);

    const QList<StockTransaction> &transactions() const { return m_transactions; }
    GadgetListModel *rows() { return &m_rows; }
    GadgetListModel *days() { return &m_days; }
    // The PaperTransactionDayRow of a dayKey (a section header's), found
    // without a walk over the rows; an invalid value for a day not listed.
    Q_INVOKABLE QVariant day(const QString &dayKey) const;
    bool isEmpty() const override { return m_rows.size() == 0; }
    int buyCount() const;
    int sellCount() const;

Q_SIGNALS:
    void daysChanged();

protected:
    QCoro::Task<> load() override;

private:
    void setTransactions(QList<StockTransaction> transactions);

    PaperTradingRepository &m_repository;
    QList<StockTransaction> m_transactions;
    GadgetList<PaperTransactionRow> m_rows {&PaperTransactionRow::id};
    GadgetList<PaperTransactionDayRow> m_days {&PaperTransactionDayRow::dayKey};
    QHash<QString, qsizetype> m_dayAt; // dayKey -> its row in m_days
    LatestCall m_call;
};

// The completed orders page by page (15 at a time), newest first.
class PaperOrderBookNotifier : public PaperPortfolioListBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperOrderBookWatch")
    // PaperTransactionRow per loaded order.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    // A further page may exist.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    // A further page is being read.
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    // Why the next page could not be read (never the end of the list);
    // empty otherwise. retryMore() asks for it again.
    Q_PROPERTY(QString moreError READ moreError NOTIFY stateChanged)
public:
    PaperOrderBookNotifier(
        PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, QObject *parent = nullptr);

    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    bool hasMore() const { return m_hasMore; }
    bool isLoadingMore() const { return m_loadingMore; }
    const QString &moreError() const { return m_moreError; }

    // The next page, unless one is read or none is left.
    Q_INVOKABLE QCoro::QmlTask loadMore();
    // The page that failed, again.
    Q_INVOKABLE QCoro::QmlTask retryMore();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> nextPage();

    PaperTradingRepository &m_repository;
    QList<StockTransaction> m_loaded;
    std::optional<DocumentSnapshot> m_cursor;
    bool m_hasMore = false;
    bool m_loadingMore = false;
    QString m_moreError;
    GadgetList<PaperTransactionRow> m_rows {&PaperTransactionRow::id};
    LatestCall m_call;
};

// The paper watchlist, newest first; no paper page shows it.
class PaperWatchlistNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperWatchlistWatch")
    // PaperWatchlistRow per stock.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    explicit PaperWatchlistNotifier(PaperTradingRepository &repository, QObject *parent = nullptr);

    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

protected:
    QCoro::Task<> load() override;

private:
    PaperTradingRepository &m_repository;
    GadgetList<PaperWatchlistRow> m_rows {&PaperWatchlistRow::id};
    LatestCall m_call;
};

// The settlements still pending, earliest first. Each read first settles
// what has matured by today in Nepal, then lists the rest.
class PendingSettlementsNotifier : public PaperPortfolioListBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PendingSettlementsWatch")
    // PendingSettlementRow per settlement; ListView sections by dayKey.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    // SettlementDayRow per Nepal settlement day, earliest first.
    Q_PROPERTY(tessaron::GadgetListModel *days READ days CONSTANT)
    // Pending buys and sales.
    Q_PROPERTY(int buyCount READ buyCount NOTIFY stateChanged)
    Q_PROPERTY(int sellCount READ sellCount NOTIFY stateChanged)
    // Net amount of the pending buys (money held) and sales (to be credited).
    Q_PROPERTY(double buyAmount READ buyAmount NOTIFY stateChanged)
    Q_PROPERTY(double sellAmount READ sellAmount NOTIFY stateChanged)
public:
    PendingSettlementsNotifier(
        PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio, Clock &clock, QObject *parent = nullptr);

    // None until a read succeeded; a later failure keeps the last read.
    const std::optional<QList<PendingSettlement>> &settlements() const { return m_settlements; }
    GadgetListModel *rows() { return &m_rows; }
    GadgetListModel *days() { return &m_days; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    int buyCount() const;
    int sellCount() const;
    double buyAmount() const;
    double sellAmount() const;

    // The rows and days of settlements as of `now`.
    static QList<SettlementDayRow> groupByDay(const QList<PendingSettlement> &settlements, const QDateTime &now);

Q_SIGNALS:
    void published();

protected:
    QCoro::Task<> load() override;

private:
    PaperTradingRepository &m_repository;
    Clock &m_clock;
    std::optional<QList<PendingSettlement>> m_settlements;
    QString m_readFor; // the portfolio m_settlements were read for
    GadgetList<PendingSettlementRow> m_rows {&PendingSettlementRow::id};
    GadgetList<SettlementDayRow> m_days {&SettlementDayRow::dayKey};
    LatestCall m_call;
};

// The stored holdings priced with the live stock list: recomputed on every
// stock list and every read of the holdings; unpriced while the list loads
// or failed.
class PaperPricedHoldings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperPricedHoldingsWatch")
    // The holdings read is running (first time) or failed.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    // What a view shows (loadPhase): "loading", "failed", "empty" or "filled".
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    // PaperHoldingRow per holding, priced.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    PaperPricedHoldings(PaperHoldingsNotifier &holdings, StockPriceFeed &stocks, QObject *parent = nullptr);

    // None while the holdings are not read.
    const std::optional<QList<PortfolioItem>> &items() const { return m_items; }
    // The stored holdings items() were priced from.
    const std::optional<QList<PortfolioItem>> &pricedFrom() const { return m_pricedFrom; }
    // The stored holdings are read again (or for the first time).
    bool reading() const;
    bool loading() const;
    QString error() const;
    bool isEmpty() const { return m_rows.size() == 0; }
    QString phaseName() const;
    GadgetListModel *rows() { return &m_rows; }

    Q_INVOKABLE QCoro::QmlTask refresh();

Q_SIGNALS:
    void changed();

private:
    void update();

    PaperHoldingsNotifier &m_holdings;
    StockPriceFeed &m_stocks;
    std::optional<QList<PortfolioItem>> m_items;
    std::optional<QList<PortfolioItem>> m_pricedFrom;
    GadgetList<PaperHoldingRow> m_rows {&PaperHoldingRow::symbol};
};

// The wallet summary of the portfolio, the priced holdings and the pending
// settlements; all zero without a portfolio. Its figures pair reads of one
// moment: while one of the three is read again, a new value of another waits
// for it (a new price is taken at once). A failed read is never a zero.
class PaperSummaryView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperSummaryWatch")
    // One of the three is still read (first time).
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The first failure of the three, else empty.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // All three are read.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    // The figures; zero until hasValue.
    Q_PROPERTY(tessaron::PaperSummaryRow summary READ row NOTIFY changed)
    // "loading", "failed" (no figures yet and a read failed) or "filled"
    // (figures, kept through a later failure with the error beside them).
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
public:
    PaperSummaryView(PaperPortfolioNotifier &portfolio, PaperPricedHoldings &holdings,
        PendingSettlementsNotifier &pending, QObject *parent = nullptr);

    std::optional<PaperTradingSummary> summary() const { return m_summary; }
    bool loading() const;
    QString error() const;
    bool hasValue() const { return m_summary.has_value(); }
    QString phaseName() const;
    PaperSummaryRow row() const;

Q_SIGNALS:
    void changed();

private:
    void update();

    PaperPortfolioNotifier &m_portfolio;
    PaperPricedHoldings &m_holdings;
    PendingSettlementsNotifier &m_pending;
    std::optional<PaperTradingSummary> m_summary;
    // What m_summary was computed from, prices aside.
    struct Inputs {
        Portfolio portfolio;
        QList<PortfolioItem> holdings;
        QList<PendingSettlement> pending;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };
    std::optional<Inputs> m_inputs;
};

// The units of one symbol that can be sold now: held (settled) units less
// the pending sales; 0 without a portfolio. A failed read is no number: the
// phase is "failed" until a read succeeds, and a number read before is kept.
class PaperSellableUnits : public PaperPortfolioListBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperSellableUnitsWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    // The units once read (0 before).
    Q_PROPERTY(double units READ unitsValue NOTIFY stateChanged)
public:
    PaperSellableUnits(QString symbol, PaperTradingRepository &repository, PaperPortfolioNotifier &portfolio,
        QObject *parent = nullptr);

    const QString &symbol() const { return m_symbol; }
    // None until a read succeeded.
    const std::optional<Decimal> &units() const { return m_units; }
    double unitsValue() const { return m_units.value_or(Decimal()).toDouble(); }
    bool isEmpty() const override { return !m_units.has_value(); }

protected:
    QCoro::Task<> load() override;

private:
    QString m_symbol;
    PaperTradingRepository &m_repository;
    std::optional<Decimal> m_units;
    QString m_readFor; // the portfolio m_units were read for
    LatestCall m_call;
};

class PaperLeaderboardNotifier;

// The command notifier of every order: one order at a time in the whole
// application. After an order the portfolio, holdings, transactions, pending
// settlements and leaderboard read again.
class PaperTradingActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperTradingActionsWatch")
    // An order is being placed.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The last order's failure ("Exception: ..."), empty after a success.
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    static const QString busyMessage; // "An order is already being placed. Please wait."

    PaperTradingActions(PaperPortfolioNotifier &portfolio, PaperHoldingsNotifier &holdings,
        PaperTransactionsNotifier &transactions, PendingSettlementsNotifier &pending,
        PaperLeaderboardNotifier &leaderboard, PaperTradingRepository &repository, QObject *parent = nullptr);

    bool busy() const { return m_busy; }
    const QString &error() const { return m_error; }

    // Throw PaperTradingException, or std::logic_error for the guard.
    QCoro::Task<PendingSettlement> executeBuy(QString stockName, QString symbol, Decimal price, Decimal units);
    QCoro::Task<PendingSettlement> executeSell(
        QString stockName, QString symbol, Decimal price, Decimal units, Decimal wacc);

    // Amounts as numbers or texts. Resolve to {"ok", "error", "message"
    // (the confirmation: "Buy order placed for 10 units of NABIL. Settlement
    // in T+2."), "settlementId", "netAmount"}.
    Q_INVOKABLE QCoro::QmlTask buy(
        const QString &stockName, const QString &symbol, const QVariant &price, const QVariant &units);
    Q_INVOKABLE QCoro::QmlTask sell(const QString &stockName, const QString &symbol, const QVariant &price,
        const QVariant &units, const QVariant &wacc);
    // The charges an order would pay: {"amount", "brokerage", "sebonFee",
    // "dpCharge", "capitalGainsTax", "totalFees", "netAmount"} as numbers;
    // wacc only for a sale ("sell").
    Q_INVOKABLE QVariantMap charges(
        const QString &type, const QVariant &price, const QVariant &units, const QVariant &wacc = {}) const;
    // Why a price and quantity cannot be ordered, or empty.
    Q_INVOKABLE QString orderInputError(const QVariant &price, const QVariant &units) const;

Q_SIGNALS:
    void changed();

private:
    template <typename Order> QCoro::Task<PendingSettlement> guarded(Order order);
    void afterOrder();

    PaperPortfolioNotifier &m_portfolio;
    PaperHoldingsNotifier &m_holdings;
    PaperTransactionsNotifier &m_transactions;
    PendingSettlementsNotifier &m_pending;
    PaperLeaderboardNotifier &m_leaderboard;
    PaperTradingRepository &m_repository;
    bool m_busy = false;
    QString m_error;
};

// The public leaderboard, 10 rows a page, best profit first.
class PaperLeaderboardNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperLeaderboardWatch")
    // LeaderboardRow per loaded row.
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    // How many rows are loaded.
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    // Why the next page could not be read (never the end of the board);
    // empty otherwise. retryMore() asks for it again.
    Q_PROPERTY(QString moreError READ moreError NOTIFY stateChanged)
public:
    PaperLeaderboardNotifier(PaperTradingRepository &repository, FirebaseAuth &auth, QObject *parent = nullptr);

    const QList<LeaderboardEntry> &entries() const { return m_entries; }
    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    bool hasMore() const { return m_hasMore; }
    bool isLoadingMore() const { return m_loadingMore; }
    int count() const { return m_rows.size(); }
    const QString &moreError() const { return m_moreError; }

    // The next page, unless one is read or none is left.
    Q_INVOKABLE QCoro::QmlTask loadMore();
    // The page that failed, again.
    Q_INVOKABLE QCoro::QmlTask retryMore();
    // Read anew from the first page (as refresh()).
    void invalidate() { reload(); }

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> nextPage();
    void show();

    PaperTradingRepository &m_repository;
    FirebaseAuth &m_auth;
    QList<LeaderboardEntry> m_entries;
    std::optional<DocumentSnapshot> m_cursor;
    bool m_hasMore = false;
    bool m_loadingMore = false;
    QString m_moreError;
    GadgetList<LeaderboardRow> m_rows {&LeaderboardRow::userId};
    LatestCall m_call;
};

// The signed-in user's rank: one count query; none signed out or without a
// row.
class PaperCurrentUserRank : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperRankWatch")
    Q_PROPERTY(bool hasRank READ hasRank NOTIFY stateChanged)
    // From 1; 0 without a rank.
    Q_PROPERTY(int rank READ rank NOTIFY stateChanged)
public:
    explicit PaperCurrentUserRank(PaperTradingRepository &repository, QObject *parent = nullptr);

    bool hasRank() const { return m_rank.has_value(); }
    int rank() const { return m_rank.value_or(0); }

protected:
    QCoro::Task<> load() override;

private:
    PaperTradingRepository &m_repository;
    std::optional<int> m_rank;
    LatestCall m_call;
};

// Whether the user shows a name on the leaderboard or appears as "Anonymous
// Trader".
class PaperShowNameChoice : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperShowNameWatch")
    // The stored choice (true before it is read, signed out, without a row).
    Q_PROPERTY(bool showName READ showName NOTIFY stateChanged)
public:
    PaperShowNameChoice(
        PaperTradingRepository &repository, PaperLeaderboardNotifier &leaderboard, QObject *parent = nullptr);

    bool showName() const { return m_showName; }

    // Writes the choice, then reads the board again; resolves to {"ok", "error"}.
    Q_INVOKABLE QCoro::QmlTask setShowName(bool showName);

protected:
    QCoro::Task<> load() override;

private:
    PaperTradingRepository &m_repository;
    PaperLeaderboardNotifier &m_leaderboard;
    bool m_showName = true;
    LatestCall m_call;
};

// The one market-open rule of the trading screens: the live summary's status
// is exactly "open"; with no summary yet or a failed stream, the clock's
// trading hours (11:00 to 15:00 Nepal time, Sunday to Thursday).
class PaperMarketOpen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from PaperMarketWatch")
    // Open now; follows the stream and the clock's minutes.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    // The live summary's message ("Market Closed"), or the clock's status.
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY changed)
public:
    PaperMarketOpen(MarketSummaryStream &stream, Clock &clock, QObject *parent = nullptr);
    ~PaperMarketOpen() override;

    bool isOpen() const;
    QString statusMessage() const;
    // The rule at this moment, for an action.
    Q_INVOKABLE bool checkOpen() const { return isOpen(); }

    static bool isOpen(const std::optional<QString> &summaryStatus, const QDateTime &now);

Q_SIGNALS:
    void changed();

private:
    void tick();

    MarketSummaryStream &m_stream;
    Clock &m_clock;
    bool m_open = false;
    std::unique_ptr<ClockTimer> m_timer;
};

} // namespace tessaron
