#pragma once

#include "market/models/stockmodel.h"
#include "market/notifiers/livenepsesort.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tessaron {

// The lists that screens derive from the stock list.
class StockLists {
public:
    StockLists() = delete;

    // changePercent above 0, highest first, ties by symbol (rankedStocks).
    static QList<StockModel> topGainers(const QList<StockModel> &stocks);
    // changePercent below 0, largest fall first, ties by symbol.
    static QList<StockModel> topLosers(const QList<StockModel> &stocks);
    // The same two lists as places in `stocks`.
    static QList<qsizetype> topGainerPlaces(const QList<StockModel> &stocks);
    static QList<qsizetype> topLoserPlaces(const QList<StockModel> &stocks);
    // The stocks whose sectorName equals the sector exactly; all for "All".
    static QList<StockModel> inSector(const QList<StockModel> &stocks, const QString &sector);
    // Sorted by the column (symbol ascending among equals), then reversed
    // for descending; by symbol for `none`.
    static QList<StockModel> sortedForLiveTable(QList<StockModel> stocks, const LiveNepseSortState &sort);
    static QSet<QString> listedSymbols(const QList<StockModel> &stocks);
    // Upper-cased symbol -> sector name, for stocks with a sector.
    static QHash<QString, QString> symbolSectors(const QList<StockModel> &stocks);
    // "All", then the distinct non-empty sector names by character code.
    static QStringList availableSectors(const QList<StockModel> &stocks);

    // A total order of doubles: -0.0 before 0.0, not-a-number after all.
    static int compareNumbers(double a, double b);
};

} // namespace tessaron
