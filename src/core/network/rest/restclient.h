#pragma once

#include "core/base/clock.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restinterceptor.h"
#include "core/network/rest/restrequest.h"
#include "core/network/rest/restresponse.h"

#include <QLoggingCategory>
#include <QObject>
#include <QUrl>

#include <qcorotask.h>

#include <chrono>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

Q_DECLARE_LOGGING_CATEGORY(lcRest)

namespace tessaron {

struct RestClientOptions {
    QUrl baseUrl;
    std::chrono::milliseconds connectTimeout {std::chrono::seconds(30)};
    // Longest wait for data once the request is out.
    std::chrono::milliseconds receiveTimeout {std::chrono::seconds(30)};
    // Longest a whole call may take, however steadily data arrives.
    std::chrono::milliseconds overallTimeout {std::chrono::seconds(60)};
    // Largest reply body taken; far above the largest real reply (the stock
    // list, a few hundred KiB).
    qint64 maxBodySize = 64 * 1024 * 1024;
    RestHeaders headers {{"Accept", "application/json"}, {"Content-Type", "application/json"}};

    // The API's base address with the time-outs and headers above.
    static RestClientOptions defaults();
};

// The HTTP client of the REST API. Calls resolve with replies whose status is
// below 500 and neither 401 nor 403; everything else (those statuses, a
// reply without status, transport failures, a call past its time-outs, a
// body past the size limit, a JSON reply that does not parse) throws a
// RestFailure after the interceptors' error steps ran.
class RestClient : public QObject {
    Q_OBJECT
public:
    RestClient(RestClientOptions options, Clock &clock, QObject *parent = nullptr);
    ~RestClient() override;

    const RestClientOptions &options() const { return m_options; }
    QUrl baseUrl() const { return m_options.baseUrl; }
    // Steps run in the order added.
    void addInterceptor(std::shared_ptr<RestInterceptor> interceptor);

    QCoro::Task<RestResponse> send(RestRequest request);
    QCoro::Task<RestResponse> get(QString path, RestQuery query = {});
    QCoro::Task<RestResponse> post(QString path, std::optional<QJsonValue> body = {}, RestQuery query = {});
    QCoro::Task<RestResponse> put(QString path, std::optional<QJsonValue> body = {}, RestQuery query = {});
    QCoro::Task<RestResponse> patch(QString path, std::optional<QJsonValue> body = {}, RestQuery query = {});
    QCoro::Task<RestResponse> del(QString path, RestQuery query = {}, std::optional<QJsonValue> body = {});

    // The full address of a request: base + path, query values percent-encoded.
    QUrl urlFor(const RestRequest &request) const;
    static bool isAcceptedStatus(int status) { return status > 0 && status < 500 && status != 401 && status != 403; }

private:
    QCoro::Task<RestResponse> exchange(RestRequest request);
    QNetworkReply *start(const RestRequest &request);

    RestClientOptions m_options;
    Clock &m_clock;
    QNetworkAccessManager *m_network;
    std::vector<std::shared_ptr<RestInterceptor>> m_interceptors;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
