#pragma once

#include "core/base/decimal.h"
#include "core/state/loadphase.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio/calculationsettings.h"
#include "market/portfolio/dailycloses.h"
#include "market/portfolio/healthanalysis.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/riskanalysis.h"
#include "market/portfolio/valuehistory.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;
class Clock;
class ListenerRegistration;
class PortfolioV3Repository;
class RestClient;
class StockNotifier;

// The state of the new portfolio screens, one object per value of the graph.
// Each recomputes from scratch when an input signals a change and then
// signals its own; the providers (portfoliov3providers.h) wire them.

// The user's real portfolios as the store lists them; the last list stays
// when the listener fails.
class PortfolioListNotifier : public QObject {
    Q_OBJECT
public:
    explicit PortfolioListNotifier(PortfolioV3Repository &repository, QObject *parent = nullptr);
    ~PortfolioListNotifier() override;

    const QList<Portfolio> &portfolios() const { return m_list; }
    bool hasValue() const { return m_hasValue; }
    const QString &error() const { return m_error; }
    // A failure before any list is failed, never "no portfolios".
    LoadPhase phase() const { return loadPhase(!m_list.isEmpty(), !m_error.isEmpty(), m_hasValue); }

Q_SIGNALS:
    void changed();

private:
    QList<Portfolio> m_list;
    bool m_hasValue = false;
    QString m_error;
    std::unique_ptr<ListenerRegistration> m_registration;
};

// The chosen portfolio id, none at start; the screens set it.
class SelectedPortfolioNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const std::optional<QString> &id() const { return m_id; }
    void select(std::optional<QString> id);

Q_SIGNALS:
    void changed();

private:
    std::optional<QString> m_id;
};

// The portfolio shown: the selected one when listed, else the default, else
// the first listed (the newest).
class ActivePortfolio : public QObject {
    Q_OBJECT
public:
    ActivePortfolio(PortfolioListNotifier &list, SelectedPortfolioNotifier &selection, QObject *parent = nullptr);
    const std::optional<Portfolio> &portfolio() const { return m_portfolio; }
    // The list has come at least once: until then no portfolio is known.
    bool listed() const { return m_listed; }

    static std::optional<Portfolio> choose(const QList<Portfolio> &list, const std::optional<QString> &selected);

Q_SIGNALS:
    void changed();

private:
    void recompute();
    PortfolioListNotifier &m_list;
    SelectedPortfolioNotifier &m_selection;
    std::optional<Portfolio> m_portfolio;
    bool m_listed = false;
};

// The active portfolio's transactions, oldest first, from a listener opened
// for that portfolio and replaced when it changes.
class ActiveTransactionsNotifier : public QObject {
    Q_OBJECT
public:
    ActiveTransactionsNotifier(ActivePortfolio &active, PortfolioV3Repository &repository, QObject *parent = nullptr);
    ~ActiveTransactionsNotifier() override;

    // The latest list delivered, empty while none.
    const QList<StockTransaction> &transactions() const { return m_list; }
    bool loading() const { return m_loading; }
    bool hasValue() const { return m_hasValue; }
    const QString &error() const { return m_error; }
    // Loaded and empty: a failure is not an empty portfolio.
    bool isPortfolioEmpty() const { return !m_loading && m_hasValue && m_list.isEmpty(); }
    // Only this portfolio's own list is content: while another's is still
    // held after a switch, it loads.
    LoadPhase phase() const
    {
        return loadPhase(m_hasValue && !m_list.isEmpty(), !m_error.isEmpty(), m_hasValue && !m_loading);
    }
    // That symbol's transactions, newest first.
    QList<StockTransaction> forSymbol(const QString &symbol) const;

Q_SIGNALS:
    void changed();

private:
    void follow();
    ActivePortfolio &m_active;
    PortfolioV3Repository &m_repository;
    std::optional<QString> m_portfolioId;
    bool m_following = false;
    bool m_listed = false;
    QList<StockTransaction> m_list;
    bool m_loading = true;
    bool m_hasValue = false;
    QString m_error;
    std::unique_ptr<ListenerRegistration> m_registration;
};

