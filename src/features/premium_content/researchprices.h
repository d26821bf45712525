#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <QtQml/qqmlregistration.h>
#include <utility>

namespace tessaron {

class StockNotifier;

// The live last traded price of each listed symbol, as the level cards
// measure against: the stock list's latest price for the exact symbol (a
// later row of the same symbol wins), 0 when the list lacks it. `revision`
// changes with every new list, so a binding that reads it re-measures.
class ResearchPrices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ResearchPricesWatch")
    Q_PROPERTY(int revision READ revision NOTIFY pricesChanged)
public:
    explicit ResearchPrices(StockNotifier &stocks, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    Q_INVOKABLE double ltpOf(const QString &symbol) const { return m_prices.value(symbol, 0); }
    // The trade lab's quote of a pick: {ltp, changePercent} of the symbol in
    // any letter case, or null when the list lacks it.
    Q_INVOKABLE QVariant quoteOf(const QString &symbol) const;

Q_SIGNALS:
    void pricesChanged();

private:
    void take();

    StockNotifier &m_stocks;
    QHash<QString, double> m_prices;
    // By upper-cased symbol: {ltp, changePercent}.
    QHash<QString, std::pair<double, double>> m_quotes;
    int m_revision = 0;
};

extern const Provider<ResearchPrices> researchPricesProvider;

class ResearchPricesWatch : public ProviderWatchOf<ResearchPrices> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ResearchPrices *value READ value NOTIFY valueChanged)
public:
    explicit ResearchPricesWatch(QObject *parent = nullptr);
};

} // namespace tessaron
