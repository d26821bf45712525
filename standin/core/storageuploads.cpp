/*
 * Moves uploaded bytes from request bodies into temporary files, block by block, so that large
 * media is not held in memory. splitMultipart finds the delimiters of a two-part body, parses the
 * first part as JSON and copies the second to a new file. ResumableUploads collects a body in
 * chunks instead: start gives an id, find turns it into a session, append adds to that session's
 * file and remove ends it. Refusals are thrown as StorageError, 400 or 413 for a bad request and
 * 500 for trouble with a file.
 */
#include "standin/core/storageuploads.h"

#include "standin/core/standinlogging.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <QUuid>

namespace tessaron::standin {

namespace {

constexpr qint64 Block = 1024 * 1024;
// The metadata of an upload is small; more is refused rather than read.
constexpr qint64 MaxResourceBytes = 1024 * 1024;
constexpr qint64 MaxPartHeadBytes = 64 * 1024;

StorageError badMultipart(const QString &why)
{
    return StorageError(400, QStringLiteral("Malformed multipart upload: ") + why);
}

// Logs the file name and the system's error but puts neither in the message for the client. The
// result is only returned; callers have to throw it.
StorageError cannotStore(const QFileDevice &file)
{
    qCWarning(lcStandin).noquote() << "Cannot write an upload to" << file.fileName() << ":" << file.errorString();
    return StorageError(500, QStringLiteral("Could not store the object."));
}

std::unique_ptr<QTemporaryFile> newUploadFile(const QString &folder)
{
    auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/upload-XXXXXX"));
    if (!file->open())
        throw cannotStore(*file);
    file->fileName(); // named, so that it shows in the folder
    return file;
}

// Moves the file's position. A failed seek or the end of the file gives fewer bytes or none, so a
// comparison with expected bytes simply fails.
QByteArray readAt(QFile &file, qint64 at, qint64 size)
{
    if (!file.seek(at))
        return {};
    return file.read(size);
}

// Where needle starts in file at or after from; -1 when nowhere.
qint64 findInFile(QFile &file, const QByteArray &needle, qint64 from)
{
    const QByteArrayMatcher matcher(needle);
    // For a 10-byte needle each read takes Block + 9 bytes while at moves by Block, so a needle
    // starting on a block's last byte is still whole in that read.
    for (qint64 at = from; at < file.size(); at += Block) {
        // Blocks overlap by the needle's length less one, to find it across two.
        const QByteArray block = readAt(file, at, Block + needle.size() - 1);
        if (const qsizetype hit = matcher.indexIn(block); hit >= 0)
            return at + hit;
        if (block.size() < Block + needle.size() - 1)
            break;
    }
    return -1;
}

// Copies exactly size bytes to the position that to already has. A source that ends early throws,
// so that a short copy cannot pass for a whole one; a size of 0 only flushes.
void copyRange(QFile &from, qint64 at, qint64 size, QFileDevice &to)
{
    if (!from.seek(at))
        throw cannotStore(from);
    while (size > 0) {
        const QByteArray block = from.read(std::min(size, Block));
        if (block.isEmpty())
            throw cannotStore(from);
        if (to.write(block) != block.size())
            throw cannotStore(to);
        size -= block.size();
    }
    // Some errors, such as a full disk, may show only when buffered bytes go out.
    if (!to.flush())
        throw cannotStore(to);
}

// One part's head, from the line break ending its delimiter: its headers
// (lower-case names) and where its body starts.
QMap<QByteArray, QByteArray> readPartHead(QFile &body, qint64 lineEnd, qint64 *bodyStart)
{
    const QByteArray text = readAt(body, lineEnd, MaxPartHeadBytes);
    // A head without headers is found too, with end at 0. For \r\nA: b\r\n\r\n end is 6, the
    // header text is the 4 bytes from offset 2, and the body starts at lineEnd + 10.
    const qsizetype end = text.indexOf("\r\n\r\n");
    if (!text.startsWith("\r\n") || end < 0)
        throw badMultipart(QStringLiteral("a part has no complete head"));
    QMap<QByteArray, QByteArray> headers;
    const QByteArray lines = end == 0 ? QByteArray() : text.mid(2, end - 2);
    // Splitting at the line feed can leave a carriage return, which trimmed() drops. A repeated
    // name keeps its last value.
    for (const QByteArray &line : lines.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    *bodyStart = lineEnd + end + 4;
    return headers;
}

} // namespace

UploadFields uploadFields(const QJsonObject &resource, const QString &fallbackType)
{
    UploadFields fields;
    const auto text = [&](const QString &key) -> std::optional<QString> {
        const QJsonValue value = resource.value(key);
        if (value.isUndefined() || value.isNull())
            return std::nullopt;
        if (!value.isString())
            throw StorageError(400, QStringLiteral("Metadata field %1 must be a string.").arg(key));
        return value.toString();
    };
    // Only an absent or null contentType falls back; an empty string is a given value and stays.
    fields.contentType = text(QStringLiteral("contentType")).value_or(fallbackType);
    fields.cacheControl = text(QStringLiteral("cacheControl"));
    const QJsonValue custom = resource.value(QStringLiteral("metadata"));
    if (!custom.isUndefined() && !custom.isNull()) {
        // toObject() turns any other type into an empty object, which any_of would let pass, so
        // isObject() has to refuse it.
        const QJsonObject object = custom.toObject();
        if (!custom.isObject()
            || std::any_of(object.begin(), object.end(), [](const QJsonValue &value) { return !value.isString(); }))
            throw StorageError(400, QStringLiteral("Metadata field metadata must be an object of strings."));
        fields.customMetadata = object;
    }
    return fields;
}

QByteArray multipartBoundary(const QByteArray &contentType)
{
    const QList<QByteArray> parameters = contentType.split(';');
    if (parameters.first().trimmed().toLower() != "multipart/related")
        return {};
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray parameter = parameters[i].trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "boundary")
            continue;
        QByteArray boundary = parameter.mid(equals + 1).trimmed();
        if (boundary.size() >= 2 && boundary.startsWith('"') && boundary.endsWith('"'))
            boundary = boundary.mid(1, boundary.size() - 2);
        // MIME allows a boundary 70 characters at most. The first boundary parameter decides, even
        // when it is refused here.
        return boundary.size() <= 70 ? boundary : QByteArray();
    }
    return {};
}

