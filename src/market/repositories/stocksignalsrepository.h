#pragma once

#include "market/models/stocksignals.h"

#include <QJsonValue>
#include <QLoggingCategory>

#include <memory>
#include <optional>

#include <qcorotask.h>

Q_DECLARE_LOGGING_CATEGORY(lcStockSignals)

namespace tessaron {

class RestClient;

// Fetches the per-stock signal document ("/api/signals/" + symbol).
class StockSignalsRepository {
public:
    explicit StockSignalsRepository(std::shared_ptr<RestClient> client);
    virtual ~StockSignalsRepository() = default;

    // The document of one security; fails with StockSignalsException carrying
    // the sentence to show. The symbol is trimmed and upper-cased. Safe when
    // the repository goes away while the request runs. Virtual so that
    // tests hold its replies.
    virtual QCoro::Task<StockSignals> fetch(QString symbol) const;

    // The server's own sentence in an error body ("message", else "error"),
    // trimmed; "not_found" becomes the no-data sentence; none otherwise.
    static std::optional<QString> bodyMessage(const QJsonValue &body);

protected:
    StockSignalsRepository() = default; // a test's fake

private:
    std::shared_ptr<RestClient> m_client;
};

} // namespace tessaron
