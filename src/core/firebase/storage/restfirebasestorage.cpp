#include "core/firebase/storage/restfirebasestorage.h"

#include "core/base/clock.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/storage/storageexception.h"
#include "core/firebase/storage/storagelogging.h"
#include "core/firebase/storage/storagepath.h"
#include "core/platform/idtokensource.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcoronetworkreply.h>

namespace tessaron {

namespace {

bool isTransportError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

StorageException errorFromAnswer(int status, const QByteArray &body)
{
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    // The server's words reach the user as they are; log lines mask secrets.
    const QString serverMessage = error.value(QLatin1String("message")).toString();
    const QString message = serverMessage.isEmpty() ? QStringLiteral("Request failed (%1)").arg(status) : serverMessage;
    return StorageException(StorageException::codeForStatus(status, serverMessage), message, status);
}

StorageException closedError()
{
    return StorageException(QStringLiteral("unknown"), QStringLiteral("The storage client was closed"));
}

} // namespace

RestFirebaseStorage::RestFirebaseStorage(QUrl root, QString bucket, std::shared_ptr<IdTokenSource> tokens, Clock &clock,
    std::chrono::milliseconds timeout, qint64 maxReplySize)
    : m_root(std::move(root)),
      m_bucket(std::move(bucket)),
      m_tokens(std::move(tokens)),
      m_clock(clock),
      // An upload of a picture on a slow line may take a few time-outs.
      m_limits {.idleTimeout = timeout, .overallTimeout = 5 * timeout, .maxBodySize = maxReplySize},
      m_network(std::make_shared<QNetworkAccessManager>())
{
}

RestFirebaseStorage::RestFirebaseStorage(const FirebaseApp &app, std::shared_ptr<IdTokenSource> tokens, Clock &clock)
    : RestFirebaseStorage(app.endpoints().storage, app.options().storageBucket, std::move(tokens), clock)
{
}

RestFirebaseStorage::~RestFirebaseStorage()
{
    *m_alive = false;
}

QCoro::Task<QNetworkRequest> RestFirebaseStorage::signedRequest(QUrl url)
{
    QNetworkRequest request(url);
    QCoro::Task<std::optional<QString>> signing = optionalIdToken(m_tokens);
    const std::optional<QString> token = co_await std::move(signing);
    if (!token)
        qCDebug(lcStorage) << "No ID token; the request goes out unsigned";
    else if (!token->isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), "Bearer " + token->toUtf8());
    co_return request;
}

QCoro::Task<RestFirebaseStorage::Answer> RestFirebaseStorage::send(
    QByteArray verb, QNetworkRequest request, QByteArray body)
{
    // The manager and the flag stay with this call should the client go away.
    const std::shared_ptr<QNetworkAccessManager> network = m_network;
    const std::shared_ptr<bool> alive = m_alive;
    Clock &clock = m_clock;
    const ReplyLimits limits = m_limits;

    QNetworkReply *reply = nullptr;
    if (verb == "GET")
        reply = network->get(request);
    else if (verb == "DELETE")
        reply = network->deleteResource(request);
    else if (verb == "PATCH")
        reply = network->sendCustomRequest(request, verb, body);
    else
        reply = network->post(request, body);

    Answer answer;
    std::optional<ReplyWatchdog::Timeout> timedOut;
    bool tooLarge = false;
    {
        BoundedReply bounded(reply, clock, limits);
        co_await qCoro(reply).waitForFinished();
        answer.body = bounded.takeBody();
        timedOut = bounded.timedOut();
        tooLarge = bounded.tooLarge();
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();

    if (!*alive)
        throw closedError();
    if (timedOut == ReplyWatchdog::Timeout::overall) {
        throw StorageException(QStringLiteral("retry-limit-exceeded"),
            QStringLiteral("Not done within %1 ms").arg(limits.overallTimeout.count()));
    }
    if (timedOut) {
        throw StorageException(QStringLiteral("retry-limit-exceeded"),
            QStringLiteral("No progress within %1 ms").arg(limits.idleTimeout.count()));
    }
    if (tooLarge) {
        throw StorageException(
            QStringLiteral("unknown"), QStringLiteral("The reply is larger than %1 bytes").arg(limits.maxBodySize));
    }
    if (isTransportError(error) || !status.isValid()) {
        throw StorageException(QStringLiteral("unknown"),
            QStringLiteral("Network error: ") + (errorText.isEmpty() ? QStringLiteral("no reply") : errorText));
    }
    answer.status = status.toInt();
    if (answer.status < 200 || answer.status > 299)
        throw errorFromAnswer(answer.status, answer.body);
    co_return answer;
}

StorageMetadata RestFirebaseStorage::metadataFrom(const Answer &answer, const QString &path) const
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        throw StorageException(
            QStringLiteral("unknown"), QStringLiteral("Malformed metadata from the server"), answer.status);
    }
    StorageMetadata metadata = StorageMetadata::fromJson(document.object());
    if (metadata.path.isEmpty())
        metadata.path = path;
    if (metadata.bucket.isEmpty())
        metadata.bucket = m_bucket;
    // The address is always built from the path that was asked for, never
    // from a name the server sent back.
    if (!metadata.downloadTokens.isEmpty())
        metadata.downloadUrl = StoragePath::downloadUrl(m_root, m_bucket, path, metadata.downloadTokens.first());
    return metadata;
}

