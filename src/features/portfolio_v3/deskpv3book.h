#pragma once

#include "core/di/providerwatch.h"
#include "features/portfolio_v3/deskpv3sort.h"
#include "market/portfolio/portfoliov3providers.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class ActiveTransactionsNotifier;
class Clock;
class HoldingViewNotifier;
class PortfolioV3Dividends;
class PortfolioV3Holdings;
class PortfolioV3Repository;
struct DividendEstimate;
struct Holding;
struct StockTransaction;

// The desktop portfolio page's figures and commands over the portfolio
// engine: the holdings table in the desktop sort (kept for the run of the
// application, in step with the phone screens' sort), the key figures, a
// holding's inspector figures, the dividends table and the one-call removal
// of a holding.
class DeskPv3Book : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DeskPv3BookWatch")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool sold READ sold NOTIFY changed)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    Q_PROPERTY(QString sortTooltip READ sortTooltip NOTIFY changed)
    Q_PROPERTY(QVariantList sortOptions READ sortOptions NOTIFY changed)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions NOTIFY changed)
    Q_PROPERTY(QString firstHolding READ firstHolding NOTIFY changed)
    Q_PROPERTY(QVariantMap kpis READ kpis NOTIFY changed)
    Q_PROPERTY(QVariantMap sectors READ sectors NOTIFY changed)
    Q_PROPERTY(QVariantMap dividends READ dividends NOTIFY changed)
    Q_PROPERTY(QVariantMap analysis READ analysis NOTIFY changed)
public:
    DeskPv3Book(ActiveTransactionsNotifier &transactions, PortfolioV3Holdings &holdings, HoldingViewNotifier &view,
        PortfolioV3Dividends &dividends, PortfolioV3Repository &repository, Clock &clock, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    bool sold() const;
    DeskPv3Sort currentSort() const;
    QString sortKey() const;
    bool sortAscending() const;
    QString sortTooltip() const;
    QVariantList sortOptions() const;
    QVariantList filterOptions() const;
    QString firstHolding() const;
    QVariantMap kpis() const;
    QVariantMap sectors() const;
    QVariantMap dividends() const;
    QVariantMap analysis() const;
    // The largest open position's symbol and share of the total value ("NABIL 75%"); empty without one.
    static QString biggestPosition(const QList<Holding> &open, Decimal totalValue);

    // The desktop's choice; the phone's sort follows for the keys it knows.
    Q_INVOKABLE void setSort(const QString &key, bool ascending);
    // A heading's click.
    Q_INVOKABLE void clickSort(const QString &key);
    Q_INVOKABLE void setFilter(int filter);
    // {rows, footer, count, showFooter} of the visible holdings matching the
    // query (symbol or name); `revision` only makes a binding follow changes.
    Q_INVOKABLE QVariantMap table(const QString &query, int revision = 0) const;
    Q_INVOKABLE QVariantList columns(double panelWidth) const;
    // {found, open, figures [{label, value, hint, sign}], ...} of one holding.
    Q_INVOKABLE QVariantMap detail(const QString &symbol, int revision = 0) const;
    // Deletes every transaction of the symbol in one write (batches of the
    // store's size when longer): a failure leaves the holding as it was.
    // Settles with {ok}.
    Q_INVOKABLE QCoro::QmlTask removeHolding(const QString &symbol);

    // Whether a dividend transaction of the estimate's symbol and fiscal year exists.
    static bool isRecorded(const DividendEstimate &estimate, const QList<StockTransaction> &transactions);
    // Until Nepal midnight that starts the book-closure day; undated counts as past.
    static bool isUpcoming(const DividendEstimate &estimate, const QDateTime &now);

Q_SIGNALS:
    void changed();

private:
    void bump();

    ActiveTransactionsNotifier &m_transactions;
    PortfolioV3Holdings &m_holdings;
    HoldingViewNotifier &m_view;
    PortfolioV3Dividends &m_dividends;
    PortfolioV3Repository &m_repository;
    Clock &m_clock;
    std::optional<DeskPv3Sort> m_deskSort;
    int m_revision = 0;
    bool m_scheduled = false;
};

inline const auto deskPv3BookProvider = construct<DeskPv3Book>("deskPv3BookProvider", ProviderLifetime::KeepAlive,
    activeTransactionsProvider, portfolioV3HoldingsProvider, holdingViewProvider, portfolioV3DividendsProvider,
    portfolioV3RepositoryProvider, clockProvider);

// QML: DeskPv3BookWatch { id: book } gives book.value.
class DeskPv3BookWatch : public ProviderWatchOf<DeskPv3Book> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3Book *value READ value NOTIFY valueChanged)
public:
    explicit DeskPv3BookWatch(QObject *parent = nullptr) : ProviderWatchOf(deskPv3BookProvider, parent) { }
};

} // namespace tessaron
