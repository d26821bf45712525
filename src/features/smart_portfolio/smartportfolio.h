/*
 * Declares the object behind the smart portfolio page, the interface through which it writes lots,
 * and the providers that build both. QML gets the page object from the watch, reads its properties
 * and calls its invokable methods. The properties are read-only, so a choice changes only through
 * a method, whose signal makes QML read the dependent properties again. The object owns none of
 * its sources; the provider wires them in.
 */
#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/smart_portfolio/smartfigures.h"
#include "market/portfolio_state/classicportfolioproviders.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class Clock;

// Where a quick lot is written: the classic transactions of its symbol.
class SmartLotWriter {
public:
    virtual ~SmartLotWriter() = default;
    // Failure is reported by throwing: addLot turns a PortfolioException or std::exception into a
    // message, and a normal return counts as success. The lot comes by value, so it stays valid
    // while the coroutine is suspended.
    virtual QCoro::Task<> add(StockTransaction transaction) = 0;
};

// The smart portfolio's tabs as QML shows them, over the classic holdings,
// summary, transactions and sectors: every figure worded from its exact
// value, every choice of a tab kept for the life of the page.
class SmartPortfolio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SmartPortfolioWatch")
    Q_PROPERTY(QVariantMap header READ header NOTIFY summaryChanged)
    // "loading", "error" or "data".
    Q_PROPERTY(QString holdingsState READ holdingsState NOTIFY holdingsChanged)
    Q_PROPERTY(int holdingsFilter READ holdingsFilterIndex NOTIFY holdingsChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY holdingsChanged)
    Q_PROPERTY(bool ascending READ ascending NOTIFY holdingsChanged)
    Q_PROPERTY(QVariantList holdingRows READ holdingRows NOTIFY holdingsChanged)
    Q_PROPERTY(QString holdingsEmptyText READ holdingsEmptyText NOTIFY holdingsChanged)
    Q_PROPERTY(QStringList periods READ periods CONSTANT)
    Q_PROPERTY(QString period READ period NOTIFY performanceChanged)
    Q_PROPERTY(QVariantMap performance READ performance NOTIFY performanceChanged)
    Q_PROPERTY(QVariantMap periodSummary READ periodSummary NOTIFY performanceChanged)
    Q_PROPERTY(int transactionFilter READ transactionFilter NOTIFY transactionsChanged)
    Q_PROPERTY(QString transactionsState READ transactionsState NOTIFY transactionsChanged)
    Q_PROPERTY(QVariantList transactionRows READ transactionRows NOTIFY transactionsChanged)
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY reportsChanged)
    Q_PROPERTY(QVariantMap analytics READ analytics NOTIFY reportsChanged)
public:
    // The arguments are kept as references, so each must outlive this object. None may be swapped
    // later, because the signal connections are made once in the constructor.
    SmartPortfolio(PortfolioNotifier &holdings, PortfolioSummaryView &summary, AllPortfolioTransactions &transactions,
        SectorAllocationView &sectors, Clock &clock, SmartLotWriter &writer, QObject *parent = nullptr);

    QVariantMap header() const;
    QString holdingsState() const;
    // The index is the enumerator's position, 0 all, 1 gainers, 2 losers, so reordering the enum
    // would change what QML's numbers mean.
    int holdingsFilterIndex() const { return int(m_filter); }
    int sortColumn() const { return m_sortColumn; }
    bool ascending() const { return m_ascending; }
    QVariantList holdingRows() const;
    QString holdingsEmptyText() const { return SmartFigures::emptyHoldingsText(m_filter); }
    QStringList periods() const { return SmartFigures::periods(); }
    const QString &period() const { return m_period; }
    QVariantMap performance() const;
    QVariantMap periodSummary() const;
    int transactionFilter() const { return m_txFilter; }
    QString transactionsState() const;
    QVariantList transactionRows() const;
    QVariantList sectors() const;
    QVariantMap analytics() const;

    // A number out of range is ignored without a signal, here and in sortBy and
    // setTransactionFilter.
    Q_INVOKABLE void setHoldingsFilter(int filter);
    Q_INVOKABLE void sortBy(int column);
    Q_INVOKABLE void setPeriod(const QString &period);
    // 0 all, 1 buy, 2 sell, 3 dividend, 4 bonus.
    Q_INVOKABLE void setTransactionFilter(int filter);
    // Reloads the holdings and the transactions, not the portfolio list.
    Q_INVOKABLE QCoro::QmlTask refresh();
    // These three keep no state; they are members so that QML can reach the plain functions
    // through the page object.
    Q_INVOKABLE QString filterInput(const QString &text) const { return QuickAddLot::filterInput(text); }
    Q_INVOKABLE QString validate(const QString &text) const { return QuickAddLot::validate(text); }
    Q_INVOKABLE QString axisLabel(double value) const { return SmartFigures::axisLabel(value); }
    // Settles with {ok, message}: the confirmation, or "Failed to add lot: ..."
    Q_INVOKABLE QCoro::QmlTask addLot(
        const QString &portfolioId, const QString &symbol, const QString &quantity, const QString &price);

