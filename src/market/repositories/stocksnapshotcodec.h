#pragma once

#include "market/models/stockmodel.h"
#include "market/repositories/snapshotdecodeerror.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

// The stock list's conversions: a live snapshot text or a REST body into
// StockModels, and a list into its cache rows. The task forms run the work on
// a one-shot background worker and resume on the caller's thread; the plain
// forms are what the workers run.
class StockSnapshotCodec {
public:
    StockSnapshotCodec() = delete;

    // {"stocks": [...]} gives the mapped rows (non-objects and rows without
    // a symbol dropped); any other JSON gives nothing; text that is not JSON
    // throws SnapshotDecodeError, a list past maxReplyRows() TooManyRowsError.
    static QCoro::Task<std::optional<QList<StockModel>>> decodeLive(QString text);
    // The rows of "stocks", as decodeLive reads them; nothing when it is not
    // a list, so that a malformed reply is never taken for an empty market.
    static QCoro::Task<std::optional<QList<StockModel>>> decodeRest(QJsonObject body);
    // Each stock's JSON object, in order.
    static QCoro::Task<QJsonArray> encodeCache(QList<StockModel> stocks);
    // The same list as compact JSON text.
    static QCoro::Task<QByteArray> encodeCacheText(QList<StockModel> stocks);

    static std::optional<QList<StockModel>> decodeLiveNow(const QString &text);
    static std::optional<QList<StockModel>> decodeLiveNow(const QByteArray &utf8);
    static std::optional<QList<StockModel>> decodeRestNow(const QJsonObject &body);
    static QJsonArray encodeCacheNow(const QList<StockModel> &stocks);
    static QByteArray encodeCacheTextNow(const QList<StockModel> &stocks);
};

} // namespace tessaron