// One symbol's closes by day key ("2025-03-09").
using DayCloses = QHash<QString, Decimal>;

// The daily closes of every symbol of the active portfolio, fetched again,
// one symbol after another, whenever the transactions change. A reload keeps
// the closes before it until it ends; a newer run discards an older one. A
// symbol whose read fails keeps the closes it had, and the run ends failed:
// without them a value history would leave the holding out.
class PortfolioClosesNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr int HistorySize = 2000;

    PortfolioClosesNotifier(ActiveTransactionsNotifier &transactions, RestClient &rest, QObject *parent = nullptr);
    ~PortfolioClosesNotifier() override;

    // None before the first run ends.
    const std::optional<QHash<QString, DayCloses>> &closes() const { return m_closes; }
    const std::optional<ClosesBySymbol> &series() const { return m_series; }
    bool loading() const { return m_loading; }
    // Symbol -> the close of its greatest day key, when above 0; empty before the first run ends.
    const QHash<QString, Decimal> &lastCloses() const { return m_lastCloses; }
    // The sentence of the latest run's failed reads, empty when none failed.
    const QString &error() const { return m_error; }
    // The symbols of that run whose closes could not be read and none were held.
    const QStringList &missing() const { return m_missing; }
    // Filled only while every symbol has closes (some perhaps kept through a
    // failure, with the error beside them): one left out is failed, never a
    // history drawn as if complete.
    LoadPhase phase() const
    {
        return loadPhase(m_closes && m_missing.isEmpty(), !m_error.isEmpty(), m_closes && !m_loading);
    }
    // Reads every symbol again.
    void retry() { restart(); }

    // A price-history reply's rows: "content" a list of objects with a
    // non-null "date" and a numeric "close"; none for any other shape.
    static std::optional<DayCloses> decodeCloses(QByteArrayView body);
    // One symbol's closes ("size" HistorySize); throws an AppException for a
    // lost connection, a reply other than 200 or one that does not read.
    // The client must outlive the call.
    static QCoro::Task<DayCloses> fetchCloses(RestClient &rest, QString symbol);
    static QHash<QString, Decimal> lastClosesOf(const QHash<QString, DayCloses> &closes);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> run(quint64 generation, QStringList symbols);
    void restart();

    ActiveTransactionsNotifier &m_transactions;
    RestClient &m_rest;
    std::optional<QHash<QString, DayCloses>> m_closes;
    std::optional<ClosesBySymbol> m_series;
    QHash<QString, Decimal> m_lastCloses;
    bool m_loading = false;
    QString m_error;
    QStringList m_missing;
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};

// The user's calculation settings, kept on the device: read from the box
// store when first watched, published at once on update, then stored.
class CalculationSettingsNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char *Box = "cache_metadata";

    explicit CalculationSettingsNotifier(BoxStore &boxes, QObject *parent = nullptr);
    const CalculationSettings &settings() const { return m_settings; }
    // Publishes first; completes once stored (only the state changes when
    // the box is not open).
    QCoro::Task<> update(CalculationSettings settings);

Q_SIGNALS:
    void changed();

private:
    BoxStore &m_boxes;
    CalculationSettings m_settings;
};

enum class HoldingFilter { All, AllSoldHidden, Holding, Sold };
enum class HoldingSort { Value, Pnl, TodaysMove, Name, Units };
QString holdingFilterLabel(HoldingFilter filter);
QString holdingSortLabel(HoldingSort sort);

// The holdings list's filter and sort, in memory only.
class HoldingViewNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    HoldingFilter filter() const { return m_filter; }
    HoldingSort sort() const { return m_sort; }
    void setFilter(HoldingFilter filter);
    void setSort(HoldingSort sort);

Q_SIGNALS:
    void changed();

