/*
 * Carries the database's HTTP requests and turns failures into FirestoreException. sendRaw builds
 * the URL, fetches the token and hands each attempt to exchange; send adds JSON parsing on top.
 * exchange throws when no usable answer came but returns any HTTP status, which sendRaw then
 * judges, using errorFromReply for the failures. The coroutines touch members after their waits,
 * so the transport must outlive the requests it has started.
 */
#include "core/firebase/firestore/firestoretransport.h"

#include "core/base/clock.h"
#include "core/base/redact.h"
#include "core/firebase/firestore/firestorelogging.h"
#include "core/platform/idtokensource.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcoronetworkreply.h>

namespace tessaron {

namespace {

// Shared by the time-out and connection failures in exchange, so callers see one code for them.
FirestoreException unavailable(const QString &message)
{
    return FirestoreException(QStringLiteral("unavailable"), message);
}

// Status texts that errorFromReply accepts. Text outside this list leaves the code derived from
// the HTTP status in place.
const char *const KnownStatuses[] = {"CANCELLED", "UNKNOWN", "INVALID_ARGUMENT", "DEADLINE_EXCEEDED", "NOT_FOUND",
    "ALREADY_EXISTS", "PERMISSION_DENIED", "RESOURCE_EXHAUSTED", "FAILED_PRECONDITION", "ABORTED", "OUT_OF_RANGE",
    "UNIMPLEMENTED", "INTERNAL", "UNAVAILABLE", "DATA_LOSS", "UNAUTHENTICATED"};

} // namespace

FirestoreTransport::FirestoreTransport(
    QUrl apiRoot, std::shared_ptr<IdTokenSource> tokens, Clock &clock, ReplyLimits limits)
    : m_apiRoot(std::move(apiRoot)),
      m_tokens(std::move(tokens)),
      m_clock(clock),
      m_limits(limits),
      m_network(std::make_unique<QNetworkAccessManager>())
{
}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the complete type to delete it.
FirestoreTransport::~FirestoreTransport() = default;

// A coarse fallback, as several errors share one HTTP status. Unlisted values, 500 and redirects
// among them, become "internal".
QString FirestoreTransport::codeForStatus(int status)
{
    switch (status) {
    case 400: return QStringLiteral("invalid-argument");
    case 401: return QStringLiteral("unauthenticated");
    case 403: return QStringLiteral("permission-denied");
    case 404: return QStringLiteral("not-found");
    case 409: return QStringLiteral("aborted");
    case 412: return QStringLiteral("failed-precondition");
    case 429: return QStringLiteral("resource-exhausted");
    case 499: return QStringLiteral("cancelled");
    case 501: return QStringLiteral("unimplemented");
    case 502:
    case 503: return QStringLiteral("unavailable");
    case 504: return QStringLiteral("deadline-exceeded");
    default: return QStringLiteral("internal");
    }
}

FirestoreException FirestoreTransport::errorFromReply(int status, const QByteArray &body)
{
    // Both defaults are set first, so a body that is empty, not JSON or without an error object
    // still gives a usable exception.
    QString code = codeForStatus(status);
    QString message = QStringLiteral("The database answered HTTP %1").arg(status);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // The error object, alone or as the first element of a list.
    QJsonObject error = document.object().value(QLatin1String("error")).toObject();
    if (document.isArray())
        error = document.array().first().toObject().value(QLatin1String("error")).toObject();
    const QString statusText = error.value(QLatin1String("status")).toString();
    // The server's status text is more exact than the HTTP status: 409 alone means "aborted", but
    // with "ALREADY_EXISTS" in the body the code becomes "already-exists".
    for (const char *known : KnownStatuses) {
        if (statusText == QLatin1String(known)) {
            code = statusText.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
            break;
        }
    }
    if (const QString text = error.value(QLatin1String("message")).toString(); !text.isEmpty())
        message = text; // the server's words; log lines mask secrets
    return FirestoreException(code, message);
}

// Makes one attempt and leaves the HTTP status to the caller, so a 401 or 404 comes back as a
// normal Reply.
QCoro::Task<FirestoreTransport::Reply> FirestoreTransport::exchange(
    QByteArray method, QUrl url, QByteArray body, QString token)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8());
    // Counts attempts, not calls: a request repeated after a 401 adds two.
    ++m_requestsSent;
    // The body is used only in the custom request; GET and DELETE go out without it.
    QNetworkReply *reply = method == "GET" ? m_network->get(request)
        : method == "DELETE"               ? m_network->deleteResource(request)
                                           : m_network->sendCustomRequest(request, method, body);
    // Set up before the wait, so that the time and size limits apply while the reply is arriving.
    BoundedReply bounded(reply, m_clock, m_limits);
    ++m_requestsPending;
    co_await qCoro(reply).waitForFinished();
    --m_requestsPending;
    QByteArray answer = bounded.takeBody();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString errorText = reply->errorString();
    // Connection failures and replies broken off: no usable answer came.
    const int networkError = int(reply->error());
    // Qt numbers connection errors below 100 and proxy errors from 101 to 199, while errors that
    // stand for an HTTP answer start at 201. A 404 reports 203 and is therefore not treated as
    // broken off.
    const bool brokenOff = (networkError > 0 && networkError < 200) || reply->error() == QNetworkReply::ProtocolFailure;
    Reply result {status.toInt(), std::move(answer)};
    reply->deleteLater();
    // Tested ahead of the connection errors, so that a time-out or an oversized reply is reported
    // as such even if the reply's own error also counts as broken off.
    if (const auto timeout = bounded.timedOut()) {
        if (*timeout == ReplyWatchdog::Timeout::overall) {
            throw unavailable(
                QStringLiteral("The database's reply took longer than %1 ms").arg(m_limits.overallTimeout.count()));
        }
        throw unavailable(QStringLiteral("No reply from the database within %1 ms").arg(m_limits.idleTimeout.count()));
    }
    if (bounded.tooLarge()) {
        throw FirestoreException(QStringLiteral("internal"),
            QStringLiteral("The database's reply is larger than %1 bytes").arg(m_limits.maxBodySize));
    }
    // A reply can have a status and still be cut short: with 200 and a connection closed midway,
    // brokenOff keeps the partial body from being returned as an answer.
    if (!status.isValid() || brokenOff) {
        qCDebug(lcFirestore).noquote() << "Request failed:" << redactSecrets(errorText);
        throw unavailable(QStringLiteral("The database could not be reached: %1").arg(redactSecrets(errorText)));
    }
    co_return result;
}

