/*
 * Fetches the dividend leaderboard and a stock's recent dividends, and converts the JSON replies
 * into value types. Both service methods follow one path: build the request, await it inside a try
 * block that logs and rethrows failures as AppException, then check the body and read its
 * "entries". The small readers at the top decide what an absent field becomes, and entriesOf()
 * serves both replies.
 */
#include "market/repositories/dividendservice.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "market/repositories/marketrecordsfetch.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QUrl>

namespace tessaron {

namespace {

QString text(const QJsonObject &json, const char *key)
{
    return asString(json.value(QLatin1String(key)));
}

// Keeps "not given" apart from "given but empty": null or absent yields nullopt, while an empty
// string yields a set optional holding it.
std::optional<QString> optionalText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return asString(value);
}

double number(const QJsonObject &json, const char *key)
{
    // An unreadable number becomes 0 and can no longer be told from a real 0 in the reply.
    return asDouble(json.value(QLatin1String(key))).value_or(0.0);
}

// The objects of a reply's "entries" (absent: none); throws when it is not an array.
QJsonArray entriesOf(const QJsonObject &body)
{
    const QJsonValue entries = body.value(QLatin1String("entries"));
    if (entries.isUndefined() || entries.isNull())
        return {};
    if (!entries.isArray())
        throw AppException(AppExceptionKind::unknown, QStringLiteral("Unexpected dividend entries"));
    return entries.toArray();
}

} // namespace

DividendLeaderboardEntry DividendLeaderboardEntry::fromJson(const QJsonObject &json)
{
    DividendLeaderboardEntry entry;
    entry.symbol = text(json, "symbol");
    entry.companyName = text(json, "companyName");
    entry.sector = text(json, "sector");
    entry.fiscalYearAd = text(json, "fiscalYearAd");
    entry.fiscalYearBs = text(json, "fiscalYearBs");
    entry.totalDividendPct = number(json, "totalDividendPct");
    entry.bonusPct = number(json, "bonusPct");
    entry.cashPct = number(json, "cashPct");
    entry.bookClosureDateAd = optionalText(json, "bookClosureDateAd");
    entry.currentPrice = number(json, "currentPrice");
    entry.dividendYield = number(json, "dividendYield");
    return entry;
}

DividendLeaderboardResult DividendLeaderboardResult::fromJson(const QJsonObject &json)
{
    DividendLeaderboardResult result;
    const QJsonValue sort = json.value(QLatin1String("sort"));
    // Falls back to "total", the struct's own default, only when the field is absent or null; any
    // other value goes through asString().
    result.sort = sort.isUndefined() || sort.isNull() ? QStringLiteral("total") : asString(sort);
    result.fiscalYear = text(json, "fiscalYear");
    for (const QJsonValue &item : entriesOf(json)) {
        // Entries that are not objects are skipped, so the result may be shorter than the array.
        if (item.isObject())
            result.entries.append(DividendLeaderboardEntry::fromJson(item.toObject()));
    }
    return result;
}

DividendService::DividendService(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

DividendService::~DividendService() = default;

QCoro::Task<DividendLeaderboardResult> DividendService::getLeaderboard(QString sort, std::optional<QString> fiscalYear)
{
    // The coroutine's own share of the client, taken before the wait: it stays alive even if the
    // service is destroyed meanwhile, and nothing after the wait uses a member.
    const std::shared_ptr<RestClient> client = m_client;
    RestQuery query {{QStringLiteral("sort"), sort}};
    // An unset year and an empty one are treated alike: neither sends fiscal_year.
    if (fiscalYear && !fiscalYear->isEmpty())
        query.append({QStringLiteral("fiscal_year"), *fiscalYear});
    // Declared outside the try block because it is read afterwards. Only the call is guarded, so a
    // refused or malformed reply does not pass through this catch and its log line.
    RestResponse reply;
    try {
        QCoro::Task<RestResponse> call = client->get(QStringLiteral("/api/dividends/leaderboard"), query);
        reply = co_await std::move(call);
    } catch (...) {
        const AppException error = AppException::fromError(std::current_exception());
        AppLogger::e(QStringLiteral("DividendService: leaderboard failed (sort=") + sort
                + QStringLiteral(", fiscalYear=") + fiscalYear.value_or(QStringLiteral("null")) + QLatin1Char(')'),
            error.message());
        // Throws the converted AppException; a bare throw would pass on the original exception
        // instead.
        throw error;
    }
    co_return DividendLeaderboardResult::fromJson(
        requireObjectBody(reply, QStringLiteral("DividendService: leaderboard non-200 (%1)")));
}

QCoro::Task<QList<DividendEntry>> DividendService::getRecentDividends(QString symbol, int limit)
{
    const std::shared_ptr<RestClient> client = m_client;
    const QString upper = symbol.trimmed().toUpper();
    // The symbol is normalised first and then encoded, so it stays a single path segment: " a/b "
    // becomes "A/B" and then "A%2FB". The encoded form is plain ASCII, so fromLatin1 loses
    // nothing.
    const QString path = QStringLiteral("/api/stocks/") + QString::fromLatin1(QUrl::toPercentEncoding(upper))
        + QStringLiteral("/corporate-actions");
    RestResponse reply;
    try {
        QCoro::Task<RestResponse> call = client->get(path, {{QStringLiteral("limit"), QString::number(limit)}});
        reply = co_await std::move(call);
    } catch (...) {
        const AppException error = AppException::fromError(std::current_exception());
        AppLogger::e(
            QStringLiteral("DividendService: corporate-actions failed (") + upper + QLatin1Char(')'), error.message());
        throw error;
    }
    // Has to come before requireObjectBody, which is given the message for replies other than 200;
    // here a 404 is a valid answer with no dividends.
    if (reply.statusCode == 404)
        co_return QList<DividendEntry> {}; // a stock without corporate actions
    const QJsonObject body
        = requireObjectBody(reply, QStringLiteral("DividendService: corporate-actions non-200 (%1) for ") + upper);
    QList<DividendEntry> dividends;
    for (const QJsonValue &item : entriesOf(body)) {
        // The limit goes out with the request, but the kind is filtered only here, so fewer
        // dividends than the limit may come back: five entries with two of another kind give
        // three.
        if (item.isObject() && asString(item[u"kind"]) == QLatin1String("dividend"))
            dividends.append(DividendEntry::fromJson(item.toObject()));
    }
    co_return dividends;
}

} // namespace tessaron

#include "moc_dividendservice.cpp"
