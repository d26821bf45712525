#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/portfolio_v3/deskpv3sort.h"
#include "market/portfolio/portfoliov3providers.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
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
struct PortfolioAnalysis;
struct RiskAnalysis;
struct StockTransaction;

// One row of the holdings table; `cells` holds {text, tone, sub, subTone} by
// column key (all but the stock's).
struct DeskPv3Row {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool open MEMBER open)
    Q_PROPERTY(bool missingPrice MEMBER missingPrice)
    Q_PROPERTY(QVariantMap cells MEMBER cells)
public:
    QString symbol;
    QString name;
    bool open = false;
    bool missingPrice = false;
    QVariantMap cells;
    bool operator==(const DeskPv3Row &) const = default;
};

// One line of a holding's figures in the inspector.
struct DeskPv3Figure {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(QString hint MEMBER hint)
public:
    QString label;
    QString value;
    QString tone;
    QString hint;
    bool operator==(const DeskPv3Figure &) const = default;
};

// A holding as the inspector shows it; `found` false when the portfolio has
// no holding of the symbol.
struct DeskPv3Detail {
    bool found = false;
    QString name;
    bool open = false;
    bool hasPrice = false;
    bool lastClose = false;
    bool missingPrice = false;
    QString priceText;
    QString changeText;
    QString changePercentText;
    QString changeTone;
    QList<DeskPv3Figure> figures;
};

// One of the key figures; a missing sub, tone or hint is empty.
struct DeskPv3Kpi {
    QString label;
    QString value;
    QString sub;
    QString tone;
    QString subTone;
    QString hint;
    bool operator==(const DeskPv3Kpi &) const = default;
};

// One line of the sectors legend: the priced open holdings' money in a
// sector (or the sum of the sectors past the seventh); `colour` is its place
// in the panel's palette.
struct DeskPv3Sector {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(QString shareText MEMBER shareText)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(int colour MEMBER colour)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
public:
    QString name;
    double value = 0;
    QString shareText;
    double share = 0;
    int colour = 0;
    QString tooltip;
    bool operator==(const DeskPv3Sector &) const = default;
};

// The holdings table of a search: its rows in the current sort, the
// footer's cells by column key (as a row's) and {count, showFooter, title}.
struct DeskPv3Table {
    QList<DeskPv3Row> rows;
    QVariantMap footer;
    QVariantMap summary;
};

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
    // Counts the changes of the transactions alone (not the price ticks).
    Q_PROPERTY(int transactionsRevision READ transactionsRevision NOTIFY transactionsChanged)
    Q_PROPERTY(bool sold READ sold NOTIFY viewChanged)
    // The active portfolio's transactions are loading and none are at hand yet.
    Q_PROPERTY(bool awaitingTransactions READ awaitingTransactions NOTIFY viewChanged)
    Q_PROPERTY(QString sortKey READ sortKey NOTIFY viewChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY viewChanged)
    Q_PROPERTY(QString sortTooltip READ sortTooltip NOTIFY viewChanged)
    Q_PROPERTY(QVariantList sortOptions READ sortOptions NOTIFY optionsChanged)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions NOTIFY optionsChanged)
    Q_PROPERTY(QString firstHolding READ firstHolding NOTIFY changed)
    // The key figures: the current value beside the cells (DeskPv3KpiCell
    // reads them), told only when one of them differs.
    Q_PROPERTY(int kpiCount READ kpiCount NOTIFY kpisChanged)
    Q_PROPERTY(bool nonePriced READ nonePriced NOTIFY kpisChanged)
    Q_PROPERTY(QString currentValue READ currentValue NOTIFY kpisChanged)
    Q_PROPERTY(QString afterCosts READ afterCosts NOTIFY kpisChanged)
    // Told apart from the figures: they seldom change.
    Q_PROPERTY(bool hasMissingPrice READ hasMissingPrice NOTIFY pricingChanged)
    Q_PROPERTY(QString unpricedText READ unpricedText NOTIFY pricingChanged)
    // The active portfolio's line in the side pane.
    Q_PROPERTY(int openCount READ openCount NOTIFY pricingChanged)
    Q_PROPERTY(double marketValue READ marketValue NOTIFY kpisChanged)
    Q_PROPERTY(QString returnPercentText READ returnPercentText NOTIFY kpisChanged)
    Q_PROPERTY(int unrealisedSign READ unrealisedSign NOTIFY kpisChanged)
    // The sectors panel: its legend lines (updated in place), the donut's
    // shares and palette places in the legend's order, the total and caption.
    Q_PROPERTY(tessaron::GadgetListModel *sectorRows READ sectorRows CONSTANT)
    Q_PROPERTY(QList<double> sectorShares READ sectorShares NOTIFY sectorsChanged)
    Q_PROPERTY(QList<int> sectorColours READ sectorColours NOTIFY sectorsChanged)
    Q_PROPERTY(QString sectorTotalText READ sectorTotalText NOTIFY sectorsChanged)
    Q_PROPERTY(QString sectorCaption READ sectorCaption NOTIFY sectorsChanged)
    Q_PROPERTY(QVariantMap dividends READ dividends NOTIFY dividendsChanged)
    Q_PROPERTY(QVariantMap analysis READ analysis NOTIFY analysisChanged)
