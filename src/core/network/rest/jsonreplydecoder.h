#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QString>

#include <qcorotask.h>

#include <functional>
#include <optional>

namespace tessaron {

// Decodes JSON reply bodies; large ones on a background worker so the event
// loop stays free.
class JsonReplyDecoder {
public:
    static constexpr qint64 kWorkerThreshold = 51200;

    struct Result {
        QJsonValue value; // null for an empty body
        QString error; // empty when the body was valid JSON
        bool ok() const { return error.isEmpty(); }
    };

    // By the announced length, else the actual size.
    static bool decodesOnWorker(std::optional<qint64> contentLength, qint64 actualSize);
    static Result decode(const QByteArray &body);
    static QCoro::Task<Result> decodeAsync(QByteArray body, std::optional<qint64> contentLength);
    // Runs `read` on the body, on the worker when the body is large; its answer.
    static QCoro::Task<bool> readAsync(
        std::function<bool(QByteArrayView)> read, QByteArray body, std::optional<qint64> contentLength);
    // application/json, text/json and any "+json" type.
    static bool isJsonContentType(const QByteArray &contentType);
};

} // namespace tessaron
