#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/portfolio_v2/segments.h"
#include "market/portfolio_state/classicportfolioproviders.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace tessaron {

// The segmented screen's choices: the segment, the filter and the layout.
// Kept for the life of the application (not on disk), so reopening the
// screen shows the segment last chosen.
class Pv2Choices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from Pv2SegmentsWatch")
public:
    using QObject::QObject;

    PortfolioSegment segment() const { return m_segment; }
    HoldingsFilter filter() const { return m_filter; }
    HoldingsLayout layout() const { return m_layout; }
    void setSegment(PortfolioSegment segment);
    void setFilter(HoldingsFilter filter);
    HoldingsLayout toggleLayout();

Q_SIGNALS:
    void changed();

private:
    PortfolioSegment m_segment = PortfolioSegment::Summary;
    HoldingsFilter m_filter = HoldingsFilter::All;
    HoldingsLayout m_layout = HoldingsLayout::List;
};

// The segments of the selected classic portfolio as QML shows them. Each
// segment's holdings are calculated once per transaction list and kept; a
// live tick only revalues the kept holdings.
class Pv2Segments : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from Pv2SegmentsWatch")
    Q_PROPERTY(int segment READ segmentIndex NOTIFY choicesChanged)
    Q_PROPERTY(int filter READ filterIndex NOTIFY choicesChanged)
    Q_PROPERTY(bool grid READ grid NOTIFY choicesChanged)
    Q_PROPERTY(QString segmentKey READ currentSegmentKey NOTIFY choicesChanged)
    Q_PROPERTY(QStringList segmentLabels READ segmentLabels CONSTANT)
    Q_PROPERTY(QStringList filterLabels READ filterLabels CONSTANT)
    // "loading", "error" or "data": the transactions' state.
    Q_PROPERTY(QString state READ state NOTIFY holdingsChanged)
    Q_PROPERTY(bool segmentEmpty READ segmentEmpty NOTIFY holdingsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY holdingsChanged)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY holdingsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY holdingsChanged)
    Q_PROPERTY(QVariantMap strip READ strip NOTIFY holdingsChanged)
    Q_PROPERTY(QVariantMap hero READ hero NOTIFY heroChanged)
public:
    Pv2Segments(Pv2Choices &choices, AllPortfolioTransactions &transactions, StockPriceFeed &stocks,
        PortfolioNotifier &holdings, PortfolioSummaryView &summary, QObject *parent = nullptr);

    int segmentIndex() const { return int(m_choices.segment()); }
    int filterIndex() const { return int(m_choices.filter()); }
    bool grid() const { return m_choices.layout() == HoldingsLayout::Grid; }
    QString currentSegmentKey() const { return segmentKey(m_choices.segment()); }
    QStringList segmentLabels() const;
    QStringList filterLabels() const;
    QString state() const;
    bool segmentEmpty() const;
    QString emptyText() const;
    QString noMatchText() const;
    QVariantList rows() const;
    QVariantMap strip() const;
    QVariantMap hero() const;

    // The segment's valued holdings, ordered; none while the transactions
    // load or failed.
    std::optional<QList<SegmentHolding>> holdingsFor(PortfolioSegment segment) const;
    std::optional<PortfolioSummary> summaryFor(PortfolioSegment segment) const;

    Q_INVOKABLE void setSegment(int index);
    Q_INVOKABLE void setFilter(int index);
    Q_INVOKABLE void toggleLayout();
    // Drops the cached holdings and reads the transactions again.
    Q_INVOKABLE QCoro::QmlTask refresh();
    // The hero amount while it runs from one value to the next.
    Q_INVOKABLE QString rupeesText(double value) const;

Q_SIGNALS:
    void choicesChanged();
    void holdingsChanged();
    void heroChanged();

private:
    void onTransactions();
    void onTick();

    Pv2Choices &m_choices;
    AllPortfolioTransactions &m_transactions;
    StockPriceFeed &m_stocks;
    PortfolioNotifier &m_holdings;
    PortfolioSummaryView &m_summary;
    std::optional<QList<StockModel>> m_stockList;
    LiveStocks m_index;
    // Per segment: calculated (no live fields), then valued.
    mutable std::array<std::optional<QList<SegmentHolding>>, 5> m_calculated;
    mutable std::array<std::optional<QList<SegmentHolding>>, 5> m_valued;
};

inline const auto pv2ChoicesProvider = construct<Pv2Choices>("pv2ChoicesProvider", ProviderLifetime::KeepAlive);
inline const auto pv2SegmentsProvider
    = construct<Pv2Segments>("pv2SegmentsProvider", ProviderLifetime::AutoDispose, pv2ChoicesProvider,
        allPortfolioTransactionsProvider, classicStockPricesProvider, portfolioProvider, portfolioSummaryProvider);

// QML: Pv2SegmentsWatch { id: segments } gives segments.value.
class Pv2SegmentsWatch : public ProviderWatchOf<Pv2Segments> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::Pv2Segments *value READ value NOTIFY valueChanged)
public:
    explicit Pv2SegmentsWatch(QObject *parent = nullptr) : ProviderWatchOf(pv2SegmentsProvider, parent) { }
};

} // namespace tessaron
