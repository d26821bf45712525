#pragma once

#include "core/network/rest/restproviders.h"
#include "features/news/newsmodel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

// One page of the feed; no cursor means there is no further page.
struct NewsListResult {
    QList<NewsModel> items;
    std::optional<QString> nextCursor;
};

// A reply item the app cannot show (no text id, no readable time, a wrong
// type): the whole page fails.
class NewsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace newsreply {
// The page of a 200 reply's body: an object's "items" (objects only) and
// "nextCursor"; any other body is the empty page. Throws NewsFormatError.
NewsListResult parse(const QJsonValue &body);
NewsModel item(const QJsonObject &object);
} // namespace newsreply

// "/api/news" in pages with an opaque cursor. A status other than 200 that
// the client hands back ends the feed quietly (the empty page); the client's
// own failures (401, 403, 5xx, transport) go through unchanged.
class NewsRepository {
public:
    explicit NewsRepository(RestClient &client) : m_client(&client) { }
    virtual ~NewsRepository() = default;

    virtual QCoro::Task<NewsListResult> getNews(int limit, std::optional<QString> cursor = {},
        std::optional<QString> symbol = {}, std::optional<QString> source = {});

protected:
    NewsRepository() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
};

inline const auto newsRepositoryProvider
    = construct<NewsRepository>("newsRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

} // namespace tessaron
