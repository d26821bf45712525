/*
 * Turns reply bodies into a QJsonValue or an error text. Large bodies are parsed, or handed to a
 * caller's reader, on the thread pool; decodeAsync and readAsync share one size rule for that.
 */
#include "core/network/rest/jsonreplydecoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

namespace tessaron {

bool JsonReplyDecoder::decodesOnWorker(std::optional<qint64> contentLength, qint64 actualSize)
{
    // The announced length wins even if it differs from the body: 60000 announced with 1000 bytes
    // present goes to the worker. Exactly 51200 does too.
    return contentLength.value_or(actualSize) >= kWorkerThreshold;
}

JsonReplyDecoder::Result JsonReplyDecoder::decode(const QByteArray &body)
{
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty())
        return {QJsonValue(QJsonValue::Null), {}};
    QJsonParseError error;
    if (trimmed.startsWith('{') || trimmed.startsWith('[')) {
        const QJsonDocument doc = QJsonDocument::fromJson(trimmed, &error);
        if (error.error != QJsonParseError::NoError)
            return {{}, error.errorString() + QStringLiteral(" at offset ") + QString::number(error.offset)};
        return {doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), {}};
    }
    // A bare value ("true", 12, "text"): QJsonDocument holds only containers.
    const QJsonDocument doc = QJsonDocument::fromJson('[' + trimmed + ']', &error);
    // Wrapped in brackets, 12 parses as [12]. A body of 1,2 becomes a valid array of two and is
    // refused here.
    if (error.error != QJsonParseError::NoError || doc.array().size() != 1)
        return {{}, error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not one value")};
    return {doc.array().first(), {}};
}

QCoro::Task<JsonReplyDecoder::Result> JsonReplyDecoder::decodeAsync(
    QByteArray body, std::optional<qint64> contentLength)
{
    if (!decodesOnWorker(contentLength, body.size()))
        co_return decode(body);
    QFuture<Result> decoding = QtConcurrent::run(&JsonReplyDecoder::decode, body);
    Result result = co_await decoding;
    co_return result;
}

QCoro::Task<bool> JsonReplyDecoder::readAsync(
    std::function<bool(QByteArrayView)> read, QByteArray body, std::optional<qint64> contentLength)
{
    if (!decodesOnWorker(contentLength, body.size()))
        co_return read(body);
    // `read` runs on a pool thread here but on the calling thread for a small body, so it must
    // work on both.
    QFuture<bool> reading = QtConcurrent::run([read = std::move(read), body = std::move(body)] { return read(body); });
    const bool done = co_await reading;
    co_return done;
}

bool JsonReplyDecoder::isJsonContentType(const QByteArray &contentType)
{
    // Cuts parameters: "application/json; charset=utf-8" compares as "application/json".
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime == "text/json" || mime.endsWith("+json");
}

} // namespace tessaron