QCoro::Task<QByteArray> FirestoreTransport::sendRaw(
    QByteArray method, QString resource, QUrlQuery query, QByteArray body)
{
    QUrl url = m_apiRoot;
    // The path is joined in its encoded form, and TolerantMode keeps existing percent escapes, so
    // an encoded slash inside a document id stays part of that id.
    QString root = url.path(QUrl::FullyEncoded);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    url.setPath(root + resource, QUrl::TolerantMode);
    url.setQuery(query);

    // The local copy keeps the token source alive across the waits below. signedIn is settled
    // once, before the first wait, and also decides whether a retry is allowed.
    const std::shared_ptr<IdTokenSource> tokens = m_tokens;
    const bool signedIn = tokens && tokens->hasCurrentUser();
    QString token;
    if (signedIn)
        token = co_await tokens->idToken(false);
    Reply reply = co_await exchange(method, url, body, token);
    // Only one retry is made, with a forced refresh. A second 401 goes on to the check below and
    // is thrown, as is a 401 to an unsigned request.
    if (reply.status == 401 && signedIn) {
        // The token may have expired or been revoked since it was cached.
        token = co_await tokens->idToken(true);
        reply = co_await exchange(method, url, body, token);
    }
    if (reply.status < 200 || reply.status >= 300)
        throw errorFromReply(reply.status, reply.body);
    QByteArray payload = std::move(reply.body);
    co_return payload;
}

QCoro::Task<QJsonDocument> FirestoreTransport::send(
    QByteArray method, QString resource, QUrlQuery query, QByteArray body)
{
    const QByteArray reply = co_await sendRaw(method, resource, query, body);
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(reply, &parseError);
    // An empty or blank body on success is accepted and gives a null document, so callers must be
    // ready for one.
    if (parseError.error != QJsonParseError::NoError && !reply.trimmed().isEmpty()) {
        throw FirestoreException(QStringLiteral("internal"),
            QStringLiteral("Malformed reply from the database: %1 at offset %2")
                .arg(parseError.errorString())
                .arg(parseError.offset));
    }
    co_return document;
}

} // namespace tessaron
