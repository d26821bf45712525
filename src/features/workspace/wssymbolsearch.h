#pragma once

#include "core/di/providerwatch.h"
#include "market/models/marketindexmodel.h"
#include "market/models/stockmodel.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class CandleChartNotifier;
class Clock;
class MarketIndexListStream;
class StockNotifier;

// Stocks for a query: symbols starting with it first (shortest, then
// alphabetical), then symbols, company or security names holding it, in
// list order; at most `limit`.
QList<StockModel> wsMatchStocks(const QList<StockModel> &stocks, const QString &query, int limit);

// The symbol picker's entries, {header} or {item: {symbol, name, change,
// isIndex}}: with no query the indices, then the sectors; with one the
// matching stocks, then at most 8 matching indices.
QVariantList wsSymbolEntries(const QString &query, const QList<MarketIndexModel> &indices,
    const QList<MarketIndexModel> &sectors, const QList<StockModel> &stocks);

// An index's pane title: "NEPSE", a sector's long name, else its name.
QString wsIndexName(const MarketIndexModel &index);

// The index a pane's symbol names: "NEPSE" (or "NEPSE Index") is the market
// index however the feed keys it, any other symbol matches an entry's key,
// case and blanks aside. Points into `indices`; none when no entry matches.
const MarketIndexModel *wsFindIndex(const QString &symbol, const QList<MarketIndexModel> &indices);

// The lists the symbol picker searches, as they stand.
class WsSymbolSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from WsSymbolSourceWatch")
public:
    WsSymbolSource(StockNotifier &stocks, MarketIndexListStream &indices, MarketIndexListStream &sectors, Clock &clock,
        QObject *parent = nullptr);

    Q_INVOKABLE QVariantList entries(const QString &query) const;
    // A chart pane's header for its symbol: {title, tooltip, isIndex, settled,
    // price, change, previousClose}; a figure it lacks is undefined, and
    // `settled` says the lists it is read from are in.
    Q_INVOKABLE QVariantMap describe(const QString &symbol) const;
    // The symbol's live price into its chart while the market is open.
    Q_INVOKABLE void tick(tessaron::CandleChartNotifier *chart, const QString &symbol, bool marketOpen) const;

Q_SIGNALS:
    void changed();

private:
    QList<MarketIndexModel> listOf(const MarketIndexListStream &stream) const;

    StockNotifier &m_stocks;
    MarketIndexListStream &m_indices;
    MarketIndexListStream &m_sectors;
    Clock &m_clock;
};

class WsSymbolSourceWatch : public ProviderWatchOf<WsSymbolSource> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::WsSymbolSource *value READ value NOTIFY valueChanged)
public:
    explicit WsSymbolSourceWatch(QObject *parent = nullptr);
};

} // namespace tessaron