private:
    HoldingFilter m_filter = HoldingFilter::Holding;
    HoldingSort m_sort = HoldingSort::Value;
};

// The value history's range, in memory only.
class HistoryRangeNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    HistoryRange range() const { return m_range; }
    void setRange(HistoryRange range);

Q_SIGNALS:
    void changed();

private:
    HistoryRange m_range = HistoryRange::ThreeMonths;
};

// One sector of the open holdings.
struct SectorSlice {
    QString sector; // "Other" when unknown
    Decimal value;
    Decimal percent;
    int stockCount = 0;

    friend bool operator==(const SectorSlice &, const SectorSlice &) = default;
};

// A live price of one listed stock.
struct LiveQuote {
    Decimal ltp;
    Decimal change;
    Decimal changePercent;
    QString sectorName;
};
using LiveQuotes = QHash<QString, LiveQuote>;

// The priced holdings and everything derived from them: open holdings,
// totals, the visible list, the sector split, the value history and the
// risk analysis. Recomputed on every change of an input, live prices
// included.
class PortfolioV3Holdings : public QObject {
    Q_OBJECT
public:
    PortfolioV3Holdings(ActiveTransactionsNotifier &transactions, StockNotifier &stocks,
        PortfolioClosesNotifier &closes, CalculationSettingsNotifier &settings, HoldingViewNotifier &view,
        HistoryRangeNotifier &range, Clock &clock, QObject *parent = nullptr);

    // Open before closed; each by current value, highest first.
    const QList<Holding> &holdings() const { return m_holdings; }
    const QList<Holding> &openHoldings() const { return m_open; }
    const QList<Holding> &visibleHoldings() const { return m_visible; }
    const PortfolioTotals &totals() const { return m_totals; }
    const QList<SectorSlice> &sectorAllocation() const { return m_sectors; }
    const QHash<QString, QString> &symbolSectors() const { return m_symbolSectors; }
    const QList<PortfolioPoint> &history() const { return m_history; }
    const std::optional<HistoryChange> &historyChange() const { return m_historyChange; }
    bool historyLoading() const;
    // Whether the history holds every holding: failed when a symbol's closes
    // could not be read (see PortfolioClosesNotifier::phase).
    LoadPhase historyPhase() const { return m_closes.phase(); }
    const QString &historyError() const { return m_closes.error(); }
    void retryHistory() { m_closes.retry(); }
    const RiskAnalysis &risk() const { return m_risk; }
    const PortfolioAnalysis &health() const { return m_health; }

    // The quotes of the stocks the transactions name: nothing else is priced.
    static LiveQuotes quotesOf(const StockNotifier &stocks, const QList<StockTransaction> &transactions);
    static QList<Holding> price(const QList<StockTransaction> &transactions, const LiveQuotes &live,
        const QHash<QString, Decimal> &lastCloses, const CalculationSettings &settings);
    static QList<Holding> visible(
        const QList<Holding> &holdings, HoldingFilter filter, HoldingSort sort, const QDateTime &now);
    static QList<SectorSlice> sectors(const QList<Holding> &open, const LiveQuotes &live);

Q_SIGNALS:
    void changed();

private:
    void recompute();

    ActiveTransactionsNotifier &m_transactions;
    StockNotifier &m_stocks;
    PortfolioClosesNotifier &m_closes;
    CalculationSettingsNotifier &m_settings;
    HoldingViewNotifier &m_view;
    HistoryRangeNotifier &m_range;
    Clock &m_clock;
    QList<Holding> m_holdings;
    QList<Holding> m_open;
    QList<Holding> m_visible;
    PortfolioTotals m_totals;
    QList<SectorSlice> m_sectors;
    QHash<QString, QString> m_symbolSectors;
    QList<PortfolioPoint> m_history;
    std::optional<HistoryChange> m_historyChange;
    RiskAnalysis m_risk;
    RiskAnalyser::VolatilityMemo m_volatility;
    PortfolioAnalysis m_health;
};

} // namespace tessaron
