/*
 * Sends the board's two REST requests and turns the replies into typed values. The scan reports
 * trouble by throwing, so that the page has a sentence to show. The sector list reports none: it
 * comes back empty and the scan is unaffected.
 */
#include "features/ema_board/emaboardrepository.h"

#include "core/network/rest/restclient.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>

namespace tessaron::emaboard {

const ScanEndpoint &EmaScannerRepository::endpoint()
{
    static const ScanEndpoint board {QStringLiteral("EMA Scanner"), QStringLiteral("/api/ema"),
        QStringLiteral("EmaScanner"),
        {{QStringLiteral("missing_params"), QStringLiteral("Scan parameters were missing.")},
            {QStringLiteral("invalid_timeframe"), QStringLiteral("This timeframe is not supported.")},
            {QStringLiteral("missing_symbol"), QStringLiteral("Stock symbol is missing.")}}};
    return board;
}

QCoro::Task<EmaScannerResponse> EmaScannerRepository::scan(std::optional<QDate> day, std::optional<QString> sector)
{
    // These four are sent with each scan. Without a day and a sector nothing else is, and an empty
    // sector counts as none.
    ScanFilters::Parameters parameters {{QStringLiteral("indicator"), QStringLiteral("ema")},
        {QStringLiteral("fast"), QStringLiteral("9")}, {QStringLiteral("slow"), QStringLiteral("30")},
        {QStringLiteral("timeframe"), QStringLiteral("1D")}};
    if (sector && !sector->isEmpty())
        parameters.append({QStringLiteral("sector"), *sector});
    if (day)
        parameters.append({QStringLiteral("date"), day->toString(QStringLiteral("yyyy-MM-dd"))});
    QJsonValue body;
    // Carries message, kind and status code out of the handler. Only a ScanException is
    // translated; another exception reaches the caller as it is.
    std::optional<EmaScannerException> failure;
    try {
        QCoro::Task<QJsonValue> call = m_requests->get(endpoint(), QStringLiteral("/api/ema/scan"), parameters);
        body = co_await std::move(call);
    } catch (const ScanException &e) {
        failure.emplace(e.message(), e.kind(), e.statusCode());
    }
    if (failure)
        throw *failure;
    // A reply can arrive without error and still hold an array or null; fromJson is given objects
    // only.
    if (!body.isObject())
        throw EmaScannerException(QStringLiteral("EMA Scanner returned an unexpected response."));
    co_return EmaScannerResponse::fromJson(body.toObject());
}

QCoro::Task<QStringList> EmaScannerRepository::fetchSectors()
{
    QStringList sectors;
    RestResponse reply;
    try {
        QCoro::Task<RestResponse> call = m_client->get(QStringLiteral("/api/ema/list"));
        reply = co_await std::move(call);
    } catch (...) {
        co_return sectors;
    }
    if (reply.statusCode != 200 || !reply.data.isObject())
        co_return sectors;
    const QJsonValue list = reply.data.toObject().value(u"sectors");
    if (!list.isArray())
        co_return sectors;
    for (const QJsonValue &entry : list.toArray()) {
        // Entries that are not text go through asString. Blank ones are dropped, but kept text is
        // not trimmed, and order and duplicates stay as sent.
        const QString text = entry.isString() ? entry.toString() : asString(entry);
        if (!text.trimmed().isEmpty())
            sectors.append(text);
    }
    co_return sectors;
}

} // namespace tessaron::emaboard