public:
    DeskPv3Book(ActiveTransactionsNotifier &transactions, PortfolioV3Holdings &holdings, HoldingViewNotifier &view,
        PortfolioV3Dividends &dividends, PortfolioV3Repository &repository, Clock &clock, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    int transactionsRevision() const { return m_transactionsRevision; }
    bool sold() const;
    bool awaitingTransactions() const;
    DeskPv3Sort currentSort() const;
    QString sortKey() const;
    bool sortAscending() const;
    QString sortTooltip() const;
    const QVariantList &sortOptions() const { return m_sortOptions; }
    const QVariantList &filterOptions() const { return m_filterOptions; }
    QString firstHolding() const;
    int kpiCount() const { return int(m_kpis.cells.size()); }
    // The cell at the place; an empty one past the end.
    DeskPv3Kpi kpi(int index) const { return m_kpis.cells.value(index); }
    bool nonePriced() const { return m_kpis.nonePriced; }
    const QString &currentValue() const { return m_kpis.currentValue; }
    const QString &afterCosts() const { return m_kpis.afterCosts; }
    bool hasMissingPrice() const { return m_kpis.hasMissingPrice; }
    const QString &unpricedText() const { return m_kpis.unpricedText; }
    int openCount() const { return m_kpis.openCount; }
    double marketValue() const { return m_kpis.marketValue; }
    const QString &returnPercentText() const { return m_kpis.returnPercentText; }
    int unrealisedSign() const { return m_kpis.unrealisedSign; }
    GadgetListModel *sectorRows() { return &m_sectorRows; }
    const QList<DeskPv3Sector> &sectors() const { return m_sectors.rows; }
    QList<double> sectorShares() const;
    QList<int> sectorColours() const;
    const QString &sectorTotalText() const { return m_sectors.totalText; }
    const QString &sectorCaption() const { return m_sectors.caption; }
    const QVariantMap &dividends() const { return m_dividendsShown; }
    // Worked out when read after ticks that nothing listening to it saw.
    const QVariantMap &analysis() const;
    // The largest open position's symbol and share of the total value ("NABIL 75%"); empty without one.
    static QString biggestPosition(const QList<Holding> &open, Decimal totalValue);
    // The analysis view's rows and figures, as it shows them.
    static QVariantMap analysisOf(
        const PortfolioAnalysis &analysis, const RiskAnalysis &risk, bool riskLoading, const QString &biggest);

    // The desktop's choice; the phone's sort follows for the keys it knows.
    Q_INVOKABLE void setSort(const QString &key, bool ascending);
    // A heading's click.
    Q_INVOKABLE void clickSort(const QString &key);
    Q_INVOKABLE void setFilter(int filter);
    // The visible holdings matching the query (symbol or name).
    DeskPv3Table table(const QString &query) const;
    // The columns of the mode that fit the width.
    QVariantList columns(double panelWidth, bool sold) const;
    // The inspector's figures of one holding.
    DeskPv3Detail holdingDetail(const QString &symbol) const;
    // Whether the portfolio has a holding of the symbol (open or sold), as
    // holdingDetail() finds it, without making its figures.
    Q_INVOKABLE bool holds(const QString &symbol) const;
    // Deletes every transaction of the symbol in one write (batches of the
    // store's size when longer): a failure leaves the holding as it was.
    // Settles with {ok}.
    Q_INVOKABLE QCoro::QmlTask removeHolding(const QString &symbol);

    // The page's scroll position by portfolio and view, kept in memory for
    // the run of the application.
    Q_INVOKABLE void keepScroll(const QString &key, double y) { m_scroll.insert(key, y); }
    Q_INVOKABLE double scrollOf(const QString &key) const { return m_scroll.value(key, 0); }

    // Until Nepal midnight that starts the book-closure day; undated counts as past.
    static bool isUpcoming(const DividendEstimate &estimate, const QDateTime &now);

Q_SIGNALS:
    // Any change of the holdings, the sort or the filter (`revision` counts them).
    void changed();
    // Each only when its figures differ: a tick leaves most of them alone.
    // viewChanged: the sort, the sold mode or the wait for transactions.
    void viewChanged();
    void optionsChanged();
    void transactionsChanged();
    void kpisChanged();
    void pricingChanged();
    void sectorsChanged();
    void dividendsChanged();
    void analysisChanged();

private:
    void bump();
    // Computes the figures afresh and tells what differs, then `changed`.
    void publish();
    QVariantList computeSortOptions() const;
    QVariantList computeFilterOptions() const;
    struct Kpis {
        QList<DeskPv3Kpi> cells;
        bool nonePriced = false;
        QString currentValue;
        QString afterCosts;
        bool hasMissingPrice = false;
        QString unpricedText;
        int openCount = 0;
        double marketValue = 0;
        QString returnPercentText;
        int unrealisedSign = 0;
        bool operator==(const Kpis &) const = default;
    };
    Kpis computeKpis() const;
    struct Sectors {
        QList<DeskPv3Sector> rows;
        QString totalText;
        QString caption;
        bool operator==(const Sectors &) const = default;
    };
    Sectors computeSectors() const;
    QVariantMap computeDividends() const;
    QVariantMap computeAnalysis() const;

    ActiveTransactionsNotifier &m_transactions;
    PortfolioV3Holdings &m_holdings;
    HoldingViewNotifier &m_view;
    PortfolioV3Dividends &m_dividends;
    PortfolioV3Repository &m_repository;
    Clock &m_clock;
    std::optional<DeskPv3Sort> m_deskSort;
    QHash<QString, double> m_scroll;
    QVariantList m_sortOptions;
    QVariantList m_filterOptions;
    Kpis m_kpis;
    Sectors m_sectors;
    GadgetList<DeskPv3Sector> m_sectorRows {&DeskPv3Sector::name};
    QVariantMap m_dividendsShown;
    mutable QVariantMap m_analysis;
    mutable bool m_analysisStale = false;
    struct View {
        DeskPv3Sort sort;
        bool sold = false;
        bool awaiting = false;
        bool operator==(const View &) const = default;
    };
    std::optional<View> m_shownView;
    int m_revision = 0;
    int m_transactionsRevision = 0;
    bool m_transactionsMoved = false;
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