Q_SIGNALS:
    // A signal stands for a group of properties, not a single one. A new property has to name the
    // signal that is emitted for every source and choice it reads, or QML keeps showing its old
    // value.
    void summaryChanged();
    void holdingsChanged();
    void performanceChanged();
    void transactionsChanged();
    void reportsChanged();

private:
    PortfolioNotifier &m_holdings;
    PortfolioSummaryView &m_summary;
    AllPortfolioTransactions &m_transactions;
    SectorAllocationView &m_sectors;
    Clock &m_clock;
    SmartLotWriter &m_writer;
    SmartFigures::HoldingsFilter m_filter = SmartFigures::HoldingsFilter::All;
    // -1 means unsorted and leaves the holdings in their own order; the direction has no effect
    // until a column is tapped. Since sortBy refuses negative columns, a page that has been sorted
    // does not return to this state.
    int m_sortColumn = -1;
    bool m_ascending = true;
    QString m_period = QStringLiteral("All");
    // Kept within 0 to 4 by its setter, which transactionRows relies on when it indexes its table
    // of types.
    int m_txFilter = 0;
};

// The application's lots go through the classic transactions of the symbol.
class ContainerLotWriter final : public SmartLotWriter {
public:
    explicit ContainerLotWriter(ProviderContainer &container) : m_container(container) { }
    QCoro::Task<> add(StockTransaction transaction) override;

private:
    // Not owned. The container is asked for the notifier at each write, because the symbol is
    // known only then.
    ProviderContainer &m_container;
};

// Tests override this one to keep the lots.
inline const Provider<SmartLotWriter> smartLotWriterProvider {"smartLotWriterProvider",
    [](Ref &ref) -> std::shared_ptr<SmartLotWriter> { return std::make_shared<ContainerLotWriter>(ref.container()); },
    ProviderLifetime::KeepAlive};

// The providers are listed in the order of the constructor's parameters and must stay so. Being
// disposed with its last user, the page object loses its filters, sort and period, and the next
// one starts from the defaults. The writer is kept alive instead, so a write under way does not
// lose it when the page closes.
inline const auto smartPortfolioProvider = construct<SmartPortfolio>("smartPortfolioProvider",
    ProviderLifetime::AutoDispose, portfolioProvider, portfolioSummaryProvider, allPortfolioTransactionsProvider,
    sectorAllocationProvider, clockProvider, smartLotWriterProvider);

// QML: SmartPortfolioWatch { id: smart } gives smart.value.
class SmartPortfolioWatch : public ProviderWatchOf<SmartPortfolio> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SmartPortfolio *value READ value NOTIFY valueChanged)
public:
    explicit SmartPortfolioWatch(QObject *parent = nullptr) : ProviderWatchOf(smartPortfolioProvider, parent) { }
};

} // namespace tessaron
