#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stockproviders.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class StockNotifier;

// The live stock list by upper-case symbol, built once per change of the
// list and read by every live column of a smart-money view; a later stock
// with the same symbol replaces an earlier one, and no data is no stocks.
//   SmStocksWatch { id: live }   ...   live.value.ltp(row.symbol) -> 812.5 or null
class SmStocksBySymbol : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SmStocksWatch")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    explicit SmStocksBySymbol(StockNotifier &stocks, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    const StockModel *find(const QString &symbol) const;
    // A StockModel, or null when the list has no such stock.
    Q_INVOKABLE QVariant stock(const QString &symbol) const;
    Q_INVOKABLE QVariant ltp(const QString &symbol) const;
    Q_INVOKABLE QVariant changePercent(const QString &symbol) const;

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    StockNotifier &m_stocks;
    QHash<QString, StockModel> m_bySymbol;
    int m_revision = 0;
};

inline const auto smStocksBySymbolProvider
    = construct<SmStocksBySymbol>("smStocksBySymbolProvider", ProviderLifetime::AutoDispose, stockProvider);

TESSARON_PROVIDER_WATCH(SmStocksWatch, SmStocksBySymbol, smStocksBySymbolProvider);

} // namespace tessaron
