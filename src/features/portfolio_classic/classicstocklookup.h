#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "market/notifiers/stockproviders.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class StockNotifier;

// The stock a tapped holding opens the add sheet with: the listed stock when
// the stock list has loaded and lists it, else one made from the holding.
class ClassicStockLookup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ClassicStockLookupWatch")
public:
    explicit ClassicStockLookup(StockNotifier &stocks, QObject *parent = nullptr);

    // {symbol, securityName, ltp, sectorName, listed}; ltp is the listed
    // price, else the holding's price text.
    Q_INVOKABLE QVariantMap stockFor(const QString &symbol, const QString &name, const QString &priceText) const;

private:
    StockNotifier &m_stocks;
};

inline const auto classicStockLookupProvider
    = construct<ClassicStockLookup>("classicStockLookupProvider", ProviderLifetime::AutoDispose, stockProvider);

class ClassicStockLookupWatch : public ProviderWatchOf<ClassicStockLookup> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ClassicStockLookup *value READ value NOTIFY valueChanged)
public:
    explicit ClassicStockLookupWatch(QObject *parent = nullptr)
        : ProviderWatchOf(classicStockLookupProvider, parent) { }
};

} // namespace tessaron
