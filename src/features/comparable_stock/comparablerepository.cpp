/*
 * Fetches a stock's peers and the day's movers over REST and turns the JSON into typed results.
 * Both fetch methods go through get(), which returns the body of a 200 reply and throws otherwise;
 * each then insists on a JSON object before calling fromJson. A RestFailure is logged and rethrown
 * as a ComparableException whose text can be shown as it stands. One shared reply rule words the
 * server's error code, for error bodies and for friendlyMessage alike.
 */
#include "features/comparable_stock/comparablerepository.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "core/network/rest/replymessage.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"

#include <QJsonObject>

#include <stdexcept>

namespace tessaron {

namespace {

const QString kNoData = QStringLiteral("No comparison data for this stock yet.");

const ReplyMessageRule &comparableReplies()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ReplyMessageRule rule {.codes = {{QStringLiteral("symbol_not_found_or_no_data"), kNoData}}};
    return rule;
}

} // namespace

std::optional<QString> ComparableRepository::messageFromBody(const QJsonValue &body)
{
    return replyMessage(body, comparableReplies());
}

QString ComparableRepository::friendlyMessage(const QString &text)
{
    return comparableReplies().sentence(text);
}

QCoro::Task<QJsonValue> ComparableRepository::get(QString path, QList<QPair<QString, QString>> query)
{
    RestResponse response;
    try {
        // path is passed without a move because the failure log below still needs it; query is not
        // read again and can be moved.
        auto call = m_client->get(path, std::move(query));
        response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(QStringLiteral("Comparable: ") + path + QStringLiteral(" failed"), errorText(error));
        const AppException safe = AppException::fromError(error);
        const auto &reply = failure.response();
        // A 404 gets the no-data sentence whatever its body says. For other statuses the body's
        // own message wins, and a failure that came without a reply falls back to the general
        // message for the error.
        if (reply && reply->statusCode == 404)
            throw ComparableException(kNoData, safe.kind(), 404);
        const std::optional<QString> message = reply ? messageFromBody(reply->data) : std::nullopt;
        throw ComparableException(message.value_or(safe.message()), safe.kind(), safe.statusCode());
    }
    // A reply that raised no exception must still be exactly 200: a 204 without a message in its
    // body ends as "Could not load right now (204)."
    if (response.statusCode == 200)
        co_return response.data;
    throw ComparableException(messageFromBody(response.data)
                                  .value_or(QStringLiteral("Could not load right now (%1).").arg(response.statusCode)),
        AppException::fromStatusCode(response.statusCode).kind(), response.statusCode);
}

QCoro::Task<ComparableResult> ComparableRepository::fetchComparable(QString symbol)
{
    QString segment;
    try {
        // One segment: "/", "?" and "#" in a typed symbol cannot reach another path.
        segment = restPathSegment(symbol.trimmed().toUpper());
    } catch (const std::invalid_argument &) {
        // A symbol that cannot form a path segment reads as a stock without data, and no request
        // is sent.
        throw ComparableException(kNoData);
    }
    auto call = get(QStringLiteral("/api/comparable/") + segment, {{QStringLiteral("limit"), QStringLiteral("10")}});
    const QJsonValue body = co_await std::move(call);
    // A 200 reply can still hold null or an array, which fromJson could not take. This exception
    // carries only its sentence, with no status code.
    if (!body.isObject())
        throw ComparableException(QStringLiteral("No comparison data available."));
    co_return ComparableResult::fromJson(body.toObject());
}

QCoro::Task<MoversResult> ComparableRepository::fetchMovers()
{
    auto call = get(QStringLiteral("/api/movers"), {{QStringLiteral("count"), QStringLiteral("10")}});
    const QJsonValue body = co_await std::move(call);
    if (!body.isObject())
        throw ComparableException(QStringLiteral("Top Movers is unavailable right now."));
    co_return MoversResult::fromJson(body.toObject());
}

} // namespace tessaron
