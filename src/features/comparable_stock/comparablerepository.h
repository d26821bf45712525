#pragma once

#include "core/network/rest/restproviders.h"
#include "features/comparable_stock/comparablemodels.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The client of a stock's peers and of the day's movers. Every failure comes
// back as a ComparableException carrying the sentence to show.
class ComparableRepository {
public:
    explicit ComparableRepository(RestClient &client) : m_client(&client) { }
    virtual ~ComparableRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<ComparableResult> fetchComparable(QString symbol);
    virtual QCoro::Task<MoversResult> fetchMovers();

    // An error body's "message" (its "error" only when "message" is missing
    // or null) when it is non-blank text, or a non-blank text body; none otherwise.
    static std::optional<QString> messageFromBody(const QJsonValue &body);
    // The one code the server words for us; any other text as it came, trimmed.
    static QString friendlyMessage(const QString &text);

protected:
    ComparableRepository() = default; // a test's fake

private:
    QCoro::Task<QJsonValue> get(QString path, QList<QPair<QString, QString>> query);

    RestClient *m_client = nullptr;
};

inline const auto comparableRepositoryProvider = construct<ComparableRepository>(
    "comparableRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
