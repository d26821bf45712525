#pragma once

#include "core/di/providerwatch.h"
#include "market/repositories/stockdetailservice.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// QML: StockDocumentWatch { symbol: "NABIL" }; value is the symbol's detail
// document, kept for the run (its refresh() fetches it anew).
class StockDocumentWatch : public SymbolWatchOf<StockDetailDocument> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *value READ valueObject NOTIFY valueChanged)
public:
    explicit StockDocumentWatch(QObject *parent = nullptr) : SymbolWatchOf(stockDetailDocumentProvider, parent) { }
    QObject *valueObject() const { return value(); }
};

} // namespace tessaron
