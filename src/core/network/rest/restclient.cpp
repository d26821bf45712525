/*
 * Sends REST requests through one network manager and returns a RestResponse or throws a
 * RestFailure. send runs the interceptors' onRequest in order, then exchange transfers and reads
 * the reply; on failure the onError hooks run, and the first to return a response ends the call
 * with it. A coroutine can outlive the client, so a shared flag tells a resumed request or
 * exchange that the client is gone and the call is cancelled.
 */
#include "core/network/rest/restclient.h"

#include "core/base/redact.h"
#include "core/errors/networkerrortype.h"
#include "core/network/boundedreply.h"
#include "core/network/rest/apiconstant.h"
#include "core/network/rest/jsonreplydecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>

#include <qcoronetworkreply.h>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcRest, "tessaron.network.rest")

namespace tessaron {

namespace {

QByteArray jsonBytes(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // QJsonDocument holds only containers, so a bare value is wrapped and the brackets are cut off
    // again: ["a"] is 5 bytes, and mid(1, 3) leaves "a" with its quotes.
    const QByteArray wrapped = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

std::optional<qint64> contentLengthOf(const QNetworkReply &reply)
{
    // A missing header gives nullopt, not 0, so the decoder falls back to the actual size.
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? std::optional<qint64>(length.toLongLong()) : std::nullopt;
}

RestFailure cancelled(const RestRequest &request)
{
    return RestFailure(request, std::nullopt, HttpErrorType::cancel, request.describe() + QStringLiteral(" cancelled"));
}

QString textOf(const std::exception_ptr &error)
{
    try {
        // Rethrowing is how the type behind an exception_ptr is reached; one not derived from
        // std::exception gives an empty text.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

} // namespace

RestClientOptions RestClientOptions::defaults()
{
    RestClientOptions options;
    options.baseUrl = QUrl(ApiConstant::baseUrl());
    return options;
}

RestClient::RestClient(RestClientOptions options, Clock &clock, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_clock(clock), m_network(new QNetworkAccessManager(this))
{
    // A bearer token must never follow a redirect to another origin.
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

RestClient::~RestClient()
{
    *m_alive = false;
    // Calls in flight end as cancelled instead of waiting forever.
    const auto replies = m_network->findChildren<QNetworkReply *>();
    // abort emits finished at once and may resume a waiting call right here, so the flag had to be
    // cleared before this loop.
    for (QNetworkReply *reply : replies)
        reply->abort();
}

void RestClient::addInterceptor(std::shared_ptr<RestInterceptor> interceptor)
{
    m_interceptors.push_back(std::move(interceptor));
}

QUrl RestClient::urlFor(const RestRequest &request) const
{
    QUrl url = m_options.baseUrl;
    QString path = request.path;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // Read in encoded form because setPath parses percent escapes again. A base path of "/v1/" and
    // a request path of "users" join as "/v1/users".
    QString basePath = url.path(QUrl::FullyEncoded);
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // The path stays a path: "?" or "#" in it cannot start a query or fragment.
    url.setPath(basePath + path, QUrl::TolerantMode);
    if (!request.query.isEmpty()) {
        QStringList parts;
        // Encoding each key and value by itself keeps "&" and "=" inside them from splitting the
        // query: "a&b" becomes "a%26b".
        for (const auto &[key, value] : request.query)
            parts << QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
        url.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    } else {
        // A null string removes the query, so one in the base URL is not carried over.
        url.setQuery(QString());
    }
    url.setFragment(QString());
    return url;
}

QNetworkReply *RestClient::start(const RestRequest &request)
{
    QNetworkRequest req(urlFor(request));
    RestHeaders headers = m_options.headers;
    for (const auto &header : request.headers) {
        // Names compare without case, so a request's "accept" replaces a default "Accept" instead
        // of being sent beside it. If the request repeats a name, the last value wins.
        headers.removeIf([&](const auto &h) { return h.first.compare(header.first, Qt::CaseInsensitive) == 0; });
        headers.append(header);
    }
    for (const auto &[name, value] : std::as_const(headers))
        req.setRawHeader(name, value);

    const QByteArray method = request.method.toUpper();
    // A body holding a JSON null is still a body and is sent as the text null; only an empty
    // optional goes on to the lines below.
    if (request.body)
        return m_network->sendCustomRequest(req, method, jsonBytes(*request.body));
    // These methods get an empty body, so a length of 0 is announced; other methods go out with no
    // body at all.
    if (method == "POST" || method == "PUT" || method == "PATCH")
        return m_network->sendCustomRequest(req, method, QByteArray());
    return m_network->sendCustomRequest(req, method);
}

QCoro::Task<RestResponse> RestClient::send(RestRequest request)
{
    // Copies keep the steps alive if the client goes away mid-call.
    const auto interceptors = m_interceptors;
    const auto alive = m_alive;
    // co_await is not allowed inside a catch block, so the handlers only store the error and the
    // hooks run after them.
    std::optional<RestFailure> failure;
    std::exception_ptr error;
    try {
        for (const auto &interceptor : interceptors) {
            // Runs one at a time on the same request, so each interceptor sees the changes of
            // those before it.
            co_await interceptor->onRequest(request);
            if (!*alive)
                throw cancelled(request);
        }
        RestResponse response = co_await exchange(request);
        co_return response;
    } catch (const RestFailure &f) {
        failure = f;
    } catch (...) {
        error = std::current_exception();
    }
    // Any other exception, such as one thrown by an interceptor, becomes an unknown failure with
    // redacted text and the exception itself as its cause.
    if (!failure)
        failure.emplace(request, std::nullopt, HttpErrorType::unknown, redactSecrets(textOf(error)), error);

    // The hooks share one failure object: what one changes, the next one sees, and so does the
    // caller when it is thrown at the end.
    for (const auto &interceptor : interceptors) {
        auto resolved = co_await interceptor->onError(*failure);
        if (resolved)
            co_return std::move(*resolved);
    }
    throw *failure;
}

QCoro::Task<RestResponse> RestClient::exchange(RestRequest request)
{
    // Copied before the first await, as `this` may be gone when the coroutine resumes.
    const auto alive = m_alive;
    QPointer<QNetworkReply> reply = start(request);
    // The network manager deletes its replies as the client goes: a call that
    // ends after that (one resumed from the decoding worker) has none to delete.
    const auto deleteReply = qScopeGuard([reply] {
        if (reply)
            reply->deleteLater();
    });
    // Read as it arrives: a fast sender must meet the size limit and the
    // time-outs while it sends, not after it is done.
    const qint64 maxBody = m_options.maxBodySize;
    BoundedReply bounded(reply, m_clock,
        ReplyLimits {m_options.connectTimeout, m_options.receiveTimeout, m_options.overallTimeout, maxBody});

    // data() is the QPointer's raw pointer, not the body. The wait ends when the reply finishes,
    // also after an abort.
    co_await reply.data();
    if (!*alive || !reply)
        throw cancelled(request);

    const QString what = request.describe();
    QByteArray body = bounded.takeBody();
    // The limits are asked before the reply's own error: an abort leaves a cancel error on the
    // reply, which would hide the real reason.
    if (const auto timeout = bounded.timedOut()) {
        qCDebug(lcRest).noquote() << what << "timed out";
        // The overall and idle time-outs are both reported as receiveTimeout.
        const HttpErrorType type = *timeout == ReplyWatchdog::Timeout::connect ? HttpErrorType::connectionTimeout
                                                                               : HttpErrorType::receiveTimeout;
        throw RestFailure(request, std::nullopt, type, what + QStringLiteral(" timed out"));
    }
    if (bounded.tooLarge()) {
        const QString message = what + QStringLiteral(" failed: the reply is larger than %1 bytes").arg(maxBody);
        qCDebug(lcRest).noquote() << message;
        throw RestFailure(request, std::nullopt, HttpErrorType::badResponse, message);
    }

    const QNetworkReply::NetworkError networkError = reply->error();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt also reports HTTP statuses such as 404 as network errors. Those replies count as
    // complete, so their status and body are read below.
    const bool complete = networkError == QNetworkReply::NoError || isHttpStatusError(networkError);
    if (!complete || !statusAttribute.isValid()) {
        // A reply without an error but also without a status is a bad response.
        const HttpErrorType type = complete ? HttpErrorType::badResponse : networkErrorType(networkError);
        const QString reason = redactSecrets(reply->errorString());
        const QString message = what + QStringLiteral(" failed: ") + reason;
        qCDebug(lcRest).noquote() << message;
        // The cause holds the transport's words only, not our path.
        throw RestFailure(
            request, std::nullopt, type, message, std::make_exception_ptr(std::runtime_error(reason.toStdString())));
    }

    RestResponse response;
    response.statusCode = statusAttribute.toInt();
    response.headers = reply->rawHeaderPairs();
    response.body = std::move(body);
    const std::optional<qint64> contentLength = contentLengthOf(*reply);
    const bool accepted = isAcceptedStatus(response.statusCode);
    const bool json = JsonReplyDecoder::isJsonContentType(response.header("Content-Type"));

    bool read = false;
    const bool success = response.statusCode >= 200 && response.statusCode < 300;
    // The reader is tried only on a 2xx JSON reply. If it answers false, the body is decoded below
    // as if no reader had been given.
    if (json && success && request.decodeJson && request.readBody) {
        read = co_await JsonReplyDecoder::readAsync(request.readBody, response.body, contentLength);
        if (!*alive)
            throw cancelled(request);
    }
    if (read) {
        // The caller has the body's values; `data` stays null.
    } else if (json && (request.decodeJson || !accepted)) {
        // A status that is not accepted is decoded even with decodeJson off, so the failure
        // carries the server's values.
        const JsonReplyDecoder::Result decoded = co_await JsonReplyDecoder::decodeAsync(response.body, contentLength);
        if (!*alive)
            throw cancelled(request);
        if (decoded.ok()) {
            response.data = decoded.value;
        } else if (accepted) {
            const QString message
                = what + QStringLiteral(": reply is not valid JSON (") + decoded.error + QLatin1Char(')');
            qCDebug(lcRest).noquote() << message;
            throw RestFailure(request, std::nullopt, HttpErrorType::unknown, message,
                std::make_exception_ptr(std::runtime_error("Invalid JSON: " + decoded.error.toStdString())));
        } else {
            // Kept as text, so that the failure thrown at the end still reports the status and not
            // the parse error.
            response.data = QString::fromUtf8(response.body);
        }
    } else if (!json && !response.body.isEmpty()) {
        // With decodeJson off, an accepted JSON reply skips both branches: `data` stays null and
        // only `body` is filled.
        response.data = QString::fromUtf8(response.body);
    }

    if (accepted)
        co_return response;
    // Built first, because the response is moved into the failure below.
    const QString message = what + QStringLiteral(" failed with status ") + QString::number(response.statusCode);
    qCDebug(lcRest).noquote() << message;
    throw RestFailure(request, std::move(response), HttpErrorType::badResponse, message);
}

QCoro::Task<RestResponse> RestClient::get(QString path, RestQuery query)
{
    // Not a coroutine itself: send takes the request by value, so its frame owns the data after
    // this returns.
    return send(RestRequest {"GET", std::move(path), std::move(query), std::nullopt, {}, {}});
}

QCoro::Task<RestResponse> RestClient::post(QString path, std::optional<QJsonValue> body, RestQuery query)
{
    return send(RestRequest {"POST", std::move(path), std::move(query), std::move(body), {}, {}});
}

QCoro::Task<RestResponse> RestClient::put(QString path, std::optional<QJsonValue> body, RestQuery query)
{
    return send(RestRequest {"PUT", std::move(path), std::move(query), std::move(body), {}, {}});
}

QCoro::Task<RestResponse> RestClient::patch(QString path, std::optional<QJsonValue> body, RestQuery query)
{
    return send(RestRequest {"PATCH", std::move(path), std::move(query), std::move(body), {}, {}});
}

QCoro::Task<RestResponse> RestClient::del(QString path, RestQuery query, std::optional<QJsonValue> body)
{
    // Without a body, DELETE sends none, unlike the three methods above, which send an empty one.
    return send(RestRequest {"DELETE", std::move(path), std::move(query), std::move(body), {}, {}});
}

} // namespace tessaron

#include "moc_restclient.cpp"
