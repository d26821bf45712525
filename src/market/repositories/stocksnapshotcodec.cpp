/*
 * Converts the stock list in both directions: live text goes to StockSnapshotScanner, a parsed
 * REST body to mapStocks, and a list goes out as a QJsonArray or as text appended stock by stock.
 * The task forms move their argument into a QtConcurrent lambda that calls the matching plain
 * form, so a worker owns its input. An exception thrown there is kept in the future and thrown
 * again where the task awaits it.
 */
#include "market/repositories/stocksnapshotcodec.h"

#include "market/models/replyrows.h"
#include "market/repositories/backendstockmapping.h"
#include "market/repositories/stocksnapshotscanner.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

namespace tessaron {

namespace {

QList<StockModel> mapStocks(const QJsonArray &rows)
{
    // Counts the rows as sent, before the ones dropped below, and comes before the reserve so that
    // a list past the limit costs no memory.
    checkReplyRows(rows.size(), QStringLiteral("stocks"));
    QList<StockModel> stocks;
    stocks.reserve(rows.size());
    for (const QJsonValue &row : rows) {
        if (!row.isObject())
            continue;
        const QJsonObject object = row.toObject();
        // Tested on the raw object, so that a row to be dropped is not mapped first.
        if (namesStock(object))
            stocks.append(mapBackendStock(object));
    }
    return stocks;
}

} // namespace

std::optional<QList<StockModel>> StockSnapshotCodec::decodeLiveNow(const QByteArray &utf8)
{
    return StockSnapshotScanner::scan(utf8);
}

std::optional<QList<StockModel>> StockSnapshotCodec::decodeLiveNow(const QString &text)
{
    return StockSnapshotScanner::scan(QStringView(text));
}

std::optional<QList<StockModel>> StockSnapshotCodec::decodeRestNow(const QJsonObject &body)
{
    const QJsonValue stocks = body.value(QLatin1StringView("stocks"));
    // {"stocks": []} passes and gives an empty list; null or a missing key stops here.
    if (!stocks.isArray())
        return std::nullopt;
    return mapStocks(stocks.toArray());
}

QJsonArray StockSnapshotCodec::encodeCacheNow(const QList<StockModel> &stocks)
{
    QJsonArray rows;
    for (const StockModel &stock : stocks)
        rows.append(stock.toJson());
    return rows;
}

QByteArray StockSnapshotCodec::encodeCacheTextNow(const QList<StockModel> &stocks)
{
    // For 300 stocks the reserve is 384002 bytes, the last 2 being the brackets; a longer text
    // still fits, as the array grows when needed.
    QByteArray text;
    // A stock's text is about a kilobyte: one allocation for most lists.
    text.reserve(stocks.size() * 1280 + 2);
    text.append('[');
    for (qsizetype i = 0; i < stocks.size(); ++i) {
        // The comma goes before a row, not after it, so none trails; an empty list gives "[]".
        if (i > 0)
            text.append(',');
        stocks.at(i).appendJson(text);
    }
    text.append(']');
    return text;
}

QCoro::Task<std::optional<QList<StockModel>>> StockSnapshotCodec::decodeLive(QString text)
{
    QFuture<std::optional<QList<StockModel>>> work
        = QtConcurrent::run([text = std::move(text)] { return decodeLiveNow(text); });
    co_return co_await work;
}

QCoro::Task<std::optional<QList<StockModel>>> StockSnapshotCodec::decodeRest(QJsonObject body)
{
    QFuture<std::optional<QList<StockModel>>> work
        = QtConcurrent::run([body = std::move(body)] { return decodeRestNow(body); });
    co_return co_await work;
}

QCoro::Task<QJsonArray> StockSnapshotCodec::encodeCache(QList<StockModel> stocks)
{
    // The list came by value and shares its data with the caller's until one of them changes it. A
    // caller that edits its list meanwhile gets its own copy, and the worker keeps the rows as
    // they were.
    QFuture<QJsonArray> work = QtConcurrent::run([stocks = std::move(stocks)] { return encodeCacheNow(stocks); });
    co_return co_await work;
}

QCoro::Task<QByteArray> StockSnapshotCodec::encodeCacheText(QList<StockModel> stocks)
{
    QFuture<QByteArray> work = QtConcurrent::run([stocks = std::move(stocks)] { return encodeCacheTextNow(stocks); });
    co_return co_await work;
}

} // namespace tessaron
