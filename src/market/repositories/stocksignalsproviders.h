#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "market/repositories/resultnotifier.h"
#include "market/repositories/stocksignalsrepository.h"

#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The signal document of one security.
class StockSignalsNotifier : public ResultNotifier<StockSignals> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::StockSignals document READ document NOTIFY stateChanged)
public:
    StockSignalsNotifier(QString symbol, StockSignalsRepository &repository);
    ~StockSignalsNotifier() override;

    const QString &symbol() const { return m_symbol; }
    StockSignals document() const { return value().value_or(StockSignals()); }
    bool isEmpty() const override { return !value(); }

protected:
    QCoro::Task<StockSignals> fetch() override { return m_repository.fetch(m_symbol); }
    void show(const StockSignals &) override { }

private:
    QString m_symbol;
    StockSignalsRepository &m_repository;
};

// The signal document repository, rebuilt whenever the REST client is.
inline const auto stockSignalsRepositoryProvider = construct<StockSignalsRepository>(
    "stockSignalsRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

// One signal document per symbol, fetched once while watched and shared by
// every watcher; fetched anew after the last watcher left or on invalidate.
inline const auto stockSignalsProvider = constructFamily<StockSignalsNotifier, QString>(
    "stockSignalsProvider", ProviderLifetime::AutoDispose, stockSignalsRepositoryProvider);

} // namespace tessaron
