#include "standin/core/storageroutes.h"

#include "standin/core/server.h"
#include "standin/core/storageservice.h"
#include "standin/core/tokenverifier.h"

#include <QTemporaryFile>

namespace tessaron::standin {

namespace {

Response storageError(int status, const QString &message)
{
    return Response::error(status, message);
}

// The caller: none when anonymous; throws 401 for a token that is not valid.
std::optional<AuthClaims> caller(const Request &request, const TokenVerifier &verifier)
{
    QString token = request.bearerToken;
    const QByteArray authorization = request.header("authorization");
    if (token.isEmpty() && authorization.startsWith("Firebase "))
        token = QString::fromLatin1(authorization.mid(9).trimmed());
    if (token.isEmpty())
        return std::nullopt;
    auto claims = verifier.verify(token);
    if (!claims)
        throw StorageError(401, QStringLiteral("Invalid or expired token."));
    return claims;
}

void checkNames(const QString &bucket, const QString &name)
{
    if (!StorageService::isValidBucket(bucket))
        throw StorageError(400, QStringLiteral("Invalid bucket name."));
    if (!StorageService::isValidObjectName(name))
        throw StorageError(400, QStringLiteral("Invalid object name."));
}

Server::Handler guarded(std::function<Response(const Request &)> handler)
{
    return [handler = std::move(handler)](const Request &request) {
        try {
            return handler(request);
        } catch (const StorageError &error) {
            return storageError(error.status(), error.message());
        }
    };
}

bool tokenMatches(const StoredObject &object, const QString &token)
{
    if (token.isEmpty())
        return false;
    return object.downloadTokens.split(QLatin1Char(',')).contains(token);
}

} // namespace

void registerStorageRoutes(Server &server, const TokenVerifier &verifier, StorageService &storage)
{
    server.addUploadRoute(QStringLiteral("POST"), QStringLiteral("/v0/b/{bucket}/o"),
        guarded([&verifier, &storage](const Request &request) {
            const QString bucket = request.param(QStringLiteral("bucket"));
            const QString name = request.queryValue(QStringLiteral("name"));
            const QString uploadType = request.queryValue(QStringLiteral("uploadType"), QStringLiteral("media"));
            if (uploadType != QLatin1String("media"))
                throw StorageError(400, QStringLiteral("Only uploadType=media is supported."));
            checkNames(bucket, name);
            if (!StorageService::canWrite(caller(request, verifier), name))
                throw StorageError(403, QStringLiteral("Permission denied."));
            QString contentType = QString::fromLatin1(request.header("content-type"));
            if (contentType.isEmpty())
                contentType = QString::fromLatin1(request.header("x-goog-upload-header-content-type"));
            const StoredObject object = storage.put(bucket, name, *request.bodyFile, contentType);
            return Response::json(storage.metadataJson(object));
        }));

    server.addRoute(QStringLiteral("GET"), QStringLiteral("/v0/b/{bucket}/o/*"),
        guarded([&verifier, &storage](const Request &request) {
            const QString bucket = request.param(QStringLiteral("bucket"));
            const QString name = request.rest;
            checkNames(bucket, name);
            const auto claims = caller(request, verifier);
            const auto object = storage.find(bucket, name);
            const bool allowed = StorageService::canWrite(claims, name) || (claims && claims->admin)
                || (object && tokenMatches(*object, request.queryValue(QStringLiteral("token"))));
            if (!allowed)
                throw StorageError(403, QStringLiteral("Permission denied."));
            if (!object)
                throw StorageError(404, QStringLiteral("Not Found."));
            if (request.queryValue(QStringLiteral("alt")) != QLatin1String("media"))
                return Response::json(storage.metadataJson(*object));
            Response response = Response::text(200, storage.read(*object), object->contentType.toUtf8());
            if (!object->cacheControl.isEmpty())
                response.withHeader("Cache-Control", object->cacheControl.toUtf8());
            return response;
        }));

    server.addRoute(QStringLiteral("PATCH"), QStringLiteral("/v0/b/{bucket}/o/*"),
        guarded([&verifier, &storage](const Request &request) {
            const QString bucket = request.param(QStringLiteral("bucket"));
            checkNames(bucket, request.rest);
            if (!StorageService::canWrite(caller(request, verifier), request.rest))
                throw StorageError(403, QStringLiteral("Permission denied."));
            const auto changes = request.jsonObject();
            if (!changes)
                throw StorageError(400, QStringLiteral("Body must be a JSON object."));
            return Response::json(storage.metadataJson(storage.updateMetadata(bucket, request.rest, *changes)));
        }));

    server.addRoute(QStringLiteral("DELETE"), QStringLiteral("/v0/b/{bucket}/o/*"),
        guarded([&verifier, &storage](const Request &request) {
            const QString bucket = request.param(QStringLiteral("bucket"));
            checkNames(bucket, request.rest);
            if (!StorageService::canWrite(caller(request, verifier), request.rest))
                throw StorageError(403, QStringLiteral("Permission denied."));
            storage.remove(bucket, request.rest);
            return Response::empty(204);
        }));
}

} // namespace tessaron::standin
