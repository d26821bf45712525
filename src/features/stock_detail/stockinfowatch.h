#pragma once

#include "core/di/providerwatch.h"
#include "market/repositories/stockdetailservice.h"

namespace tessaron {

// QML: StockInfoDocumentWatch { symbol: "NABIL" }; value is the symbol's detail document.
class StockInfoDocumentWatch : public SymbolWatchOf<StockDetailDocument> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *value READ valueObject NOTIFY valueChanged)
public:
    explicit StockInfoDocumentWatch(QObject *parent = nullptr) : SymbolWatchOf(stockDetailDocumentProvider, parent) { }
    QObject *valueObject() const { return value(); }
};

} // namespace tessaron
