/*
 * Reads the 52-week reply into entries, sorts them into tabs and holds the current reply for its
 * watchers. The notifier starts loading when it is built; load() awaits the service, which passes
 * the object body of a 200 reply to the parser. One malformed element fails the whole parse, so a
 * reply is taken complete or not at all. The tab rule lives in inTab(), and filterFor() applies it
 * without changing the reply's order.
 */
#include "features/market_info/nepse52week.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "market/models/jsonreaderror.h"
#include "market/models/modeljson.h"

#include <QJsonArray>

#include <cmath>

namespace tessaron {

using namespace modeljson;

Nepse52WeekEntry Nepse52WeekEntry::fromJson(const QJsonObject &json)
{
    Nepse52WeekEntry entry;
    entry.symbol = requireText(json, QStringLiteral("symbol"));
    entry.companyName = readText(json, QStringLiteral("companyName"));
    entry.ltp = readOptionalDouble(json, QStringLiteral("ltp"));
    entry.fiftyTwoWeekHigh = readOptionalDouble(json, QStringLiteral("fiftyTwoWeekHigh"));
    entry.fiftyTwoWeekLow = readOptionalDouble(json, QStringLiteral("fiftyTwoWeekLow"));
    entry.pctFromHigh = readOptionalDouble(json, QStringLiteral("pctFromHigh"));
    entry.pctFromLow = readOptionalDouble(json, QStringLiteral("pctFromLow"));
    return entry;
}

QJsonObject Nepse52WeekEntry::toJson() const
{
    // The calls are qualified because inside this member the plain name toJson finds the member
    // itself and hides the namespace's functions.
    return QJsonObject {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("companyName"), companyName},
        {QStringLiteral("ltp"), modeljson::toJson(ltp)},
        {QStringLiteral("fiftyTwoWeekHigh"), modeljson::toJson(fiftyTwoWeekHigh)},
        {QStringLiteral("fiftyTwoWeekLow"), modeljson::toJson(fiftyTwoWeekLow)},
        {QStringLiteral("pctFromHigh"), modeljson::toJson(pctFromHigh)},
        {QStringLiteral("pctFromLow"), modeljson::toJson(pctFromLow)},
    };
}

QString Nepse52WeekEntry::toString() const
{
    // All texts go into one arg() call, which fills the places in a single pass. With chained
    // calls, a company name containing "%3" would be taken for a place and overwritten.
    return QStringLiteral("Nepse52WeekEntry(symbol: %1, companyName: %2, ltp: %3, fiftyTwoWeekHigh: %4, "
                          "fiftyTwoWeekLow: %5, pctFromHigh: %6, pctFromLow: %7)")
        .arg(symbol, companyName, describe(ltp), describe(fiftyTwoWeekHigh), describe(fiftyTwoWeekLow),
            describe(pctFromHigh), describe(pctFromLow));
}

QJsonObject Nepse52WeekResponse::toJson() const
{
    QJsonArray list;
    for (const Nepse52WeekEntry &entry : entries)
        list.append(entry.toJson());
    return QJsonObject {{QStringLiteral("asOfDate"), asOfDate}, {QStringLiteral("source"), source},
        {QStringLiteral("count"), count}, {QStringLiteral("entries"), list}};
}

QString Nepse52WeekResponse::toString() const
{
    QStringList shown;
    for (const Nepse52WeekEntry &entry : entries)
        shown.append(entry.toString());
    // The count is turned into text first because the arg() form with several arguments takes
    // strings only.
    return QStringLiteral("Nepse52WeekResponse(asOfDate: %1, source: %2, count: %3, entries: [%4])")
        .arg(asOfDate, source, QString::number(count), shown.join(QStringLiteral(", ")));
}

namespace {

// The text form of whatever stands under the key; empty when missing or null.
QString anyText(const QJsonObject &json, const QString &key)
{
    const QJsonValue value = json.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Arrays and objects end here too, so asOfDate and source never fail the parse, unlike entries
    // and count.
    return {};
}

} // namespace

Nepse52WeekResponse parseNepse52WeekResponse(const QJsonObject &json)
{
    Nepse52WeekResponse response;
    const QJsonValue entries = json.value(QStringLiteral("entries"));
    // A missing or null list passes this check, and toArray() then yields an empty array, so the
    // reply parses with no entries. A string, number, bool or object under the key throws.
    if (!entries.isNull() && !entries.isUndefined() && !entries.isArray())
        throw JsonReadError(QStringLiteral("entries"), QStringLiteral("expected a list"));
    const QJsonArray list = entries.toArray();
    for (qsizetype at = 0; at < list.size(); ++at) {
        // The path counts from 0: a fault in the third element is reported under "entries[2]".
        const QString path = QStringLiteral("entries[%1]").arg(at);
        if (!list.at(at).isObject())
            throw JsonReadError(path, QStringLiteral("expected an object"));
        // fromJson() knows only the keys of its own object, so its error is rethrown with the
        // element's place in the list.
        try {
            response.entries.append(Nepse52WeekEntry::fromJson(list.at(at).toObject()));
        } catch (const JsonReadError &error) {
            throw error.within(path);
        }
    }
    response.asOfDate = anyText(json, QStringLiteral("asOfDate"));
    response.source = anyText(json, QStringLiteral("source"));
    const QJsonValue count = json.value(QStringLiteral("count"));
    if (!count.isNull() && !count.isUndefined() && !count.isDouble())
        throw JsonReadError(QStringLiteral("count"), QStringLiteral("expected a number"));
    // Truncated; a count beyond the integers reads as 0, never cast.
    const double number = count.toDouble();
    response.count = std::isfinite(number) && std::abs(number) < 9e15 ? qint64(number) : 0;
    return response;
}

