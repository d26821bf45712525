#pragma once

#include "core/routers/typedroute.h"

#include <optional>

namespace tessaron {

// The routes of the table that take parameters. Each holds its parameters and
// nothing else; extras are kept as QVariant because their types belong to the
// features that open these pages.

class AuthActionRoute : public TypedRoute<AuthActionRoute> {
public:
    AuthActionRoute(QString mode, QString oobCode) : m_mode(std::move(mode)), m_oobCode(std::move(oobCode)) { }
    const QString &mode() const { return m_mode; }
    const QString &oobCode() const { return m_oobCode; }
    static QString path() { return QStringLiteral("/auth/action"); }
    Route route() const;
    static AuthActionRoute fromRoute(const Route &route);
    bool operator==(const AuthActionRoute &) const = default;

private:
    QString m_mode;
    QString m_oobCode;
};

class StockDetailRoute : public TypedRoute<StockDetailRoute> {
public:
    explicit StockDetailRoute(QString symbol) : m_symbol(std::move(symbol)) { }
    const QString &symbol() const { return m_symbol; }
    static QString path() { return QStringLiteral("/stock-detail"); }
    Route route() const;
    static StockDetailRoute fromRoute(const Route &route);
    bool operator==(const StockDetailRoute &) const = default;

private:
    QString m_symbol;
};

class AdvanceChartRoute : public TypedRoute<AdvanceChartRoute> {
public:
    explicit AdvanceChartRoute(QString symbol) : m_symbol(std::move(symbol)) { }
    const QString &symbol() const { return m_symbol; }
    static QString path() { return QStringLiteral("/advance-chart"); }
    Route route() const;
    static AdvanceChartRoute fromRoute(const Route &route);
    bool operator==(const AdvanceChartRoute &) const = default;

private:
    QString m_symbol;
};

class SwingDetailRoute : public TypedRoute<SwingDetailRoute> {
public:
    explicit SwingDetailRoute(QString symbol, std::optional<QString> companyName = {}, std::optional<QString> from = {})
        : m_symbol(std::move(symbol)), m_companyName(std::move(companyName)), m_from(std::move(from))
    {
    }
    const QString &symbol() const { return m_symbol; }
    const std::optional<QString> &companyName() const { return m_companyName; }
    const std::optional<QString> &from() const { return m_from; }
    static QString path() { return QStringLiteral("/swing-trades/detail"); }
    Route route() const;
    static SwingDetailRoute fromRoute(const Route &route);
    bool operator==(const SwingDetailRoute &) const = default;

private:
    QString m_symbol;
    std::optional<QString> m_companyName;
    std::optional<QString> m_from;
};

// The page turns the key into a strategy kind; any text is readable.
class StrategyDetailRoute : public TypedRoute<StrategyDetailRoute> {
public:
    explicit StrategyDetailRoute(QString kindKey) : m_kindKey(std::move(kindKey)) { }
    const QString &kindKey() const { return m_kindKey; }
    static QString path() { return QStringLiteral("/strategies/detail"); }
    Route route() const;
    static StrategyDetailRoute fromRoute(const Route &route);
    bool operator==(const StrategyDetailRoute &) const = default;

private:
    QString m_kindKey;
};

// The chart configuration is a required extra: a location alone cannot open it.
class IndicatorChartRoute : public TypedRoute<IndicatorChartRoute> {
public:
    IndicatorChartRoute(QString symbol, QVariant config) : m_symbol(std::move(symbol)), m_config(std::move(config)) { }
    const QString &symbol() const { return m_symbol; }
    const QVariant &config() const { return m_config; }
    static QString path() { return QStringLiteral("/indicator-chart"); }
    Route route() const;
    static IndicatorChartRoute fromRoute(const Route &route);
    bool operator==(const IndicatorChartRoute &) const = default;

private:
    QString m_symbol;
    QVariant m_config;
};

class SectorStocksRoute : public TypedRoute<SectorStocksRoute> {
public:
    SectorStocksRoute(QString indexName, int subIndexId) : m_indexName(std::move(indexName)), m_subIndexId(subIndexId)
    {
    }
    const QString &indexName() const { return m_indexName; }
    int subIndexId() const { return m_subIndexId; }
    static QString path() { return QStringLiteral("/sector-stocks"); }
    Route route() const;
    static SectorStocksRoute fromRoute(const Route &route);
    bool operator==(const SectorStocksRoute &) const = default;

private:
    QString m_indexName;
    int m_subIndexId;
};

// Without a strategy id the builder starts a new strategy.
class StrategyBuilderRoute : public TypedRoute<StrategyBuilderRoute> {
public:
    explicit StrategyBuilderRoute(std::optional<QString> strategyId = {}) : m_strategyId(std::move(strategyId)) { }
    const std::optional<QString> &strategyId() const { return m_strategyId; }
    static QString path() { return QStringLiteral("/strategy-build"); }
    Route route() const;
    static StrategyBuilderRoute fromRoute(const Route &route);
    bool operator==(const StrategyBuilderRoute &) const = default;

private:
    std::optional<QString> m_strategyId;
};

class StrategyWatchlistDetailRoute : public TypedRoute<StrategyWatchlistDetailRoute> {
public:
    explicit StrategyWatchlistDetailRoute(QString strategyId) : m_strategyId(std::move(strategyId)) { }
    const QString &strategyId() const { return m_strategyId; }
    static QString path() { return QStringLiteral("/strategy-detail"); }
    Route route() const;
    static StrategyWatchlistDetailRoute fromRoute(const Route &route);
    bool operator==(const StrategyWatchlistDetailRoute &) const = default;

private:
    QString m_strategyId;
};

// The page's first tab follows the tab rule ("tab" query, integer extra, then this).
class ChangeSummaryRoute : public TypedRoute<ChangeSummaryRoute> {
public:
    explicit ChangeSummaryRoute(int initialIndex = 0) : m_initialIndex(initialIndex) { }
    int initialIndex() const { return m_initialIndex; }
    static QString path() { return QStringLiteral("/change-summary"); }
    Route route() const;
    static ChangeSummaryRoute fromRoute(const Route &route);
    bool operator==(const ChangeSummaryRoute &) const = default;

private:
    int m_initialIndex;
};

class TopTradersRoute : public TypedRoute<TopTradersRoute> {
public:
    explicit TopTradersRoute(int initialIndex = 0) : m_initialIndex(initialIndex) { }
    int initialIndex() const { return m_initialIndex; }
    static QString path() { return QStringLiteral("/top-traders"); }
    Route route() const;
    static TopTradersRoute fromRoute(const Route &route);
    bool operator==(const TopTradersRoute &) const = default;

private:
    int m_initialIndex;
};

class SearchRoute : public TypedRoute<SearchRoute> {
public:
    explicit SearchRoute(bool fromHome = false) : m_fromHome(fromHome) { }
    bool fromHome() const { return m_fromHome; }
    static QString path() { return QStringLiteral("/search"); }
    Route route() const;
    static SearchRoute fromRoute(const Route &route);
    bool operator==(const SearchRoute &) const = default;

private:
    bool m_fromHome;
};

class TransactionHistoryRoute : public TypedRoute<TransactionHistoryRoute> {
public:
    explicit TransactionHistoryRoute(QString symbol) : m_symbol(std::move(symbol)) { }
    const QString &symbol() const { return m_symbol; }
    static QString path() { return QStringLiteral("/transactions/:symbol"); }
    Route route() const;
    static TransactionHistoryRoute fromRoute(const Route &route);
    bool operator==(const TransactionHistoryRoute &) const = default;

private:
    QString m_symbol;
};

// Without a note the page creates a new one.
class CreateEditNoteRoute : public TypedRoute<CreateEditNoteRoute> {
public:
    explicit CreateEditNoteRoute(QVariant note = {}) : m_note(std::move(note)) { }
    const QVariant &note() const { return m_note; }
    static QString path() { return QStringLiteral("/notes/edit"); }
    Route route() const;
    static CreateEditNoteRoute fromRoute(const Route &route);
    bool operator==(const CreateEditNoteRoute &) const = default;

private:
    QVariant m_note;
};

// Without an entry the page creates a new one.
class CreateEditTradingJournalRoute : public TypedRoute<CreateEditTradingJournalRoute> {
public:
    explicit CreateEditTradingJournalRoute(QVariant entry = {}) : m_entry(std::move(entry)) { }
    const QVariant &entry() const { return m_entry; }
    static QString path() { return QStringLiteral("/trading-journal/edit"); }
    Route route() const;
    static CreateEditTradingJournalRoute fromRoute(const Route &route);
    bool operator==(const CreateEditTradingJournalRoute &) const = default;

private:
    QVariant m_entry;
};

// The research detail pages, each with one document id in the path.
template <RoutePath P> class DocumentRoute : public TypedRoute<DocumentRoute<P>> {
public:
    explicit DocumentRoute(QString id) : m_id(std::move(id)) { }
    const QString &id() const { return m_id; }
    static QString path() { return QString::fromLatin1(P.value); }
    Route route() const { return Route::make(path(), {{QStringLiteral("id"), m_id}}); }
    static DocumentRoute fromRoute(const Route &route)
    {
        return DocumentRoute(route.value(QStringLiteral("id")).toString());
    }
    bool operator==(const DocumentRoute &) const = default;

private:
    QString m_id;
};

using WeeklySummaryDetailRoute = DocumentRoute<"/weekly-summary/:id">;
using NepseNewsDetailRoute = DocumentRoute<"/nepse-news/:id">;
using BreakoutAlertDetailRoute = DocumentRoute<"/breakout-alert/:id">;

} // namespace tessaron
