#pragma once

#include "features/home/deskstocklists.h"
#include "market/models/marketindexmodel.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class MarketIndexListStream;

namespace desksectors {

// The sectors to switch to: sub-indices of type "sector" with an id above
// 0, by their desktop names.
QList<MarketIndexModel> sectorsOf(const QList<MarketIndexModel> &indices);
// The sector's stocks whose symbol or company name holds the query
// (trimmed, any case); all of them for an empty query.
QList<StockModel> searched(const QList<StockModel> &stocks, const QString &query);
// Up, flat and down by the change's sign itself, however small.
QList<int> breadth(const QList<StockModel> &stocks);

} // namespace desksectors

// One sector's stocks, searched, with the sector's index and breadth and the
// list of sectors to switch to in place.
class DeskSectorStocksModel : public DeskStockListSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(int subIndexId READ subIndexId WRITE setSubIndexId NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // The sector's index: hasIndex, then its value and percent change.
    Q_PROPERTY(bool hasIndex READ hasIndex NOTIFY changed)
    Q_PROPERTY(double indexValue READ indexValue NOTIFY changed)
    Q_PROPERTY(double indexChange READ indexChange NOTIFY changed)
    // Up, flat, down of the whole sector (not the search).
    Q_PROPERTY(QList<int> breadth READ breadth NOTIFY changed)
    // [{id, name, label, perChange}] in name order.
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY changed)
    // The alphabetically first shown symbol.
    Q_PROPERTY(QString firstSymbol READ firstSymbol NOTIFY changed)
public:
    explicit DeskSectorStocksModel(QObject *parent = nullptr);
    ~DeskSectorStocksModel() override;

    const QString &name() const { return m_name; }
    void setName(const QString &name);
    int subIndexId() const { return m_id; }
    void setSubIndexId(int id);
    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    bool hasIndex() const { return m_index.has_value(); }
    double indexValue() const { return m_index ? m_index->currentValue : 0; }
    double indexChange() const { return m_index ? m_index->perChange : 0; }
    const QList<int> &breadth() const { return m_breadth; }
    const QVariantList &sectors() const { return m_sectors; }
    const QString &firstSymbol() const { return m_first; }

    // Switches in place; the search stays.
    Q_INVOKABLE void chooseSector(int id, const QString &name);

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;
    QList<std::pair<DeskMarketColumn, int>> columnPairs() const override;
    Sort startSort() const override { return {int(DeskMarketColumn::symbol), true}; }

private:
    ProviderSubscription<MarketIndexListStream> m_sectorStream;
    QString m_name;
    int m_id = 0;
    QString m_query;
    bool m_loading = false;
    bool m_failed = false;
    std::optional<MarketIndexModel> m_index;
    QList<int> m_breadth {0, 0, 0};
    QVariantList m_sectors;
    QString m_first;
};

} // namespace tessaron