// Each optional is tested before it is read, so an entry lacking a figure drops out of the tabs
// that need it but stays under "all".
bool inTab(const Nepse52WeekEntry &entry, Nepse52WeekTab tab)
{
    switch (tab) {
    case Nepse52WeekTab::all: return true;
    // The bound is included and there is no upper limit: -5.0 and -4.2 match, -5.01 doesn't, and a
    // positive distance matches as well. nearLow mirrors this with 5.0.
    case Nepse52WeekTab::nearHigh: return entry.pctFromHigh && *entry.pctFromHigh >= -5.0;
    case Nepse52WeekTab::nearLow: return entry.pctFromLow && *entry.pctFromLow <= 5.0;
    case Nepse52WeekTab::highEqualsLtp:
        // A high of 0 is refused, since otherwise a stock with price 0 and high 0 would match. A
        // price above the stated high counts too, not just an equal one.
        return entry.ltp && entry.fiftyTwoWeekHigh && *entry.fiftyTwoWeekHigh > 0
            && *entry.ltp >= *entry.fiftyTwoWeekHigh;
    case Nepse52WeekTab::lowEqualsLtp:
        return entry.ltp && entry.fiftyTwoWeekLow && *entry.fiftyTwoWeekLow > 0 && *entry.ltp <= *entry.fiftyTwoWeekLow;
    }
    // Reached only by a value outside the five enumerators, such as one cast from an unchecked
    // int.
    return false;
}

QList<Nepse52WeekEntry> filterFor(const Nepse52WeekResponse &response, Nepse52WeekTab tab)
{
    if (tab == Nepse52WeekTab::all)
        return response.entries;
    QList<Nepse52WeekEntry> kept;
    for (const Nepse52WeekEntry &entry : response.entries) {
        if (inTab(entry, tab))
            kept.append(entry);
    }
    return kept;
}

QCoro::Task<Nepse52WeekResponse> Nepse52WeekService::get52Week()
{
    const QString path = QStringLiteral("/api/market/52-week");
    // Declared outside the try so that the status outlives it: the final throw stands after the
    // handlers and isn't logged by them a second time.
    int refused = 0;
    try {
        QCoro::Task<RestResponse> call = m_client->get(path);
        const RestResponse response = co_await std::move(call);
        if (response.statusCode == 404)
            co_return Nepse52WeekResponse {}; // nothing listed yet
        if (response.statusCode == 200 && response.data.isObject())
            co_return parseNepse52WeekResponse(response.data.toObject());
        // A 200 reply whose body is no object comes here as well.
        AppLogger::w(QStringLiteral("Nepse52WeekService: non-200 (%1) for %2").arg(response.statusCode).arg(path));
        refused = response.statusCode;
    } catch (const JsonReadError &error) {
        // Both handlers log and then use a bare throw, which passes on the same exception with its
        // own type, so callers can still tell a malformed reply from other failures.
        AppLogger::e(QStringLiteral("Nepse52WeekService: get52Week failed"), QString::fromUtf8(error.what()));
        throw;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Nepse52WeekService: get52Week failed"), QString::fromUtf8(error.what()));
        throw;
    }
    // Any other reply is a failed read, not a market without 52-week moves.
    throw AppException::fromStatusCode(refused);
}

Nepse52WeekNotifier::Nepse52WeekNotifier(Nepse52WeekService &service, QObject *parent)
    : StateNotifier(parent), m_service(service)
{
    // By the time the body runs, m_service, m_response and m_call are initialised, so a load begun
    // here finds them ready.
    reload();
}

Nepse52WeekNotifier::~Nepse52WeekNotifier() = default;

QCoro::Task<> Nepse52WeekNotifier::load()
{
    // A refresh shows the placeholder, not the old list.
    m_response.reset();
    // Sent before the await, so that watchers see the emptied response while the call is still
    // running.
    notify();
    auto result = co_await m_call.run(this, m_service.get52Week());
    // Without a result the load ends here: m_response isn't written and finish() isn't called.
    if (!result)
        co_return;
    // The value is stored before finish(), so whatever that sets off already finds the new list.
    // After a failure m_response stays empty from the reset above.
    if (result->ok())
        m_response = result->value();
    finish(*result);
}

} // namespace tessaron

#include "moc_nepse52week.cpp"