QCoro::Task<StorageMetadata> RestFirebaseStorage::upload(
    QString path, QByteArray bytes, QString contentType, QString cacheControl)
{
    const QString name = StoragePath::normalize(path);
    const QByteArray type
        = contentType.trimmed().isEmpty() ? QByteArrayLiteral("application/octet-stream") : contentType.toUtf8();
    QUrl url = StoragePath::bucketObjectsUrl(m_root, m_bucket);
    url.setQuery(QStringLiteral("uploadType=media&name=") + StoragePath::encodeComponent(name), QUrl::StrictMode);

    const std::shared_ptr<bool> alive = m_alive;
    auto signing = signedRequest(url);
    QNetworkRequest request = co_await std::move(signing);
    if (!*alive)
        throw closedError();
    request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    auto sending = send(QByteArrayLiteral("POST"), request, bytes);
    const Answer stored = co_await std::move(sending);
    if (cacheControl.trimmed().isEmpty())
        co_return metadataFrom(stored, name);

    // The media upload carries no metadata: the cache control follows as
    // an update of the stored object.
    QNetworkRequest update = request;
    update.setUrl(StoragePath::objectUrl(m_root, m_bucket, name));
    update.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    const QByteArray changes = QJsonDocument(QJsonObject {{QStringLiteral("cacheControl"), cacheControl.trimmed()}})
                                   .toJson(QJsonDocument::Compact);
    auto patching = send(QByteArrayLiteral("PATCH"), update, changes);
    const Answer updated = co_await std::move(patching);
    co_return metadataFrom(updated, name);
}

QCoro::Task<QUrl> RestFirebaseStorage::downloadUrl(QString path)
{
    const QString name = StoragePath::normalize(path);
    const std::shared_ptr<bool> alive = m_alive;
    auto signing = signedRequest(StoragePath::objectUrl(m_root, m_bucket, name));
    const QNetworkRequest request = co_await std::move(signing);
    if (!*alive)
        throw closedError();
    auto sending = send(QByteArrayLiteral("GET"), request, QByteArray());
    const Answer answer = co_await std::move(sending);
    const StorageMetadata metadata = metadataFrom(answer, name);
    if (metadata.downloadUrl.isEmpty()) {
        throw StorageException(
            QStringLiteral("no-download-url"), QStringLiteral("The object has no download token"), answer.status);
    }
    co_return metadata.downloadUrl;
}

QCoro::Task<> RestFirebaseStorage::remove(QString path)
{
    const QString name = StoragePath::normalize(path);
    const std::shared_ptr<bool> alive = m_alive;
    auto signing = signedRequest(StoragePath::objectUrl(m_root, m_bucket, name));
    const QNetworkRequest request = co_await std::move(signing);
    if (!*alive)
        throw closedError();
    auto sending = send(QByteArrayLiteral("DELETE"), request, QByteArray());
    co_await std::move(sending);
}

} // namespace tessaron
