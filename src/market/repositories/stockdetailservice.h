#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "market/models/stockdetail.h"
#include "market/repositories/resultnotifier.h"

#include <QString>

#include <memory>
#include <optional>

namespace tessaron {

class RestClient;

// Reads the stock detail document of a symbol: none for a symbol without one
// (404) or an unexpected reply (logged); failures the client raises pass on.
class StockDetailService {
public:
    explicit StockDetailService(std::shared_ptr<RestClient> client);
    virtual ~StockDetailService();

    // None for a 404 or a text that names no stock; a failed call or any
    // other unusable reply throws. Virtual so that tests hold the replies.
    virtual QCoro::Task<std::optional<StockDetail>> getDetail(QString symbol);

protected:
    StockDetailService() = default;

private:
    std::shared_ptr<RestClient> m_client;
};

// One symbol's document, fetched once per run and shared by its readers.
class StockDetailDocument : public ResultNotifier<std::optional<StockDetail>> {
    Q_OBJECT
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY stateChanged)
public:
    StockDetailDocument(QString symbol, std::shared_ptr<StockDetailService> service, QObject *parent = nullptr);
    ~StockDetailDocument() override;

    const QString &symbol() const { return m_symbol; }
    // The document once it arrived; none while loading, after a failure or without one.
    const StockDetail *detail() const;
    bool hasDetail() const { return detail() != nullptr; }
    bool isEmpty() const override { return !hasDetail(); }

protected:
    QCoro::Task<std::optional<StockDetail>> fetch() override;
    void show(const std::optional<StockDetail> &) override { }

private:
    QString m_symbol;
    std::shared_ptr<StockDetailService> m_service;
};

inline const auto stockDetailServiceProvider = construct<StockDetailService>(
    "stockDetailServiceProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
inline const auto stockDetailDocumentProvider = constructFamily<StockDetailDocument, QString>(
    "stockDetailDocumentProvider", ProviderLifetime::KeepAlive, stockDetailServiceProvider);

} // namespace tessaron
