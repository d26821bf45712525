/*
 * Answers the storage service's HTTP calls: listing, reading, uploading, changing and deleting
 * objects, plus a version file for the application. registerStorageRoutes() wraps its handlers in
 * guarded(), so a helper at any depth can refuse a request by throwing a StorageError. Handlers
 * settle names and rights first and then let StorageService do the work. Uploads share one
 * UploadRoute, because a resumable upload keeps its session there between requests. The server,
 * verifier and storage are held by reference and must outlive the routes.
 */
#include "standin/core/storageroutes.h"

#include "standin/core/server.h"
#include "standin/core/storageservice.h"
#include "standin/core/storageuploads.h"
#include "standin/core/tokenverifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryFile>
#include <QUrl>

namespace tessaron::standin {

namespace {

Response storageError(int status, const QString &message)
{
    return Response::error(status, message);
}

// The caller: none when anonymous; throws 401 for a token that is not valid.
std::optional<AuthClaims> caller(const Request &request, const TokenVerifier &verifier)
{
    // The bearer token wins; only without one is the "Firebase " scheme read, whose nine
    // characters mid(9) skips: "Firebase abc" gives "abc".
    QString token = request.bearerToken;
    const QByteArray authorization = request.header("authorization");
    if (token.isEmpty() && authorization.startsWith("Firebase "))
        token = QString::fromLatin1(authorization.mid(9).trimmed());
    if (token.isEmpty())
        return std::nullopt;
    // A bad token is an error and not an anonymous call, so a client with an expired token learns
    // of it instead of getting a puzzling 403.
    auto claims = verifier.verify(token);
    if (!claims)
        throw StorageError(401, QStringLiteral("Invalid or expired token."));
    return claims;
}

// Comes before names reach the storage; a bad bucket is reported ahead of a bad object name.
void checkNames(const QString &bucket, const QString &name)
{
    if (!StorageService::isValidBucket(bucket))
        throw StorageError(400, QStringLiteral("Invalid bucket name."));
    if (!StorageService::isValidObjectName(name))
        throw StorageError(400, QStringLiteral("Invalid object name."));
}

// Only StorageError becomes its own status here. Any other exception goes on to Server::route(),
// which logs it and answers 500.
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

// The object's tokens are one comma-separated string. An empty token must be refused up front:
// splitting an empty list gives one empty entry, so an object without tokens would match a request
// without one.
bool tokenMatches(const StoredObject &object, const QString &token)
{
    if (token.isEmpty())
        return false;
    return object.downloadTokens.split(QLatin1Char(',')).contains(token);
}

// GET /v0/b/{bucket}/o?prefix=&delimiter=: the objects under a prefix and,
// with a delimiter, the folders one level down, both in byte order and paged
// together (maxResults, 1 to 1000, counts both; the token names the last
// entry given). Only who may read everything under the prefix may list it.
Response listObjects(const Request &request, const TokenVerifier &verifier, const StorageService &storage)
{
    const QString bucket = request.param(QStringLiteral("bucket"));
    if (!StorageService::isValidBucket(bucket))
        throw StorageError(400, QStringLiteral("Invalid bucket name."));
    const QString prefix = request.queryValue(QStringLiteral("prefix"));
    const QString delimiter = request.queryValue(QStringLiteral("delimiter"));
    // The value without the parameter, and also the upper bound for one that is given; 0, 1001 and
    // "ten" are refused rather than adjusted.
    int maxResults = 1000;
    if (request.hasQuery(QStringLiteral("maxResults"))) {
        bool ok = false;
        maxResults = request.queryValue(QStringLiteral("maxResults")).toInt(&ok);
        if (!ok || maxResults < 1 || maxResults > 1000)
            throw StorageError(400, QStringLiteral("maxResults must be a whole number from 1 to 1000."));
    }
    QString after;
    if (request.hasQuery(QStringLiteral("pageToken"))) {
        // Undoes the encoding of nextPageToken at the end of this function. Decoding stops at the
        // first bad character, so a damaged token gives 400 and not a listing from a wrong place.
        const auto decoded = QByteArray::fromBase64Encoding(request.queryValue(QStringLiteral("pageToken")).toLatin1(),
            QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw StorageError(400, QStringLiteral("Invalid page token."));
        after = QString::fromUtf8(*decoded);
    }
    const auto claims = caller(request, verifier);
    // Anonymous callers are also put to canWrite(), with empty claims; an admin may list any
    // prefix.
    if (!(claims && claims->admin) && !StorageService::canWrite(claims, prefix))
        throw StorageError(403, QStringLiteral("Permission denied."));

    QJsonArray prefixes;
    QJsonArray items;
    // The last entry given out, used both to fold repeated folders and to build the next page's
    // token.
    QString last;
    int given = 0;
    bool more = false;
    // Relies on names in byte order, which puts the names of one folder next to each other, so
    // comparing with the last entry is enough. With delimiter "/" and no prefix, "a/x", "a/y", "b"
    // give the folder "a/" once and the item "b".
    for (const QString &name : storage.names(bucket, prefix)) {
        QString entry = name;
        bool folder = false;
        if (!delimiter.isEmpty()) {
            // Searches past the prefix, so its own delimiters do not count: prefix "a/" and name
            // "a/b/c" give the folder "a/b/".
            const qsizetype at = name.indexOf(delimiter, prefix.size());
            if (at >= 0) {
                entry = name.left(at + delimiter.size());
                folder = true;
            }
        }
        // Byte order, as the names come, and as the token was written.
        if (entry == last || (!after.isEmpty() && entry.toUtf8() <= after.toUtf8()))
            continue;
        // Reached only by a further entry that would be given, so a listing of exactly maxResults
        // entries ends without a page token.
        if (given == maxResults) {
            more = true;
            break;
        }
        if (folder)
            prefixes.append(entry);
        else
            items.append(QJsonObject {{QStringLiteral("name"), entry}, {QStringLiteral("bucket"), bucket}});
        last = entry;
        ++given;
    }
    QJsonObject body {{QStringLiteral("prefixes"), prefixes}, {QStringLiteral("items"), items}};
    // The token is the last entry itself, a folder included: "a/" becomes "YS8". The next call
    // skips everything up to and including it, so the other names in that folder fold into "a/"
    // and are skipped as well.
    if (more)
        body.insert(QStringLiteral("nextPageToken"),
            QString::fromLatin1(
                last.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    return Response::json(body);
}

// POST /v0/b/{bucket}/o: uploads by each protocol of the service, chosen by
// X-Goog-Upload-Protocol or uploadType: media (the body is the bytes),
// multipart (a metadata part and a media part) and resumable (a start
// request with the metadata, answered with the address the bytes then go
// to in one or more requests, the last one finalizing).
class UploadRoute {
public:
    UploadRoute(Server &server, const TokenVerifier &verifier, StorageService &storage)
        : m_server(server), m_verifier(verifier), m_storage(storage), m_resumable(storage.incomingFolder())
    {
    }

    Response answer(const Request &request)
    {
        // An upload_id settles the matter before the protocol is looked at, as such a request
        // belongs to a session already started.
        if (request.hasQuery(QStringLiteral("upload_id")))
            return continueResumable(request);
        switch (protocolOf(request)) {
        case Protocol::Media: return media(request);
        case Protocol::Multipart: return multipart(request);
        case Protocol::Resumable: return startResumable(request);
        }
        // Not reached, since protocolOf() returns one of the three values or throws.
        return {};
    }

private:
    enum class Protocol { Media, Multipart, Resumable };

    static Protocol protocolOf(const Request &request)
    {
        // "raw" in the header and "media" in the query mean the same protocol; mapping one to the
        // other keeps the comparison below from seeing a conflict.
        const auto named = [](QString protocol) {
            protocol = protocol.trimmed().toLower();
            return protocol == QLatin1String("raw") ? QStringLiteral("media") : protocol;
        };
        const QString header = named(QString::fromLatin1(request.header("x-goog-upload-protocol")));
        const QString query = named(request.queryValue(QStringLiteral("uploadType")));
        if (!header.isEmpty() && !query.isEmpty() && header != query)
            throw StorageError(400, QStringLiteral("X-Goog-Upload-Protocol and uploadType name different protocols."));
        const QString protocol = header.isEmpty() ? query : header;
        // A request that names no protocol is taken as a plain media upload.
        if (protocol.isEmpty() || protocol == QLatin1String("media"))
            return Protocol::Media;
        if (protocol == QLatin1String("multipart"))
            return Protocol::Multipart;
        if (protocol == QLatin1String("resumable"))
            return Protocol::Resumable;
        throw StorageError(400,
            QStringLiteral("Upload protocol \"%1\" is not supported: use media, multipart or resumable.")
                .arg(protocol));
    }

    // The name from the query or the metadata; both must agree.
    static QString objectName(const Request &request, const QJsonObject &resource)
    {
        const QString inQuery = request.queryValue(QStringLiteral("name"));
        const QJsonValue inResource = resource.value(QStringLiteral("name"));
        // A number or an object as name is refused here because toString() would turn it into an
        // empty string and the mistake would pass unnoticed. Missing and null both count as not
        // given.
        if (!inResource.isUndefined() && !inResource.isNull() && !inResource.isString())
            throw StorageError(400, QStringLiteral("Metadata field name must be a string."));
        if (!inQuery.isEmpty() && !inResource.toString().isEmpty() && inQuery != inResource.toString())
            throw StorageError(400, QStringLiteral("The object name of the query and of the metadata differ."));
        // May be empty when neither place has a name; authorize() then puts it to checkNames().
        return inQuery.isEmpty() ? inResource.toString() : inQuery;
    }

    // Throws 400 for bad names, 401 for a bad token and 403 for missing rights, in that order.
    // Each of the three protocols passes through here before its bytes reach m_storage.
    void authorize(const Request &request, const QString &bucket, const QString &name) const
    {
        checkNames(bucket, name);
        if (!StorageService::canWrite(caller(request, m_verifier), name))
            throw StorageError(403, QStringLiteral("Permission denied."));
    }

    Response stored(const StoredObject &object) const { return Response::json(m_storage.metadataJson(object)); }

    Response media(const Request &request)
    {
        const QString bucket = request.param(QStringLiteral("bucket"));
        // The body is nothing but the object's bytes here, so the query is the only place for the
        // name.
        const QString name = request.queryValue(QStringLiteral("name"));
        authorize(request, bucket, name);
        QString contentType = QString::fromLatin1(request.header("content-type"));
        if (contentType.isEmpty())
            contentType = QString::fromLatin1(request.header("x-goog-upload-header-content-type"));
        UploadFields fields;
        fields.contentType = contentType;
        // bodyFile can be used without a test because the route is registered with
        // addUploadRoute(), which has the body written to a file.
        return stored(m_storage.put(bucket, name, *request.bodyFile, fields));
    }

    Response multipart(const Request &request)
    {
        const QString bucket = request.param(QStringLiteral("bucket"));
        const QByteArray boundary = multipartBoundary(request.header("content-type"));
        if (boundary.isEmpty()) {
            throw StorageError(
                400, QStringLiteral("A multipart upload needs a multipart/related body with its boundary."));
        }
        // A token that is not valid is refused before the body is taken apart.
        caller(request, m_verifier);
        // The name may stand only in the metadata part, so the body has to be split before the
        // rights to that name can be checked. Until then the parts lie in the incoming folder and
        // no object has changed.
        MultipartUpload upload = splitMultipart(*request.bodyFile, boundary, m_storage.incomingFolder());
        const QString name = objectName(request, upload.resource);
        authorize(request, bucket, name);
        return stored(m_storage.put(bucket, name, *upload.media, uploadFields(upload.resource, upload.mediaType)));
    }

    Response startResumable(const Request &request)
    {
        if (request.header("x-goog-upload-command").trimmed().toLower() != "start") {
            throw StorageError(
                400, QStringLiteral("A resumable upload starts with the header X-Goog-Upload-Command: start."));
        }
        const QString bucket = request.param(QStringLiteral("bucket"));
        const QJsonObject resource = resourceOf(request);
        ResumableUploads::Session session;
        session.bucket = bucket;
        session.name = objectName(request, resource);
        // Settles the rights for the whole session; the requests that follow are recognised by
        // their upload_id.
        authorize(request, bucket, session.name);
        // The announced size is optional. Without it the session keeps its default, and the final
        // comparison applies only to a size of 0 or more.
        if (request.headers.contains("x-goog-upload-header-content-length")) {
            bool ok = false;
            session.declaredSize = request.header("x-goog-upload-header-content-length").toLongLong(&ok);
            if (!ok || session.declaredSize < 0)
                throw StorageError(400, QStringLiteral("X-Goog-Upload-Header-Content-Length must be a size."));
            // Refuses an upload that is bound to fail before the client sends any of its bytes.
            if (session.declaredSize > m_server.limits().maxUploadBytes) {
                throw StorageError(
                    413, QStringLiteral("The upload is larger than %1 bytes.").arg(m_server.limits().maxUploadBytes));
            }
        }
        session.fields
            = uploadFields(resource, QString::fromLatin1(request.header("x-goog-upload-header-content-type")));
        // Copied because the session is moved away on the next line while the address still needs
        // the name.
        const QString name = session.name;
        const QString id = m_resumable.start(std::move(session));
        // Carries what continueResumable() compares: the bucket, the name and the upload_id.
        // Encoding turns the slash in "a/b" into "%2F", so the name stays one query value.
        const QByteArray address = m_server.baseUrl().toString().toUtf8() + "/v0/b/" + QUrl::toPercentEncoding(bucket)
            + "/o?name=" + QUrl::toPercentEncoding(name) + "&uploadType=resumable&upload_id=" + id.toLatin1()
            + "&upload_protocol=resumable";
        return Response::empty(200)
            .withHeader("X-Goog-Upload-Status", "active")
            .withHeader("X-Goog-Upload-URL", address)
            .withHeader("X-Goog-Upload-Chunk-Granularity", "262144")
            .withHeader("X-GUploader-UploadID", id.toLatin1());
    }

    Response continueResumable(const Request &request)
    {
        const QString id = request.queryValue(QStringLiteral("upload_id"));
        ResumableUploads::Session *session = m_resumable.find(id);
        // An unknown id and an id used with another bucket or name get the same answer. The name
        // may be left out, but must fit if it is there.
        if (!session || session->bucket != request.param(QStringLiteral("bucket"))
            || (request.hasQuery(QStringLiteral("name"))
                && request.queryValue(QStringLiteral("name")) != session->name))
            throw StorageError(404, QStringLiteral("No such upload session."));
        // A set makes order, case and spacing irrelevant: "upload, finalize" equals
        // "Finalize,upload". Empty entries are dropped, so a missing header leaves an empty set,
        // which is refused below.
        QSet<QByteArray> commands;
        for (const QByteArray &command : request.header("x-goog-upload-command").split(','))
            commands.insert(command.trimmed().toLower());
        commands.remove(QByteArray());
        const qint64 received = session->file->size();
        // Query and cancel count only when they stand alone; combined with another command they
        // remain in the set and lead to the 400 below.
        if (commands == QSet<QByteArray> {"query"})
            return progress("active", received);
        if (commands == QSet<QByteArray> {"cancel"}) {
            m_resumable.remove(id);
            return Response::empty(200).withHeader("X-Goog-Upload-Status", "cancelled");
        }
        // remove() tells whether the command was there, so whatever is left afterwards is unknown
        // or misplaced.
        const bool upload = commands.remove("upload");
        const bool finalize = commands.remove("finalize");
        if (!commands.isEmpty() || (!upload && !finalize)) {
            throw StorageError(400,
                QStringLiteral("X-Goog-Upload-Command must be query, cancel, upload, finalize or "
                               "\"upload, finalize\"."));
        }
        if (upload) {
            bool ok = false;
            // An absent or malformed offset is an error and not taken as 0, which could place the
            // bytes wrongly.
            const qint64 offset = request.header("x-goog-upload-offset").toLongLong(&ok);
            if (!ok)
                throw StorageError(400, QStringLiteral("An upload command needs X-Goog-Upload-Offset."));
            try {
                // The size limit is passed along because each request brings only a piece, while
                // the limit concerns the whole upload. Errors other than 413 keep the session, so
                // the client can ask for the state with query and carry on.
                ResumableUploads::append(*session, *request.bodyFile, offset, m_server.limits().maxUploadBytes);
            } catch (const StorageError &error) {
                // Too large can never finish.
                if (error.status() == 413)
                    m_resumable.remove(id);
                throw;
            }
        } else if (request.bodyFile->size() > 0) {
            throw StorageError(400, QStringLiteral("A finalize command without upload carries no bytes."));
        }
        // Read again, since an upload command has changed the file since the first reading.
        const qint64 size = session->file->size();
        if (!finalize)
            return progress("active", size);
        // The session survives this refusal: with 60 of 100 announced bytes the client can send
        // the other 40 from offset 60 and finalize again.
        if (session->declaredSize >= 0 && size != session->declaredSize) {
            throw StorageError(400,
                QStringLiteral("The upload has %1 of the %2 bytes announced.").arg(size).arg(session->declaredSize));
        }
        const StoredObject object = m_storage.put(session->bucket, session->name, *session->file, session->fields);
        // Only after put() has succeeded, so a failure there leaves the session for another try.
        // From here on the session pointer is dead; the answer uses the copies in object and size.
        m_resumable.remove(id);
        return stored(object)
            .withHeader("X-Goog-Upload-Status", "final")
            .withHeader("X-Goog-Upload-Size-Received", QByteArray::number(size));
    }

    // Tells the client how many bytes have arrived, which is where its next piece begins.
    static Response progress(const QByteArray &status, qint64 received)
    {
        return Response::empty(200)
            .withHeader("X-Goog-Upload-Status", status)
            .withHeader("X-Goog-Upload-Size-Received", QByteArray::number(received));
    }

    // The start request's body: the object's metadata, a JSON object.
    static QJsonObject resourceOf(const Request &request)
    {
        QTemporaryFile &body = *request.bodyFile;
        // The body is read into memory as a whole below, so it is held to 1 MiB, far less than an
        // upload's own limit may allow.
        if (body.size() > 1024 * 1024)
            throw StorageError(400, QStringLiteral("The metadata of an upload is too large."));
        const QByteArray text = body.readAll();
        // Metadata is optional: an empty body counts as an empty object, and the name must then
        // come from the query.
        if (text.trimmed().isEmpty())
            return {};
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            throw StorageError(400, QStringLiteral("The metadata of an upload must be a JSON object."));
        return document.object();
    }

    Server &m_server;
    const TokenVerifier &m_verifier;
    StorageService &m_storage;
    // Holds the sessions between requests, so they last as long as this object does.
    ResumableUploads m_resumable;
};

} // namespace

void registerStorageRoutes(Server &server, const TokenVerifier &verifier, StorageService &storage)
{
    // Shared because the handler is stored as a std::function, which must be copyable; the copies
    // all lead to the same sessions, and the route keeps them alive.
    auto uploads = std::make_shared<UploadRoute>(server, verifier, storage);
    server.addUploadRoute(QStringLiteral("POST"), QStringLiteral("/v0/b/{bucket}/o"),
        guarded([uploads](const Request &request) { return uploads->answer(request); }));

    server.addRoute(QStringLiteral("GET"), QStringLiteral("/v0/b/{bucket}/o/*"),
        guarded([&verifier, &storage](const Request &request) {
            const QString bucket = request.param(QStringLiteral("bucket"));
            const QString name = request.rest;
            // The wildcard route also receives the bare ".../o", which asks for the listing. Both
            // tests are needed: an object named "o" has a path with the same ending but a name
            // that is not empty, and ".../o/" has no name but is not a listing.
            if (name.isEmpty() && request.rawPath.endsWith("/o"))
                return listObjects(request, verifier, storage);
            checkNames(bucket, name);
            const auto claims = caller(request, verifier);
            // Looked up before the rights are decided, because the download token to compare with
            // is stored in the object.
            const auto object = storage.find(bucket, name);
            // Any one of three things opens the object: write access to the name, an admin's
            // claims, or one of the object's own download tokens, which works without signing in.
            const bool allowed = StorageService::canWrite(claims, name) || (claims && claims->admin)
                || (object && tokenMatches(*object, request.queryValue(QStringLiteral("token"))));
            // The rights come before the existence test, so a caller without them gets 403 either
            // way and cannot tell which names exist.
            if (!allowed)
                throw StorageError(403, QStringLiteral("Permission denied."));
            if (!object)
                throw StorageError(404, QStringLiteral("Not Found."));
            // Without alt=media the answer is the metadata; only that value gives the content
            // itself.
            if (request.queryValue(QStringLiteral("alt")) != QLatin1String("media"))
                return Response::json(storage.metadataJson(*object));
            Response response = Response::text(200, storage.read(*object), object->contentType.toUtf8());
            if (!object->cacheControl.isEmpty())
                response.withHeader("Cache-Control", object->cacheControl.toUtf8());
            return response;
        }));

    server.addRoute(QStringLiteral("GET"), QStringLiteral("/{bucket}/downloads/version.json"),
        guarded([&server](const Request &request) {
            // The bucket is the first path segment here, without the "/v0/b/" of the other routes,
            // and no token is asked for.
            const QString bucket = request.param(QStringLiteral("bucket"));
            if (!StorageService::isValidBucket(bucket))
                throw StorageError(400, QStringLiteral("Invalid bucket name."));
            // Never newer than the application built with it, so the installer
            // address (which nothing serves) is never followed.
            const QString version = QStringLiteral(TESSARON_STANDIN_APP_VERSION);
            return Response::json(QJsonObject {
                {QStringLiteral("version"), version},
                {QStringLiteral("url"),
                    server.baseUrl().toString() + QLatin1Char('/') + bucket
                        + QStringLiteral("/downloads/Tessaron-Setup-") + version + QStringLiteral(".exe")},
                {QStringLiteral("notes"), QString()},
            });
        }));

    server.addRoute(QStringLiteral("PATCH"), QStringLiteral("/v0/b/{bucket}/o/*"),
        guarded([&verifier, &storage](const Request &request) {
            const QString bucket = request.param(QStringLiteral("bucket"));
            checkNames(bucket, request.rest);
            // Stricter than reading: only canWrite() decides, and neither the admin flag nor a
            // download token is tested here.
            if (!StorageService::canWrite(caller(request, verifier), request.rest))
                throw StorageError(403, QStringLiteral("Permission denied."));
            // The body is parsed only after the rights are settled, so a caller without them gets
            // 403 even for broken JSON.
            const auto changes = request.jsonObject();
            if (!changes)
                throw StorageError(400, QStringLiteral("Body must be a JSON object."));
            return Response::json(storage.metadataJson(storage.updateMetadata(bucket, request.rest, *changes)));
        }));

    server.addRoute(QStringLiteral("DELETE"), QStringLiteral("/v0/b/{bucket}/o/*"),
        guarded([&verifier, &storage](const Request &request) {
            const QString bucket = request.param(QStringLiteral("bucket"));
            checkNames(bucket, request.rest);
            // The same check as for PATCH, made before the storage is touched.
            if (!StorageService::canWrite(caller(request, verifier), request.rest))
                throw StorageError(403, QStringLiteral("Permission denied."));
            // A StorageError from here becomes the answer through guarded(); 204 is sent only if
            // the call returns.
            storage.remove(bucket, request.rest);
            return Response::empty(204);
        }));
}

} // namespace tessaron::standin
