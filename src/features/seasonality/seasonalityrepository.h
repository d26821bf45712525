#pragma once

#include "core/network/rest/restproviders.h"
#include "core/network/rest/restresponse.h"
#include "features/seasonality/seasonalitymodels.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// The client of the five seasonality reads. Every failure comes back as a
// SeasonalityException carrying the sentence to show.
class SeasonalityRepository {
public:
    explicit SeasonalityRepository(RestClient &client) : m_client(&client) { }
    virtual ~SeasonalityRepository() = default;

    // Virtual so that tests hold their replies.
    virtual QCoro::Task<SeasonalityCatalogue> fetchCatalogue();
    virtual QCoro::Task<SeasonalityReport> fetchTarget(QString slug, std::optional<int> minBsYear);
    virtual QCoro::Task<SeasonalityReport> fetchSymbol(QString symbol);
    virtual QCoro::Task<SeasonalityGrid> fetchCompare(std::optional<int> minBsYear);
    virtual QCoro::Task<SeasonalityGrid> fetchCalendar(int monthsAhead);

    // "message" (or "error" when it is missing or null) of an object body,
    // trimmed, "not_found" worded; none for anything else.
    static std::optional<QString> messageFromBody(const QJsonValue &body);

protected:
    SeasonalityRepository() = default; // a test's fake

private:
    // A 200 reply whose body is an object.
    QCoro::Task<RestResponse> get(QString path, QList<QPair<QString, QString>> query);

    RestClient *m_client = nullptr;
};

inline const auto seasonalityRepositoryProvider = construct<SeasonalityRepository>(
    "seasonalityRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