// All checks of the body come before the media file is created. An empty boundary must be refused
// by the caller, or any line starting with two dashes would count as a delimiter.
MultipartUpload splitMultipart(QFile &body, const QByteArray &boundary, const QString &folder)
{
    // When the body opens with the delimiter, its line break is missing and first becomes -2, so
    // that adding the delimiter's size still lands right behind the boundary. For abc the
    // delimiter has 7 bytes, and -2 + 7 = 5 is the length of --abc. -1 stays free to mean not
    // found.
    const QByteArray delimiter = "\r\n--" + boundary;
    // The first delimiter may open the body, without its line break.
    qint64 first = readAt(body, 0, delimiter.size() - 2) == delimiter.mid(2) ? -2 : findInFile(body, delimiter, 0);
    if (first == -1)
        throw badMultipart(QStringLiteral("no part starts with the boundary"));

    qint64 resourceStart = 0;
    readPartHead(body, first + delimiter.size(), &resourceStart);
    const qint64 resourceEnd = findInFile(body, delimiter, resourceStart);
    if (resourceEnd < 0)
        throw badMultipart(QStringLiteral("the metadata part does not end"));
    if (resourceEnd - resourceStart > MaxResourceBytes)
        throw StorageError(400, QStringLiteral("The metadata part is too large."));
    QJsonParseError error;
    const QJsonDocument resource
        = QJsonDocument::fromJson(readAt(body, resourceStart, resourceEnd - resourceStart), &error);
    if (error.error != QJsonParseError::NoError || !resource.isObject())
        throw badMultipart(QStringLiteral("the first part must be the metadata, a JSON object"));
    // After a delimiter, a line break announces another part and two dashes end the body.
    const qint64 afterResource = resourceEnd + delimiter.size();
    if (readAt(body, afterResource, 2) != "\r\n")
        throw badMultipart(QStringLiteral("there must be a metadata part and a media part"));

    qint64 mediaStart = 0;
    const QMap<QByteArray, QByteArray> mediaHead = readPartHead(body, afterResource, &mediaStart);
    const qint64 mediaEnd = findInFile(body, delimiter, mediaStart);
    if (mediaEnd < 0)
        throw badMultipart(QStringLiteral("the media part does not end"));
    if (readAt(body, mediaEnd + delimiter.size(), 2) != "--")
        throw badMultipart(QStringLiteral("there must be exactly two parts, metadata and media"));

    MultipartUpload upload;
    upload.resource = resource.object();
    upload.mediaType = QString::fromLatin1(mediaHead.value("content-type"));
    upload.media = newUploadFile(folder);
    copyRange(body, mediaStart, mediaEnd - mediaStart, *upload.media);
    return upload;
}

ResumableUploads::ResumableUploads(QString folder) : m_folder(std::move(folder)) { }

ResumableUploads::~ResumableUploads() = default;

QString ResumableUploads::start(Session session)
{
    if (m_sessions.size() >= std::size_t(MaxSessions)) {
        const auto oldest = std::min_element(m_sessions.begin(), m_sessions.end(),
            [](const auto &a, const auto &b) { return a.second.lastUse < b.second.lastUse; });
        qCInfo(lcStandin) << "Ended the resumable upload left alone longest: more than" << MaxSessions << "were open";
        m_sessions.erase(oldest);
    }
    session.file = newUploadFile(m_folder);
    // A counter, not a time: each use gets a higher number, so no two sessions tie for the oldest.
    session.lastUse = ++m_uses;
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    m_sessions.emplace(id, std::move(session));
    return id;
}

// The pointer leads into the map and holds until that session is removed, by remove or by a start
// that evicts it. Looking a session up counts as use and moves it to the back of the eviction
// order.
ResumableUploads::Session *ResumableUploads::find(const QString &id)
{
    const auto it = m_sessions.find(id);
    if (it == m_sessions.end())
        return nullptr;
    it->second.lastUse = ++m_uses;
    return &it->second;
}

void ResumableUploads::remove(const QString &id)
{
    m_sessions.erase(id);
}

void ResumableUploads::append(Session &session, QFile &chunk, qint64 offset, qint64 limit)
{
    // The file's size is the record of progress, so a chunk sent twice is refused: with 100 bytes
    // received, offset 0 gets 400.
    const qint64 received = session.file->size();
    if (offset != received) {
        throw StorageError(
            400, QStringLiteral("Upload offset %1 does not match the %2 bytes received.").arg(offset).arg(received));
    }
    // Both size checks come before any write, so a refused chunk leaves the file as it was. With
    // 100 bytes received and a limit of 150, a chunk of 50 fits and one of 51 gets 413.
    if (received + chunk.size() > limit)
        throw StorageError(413, QStringLiteral("The upload is larger than %1 bytes.").arg(limit));
    if (session.declaredSize >= 0 && received + chunk.size() > session.declaredSize) {
        throw StorageError(
            400, QStringLiteral("The upload is larger than the %1 bytes announced.").arg(session.declaredSize));
    }
    if (!session.file->seek(received))
        throw cannotStore(*session.file);
    copyRange(chunk, 0, chunk.size(), *session.file);
}

} // namespace tessaron::standin
