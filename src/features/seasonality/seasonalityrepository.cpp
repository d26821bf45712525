/*
 * Turns seasonality reads into REST calls and their replies into typed views. The fetch methods
 * build a path and query, hand them to get(), and parse the object it returns. get() is the one
 * place where a status or a failed call becomes a SeasonalityException, so the fetch methods check
 * no status themselves. Apart from the client pointer no state is held, so reads need no order
 * among themselves.
 */
#include "features/seasonality/seasonalityrepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "market/utils/ondemandjson.h"

#include <stdexcept>

namespace tessaron {

namespace {

// A refused path segment, a 404 and a "not_found" code share this sentence, so they read alike on
// the page.
const QString kSeasonNoData = QStringLiteral("No seasonality data for this yet.");

QList<QPair<QString, QString>> yearQuery(std::optional<int> minBsYear)
{
    // Without a value the parameter is left out altogether. A value of 0 is still a value and is
    // sent as "0".
    if (!minBsYear)
        return {};
    return {{QStringLiteral("minBsYear"), QString::number(*minBsYear)}};
}

// One path segment: a "/" or "?" inside a slug or a symbol reaches no other read.
QString seasonSegment(const QString &text)
{
    // Text refused as a segment reads as missing data. The callers build the path first, so no
    // request goes out for it.
    try {
        return restPathSegment(text);
    } catch (const std::invalid_argument &) {
        throw SeasonalityException(kSeasonNoData);
    }
}

} // namespace

std::optional<QString> SeasonalityRepository::messageFromBody(const QJsonValue &body)
{
    static const ReplyMessageRule rule {.codes = {{QStringLiteral("not_found"), kSeasonNoData}}, .textBody = false};
    return replyMessage(body, rule);
}

namespace {

// A report or grid whose caveats keep the reply's order.
template <typename View> View caveatsInOrder(const RestResponse &reply)
{
    // QJsonObject sorts its keys, so the order of the caveats is gone from the parsed data and is
    // read from the raw body instead.
    return View(reply.data.toObject(), ondemandjson::orderedMembers(reply.body, {"caveats"}));
}

} // namespace

QCoro::Task<RestResponse> SeasonalityRepository::get(QString path, QList<QPair<QString, QString>> query)
{
    RestResponse response;
    try {
        auto call = m_client->get(path, std::move(query));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("Seasonality: ") + path + QStringLiteral(" failed"), errorText(error));
        const AppException safe = AppException::fromError(error);
        const auto &reply = failure.response();
        // Checked before the body is read, so a 404 shows the fixed sentence whatever message its
        // reply carries.
        if (reply && reply->statusCode == 404)
            throw SeasonalityException(kSeasonNoData, safe.kind(), 404);
        // A failure may carry no reply at all. Then, or when the body has no usable message, the
        // text comes from the converted exception.
        const std::optional<QString> message = reply ? messageFromBody(reply->data) : std::nullopt;
        throw SeasonalityException(message.value_or(safe.message()), safe.kind(), safe.statusCode());
    }
    if (response.statusCode == 404)
        throw SeasonalityException(kSeasonNoData, AppExceptionKind::unknown, 404);
    // Another success status is no answer either: a 204 without a message ends below as
    // "Seasonality could not load right now (204)."
    if (response.statusCode == 200) {
        if (!response.data.isObject())
            throw SeasonalityException(QStringLiteral("Seasonality is not available yet."));
        co_return response;
    }
    throw SeasonalityException(
        messageFromBody(response.data)
            .value_or(QStringLiteral("Seasonality could not load right now (%1).").arg(response.statusCode)),
        AppException::fromStatusCode(response.statusCode).kind(), response.statusCode);
}

QCoro::Task<SeasonalityCatalogue> SeasonalityRepository::fetchCatalogue()
{
    auto call = get(QStringLiteral("/api/seasonality/list"), {});
    co_return SeasonalityCatalogue::fromJson((co_await std::move(call)).data.toObject());
}

QCoro::Task<SeasonalityReport> SeasonalityRepository::fetchTarget(QString slug, std::optional<int> minBsYear)
{
    auto call = get(QStringLiteral("/api/seasonality/") + seasonSegment(slug), yearQuery(minBsYear));
    co_return caveatsInOrder<SeasonalityReport>(co_await std::move(call));
}

QCoro::Task<SeasonalityReport> SeasonalityRepository::fetchSymbol(QString symbol)
{
    // Trimmed and upper-cased before it becomes a segment: " abc " asks for ABC.
    auto call = get(QStringLiteral("/api/seasonality/symbol/") + seasonSegment(symbol.trimmed().toUpper()), {});
    co_return caveatsInOrder<SeasonalityReport>(co_await std::move(call));
}

QCoro::Task<SeasonalityGrid> SeasonalityRepository::fetchCompare(std::optional<int> minBsYear)
{
    auto call = get(QStringLiteral("/api/seasonality/compare"), yearQuery(minBsYear));
    co_return caveatsInOrder<SeasonalityGrid>(co_await std::move(call));
}

QCoro::Task<SeasonalityGrid> SeasonalityRepository::fetchCalendar(int monthsAhead)
{
    auto call = get(
        QStringLiteral("/api/seasonality/calendar"), {{QStringLiteral("monthsAhead"), QString::number(monthsAhead)}});
    co_return caveatsInOrder<SeasonalityGrid>(co_await std::move(call));
}

} // namespace tessaron
