/*
 * Loads a company's financial reports over REST and turns the JSON into FundamentalReport values
 * with short period labels. FundamentalsDocument starts a reload on construction; its fetch()
 * passes copies of the service and symbol to a free coroutine, which awaits getFinancials(). That
 * checks the reply's status and hands the body to reportsOf(), which builds the reports through
 * fromJson(). An empty list means there are no reports, while a failure travels as an exception,
 * and callers rely on that difference.
 */
#include "features/stock_detail/fundamentals.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "core/errors/httperror.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restrequest.h"
#include "market/utils/jsonreaders.h"

#include <QJsonArray>
#include <QJsonValue>

#include <stdexcept>

namespace tessaron {

namespace {

// Strings pass unchanged, even empty ones, so callers that care must test for emptiness as well;
// other kinds go through asString().
std::optional<QString> reportText(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return value.isString() ? value.toString() : asString(value);
}

// The first key that is present and not null.
QJsonValue firstOf(const QJsonObject &json, const char *key, const char *fallback)
{
    // An empty string under the first key counts as present and keeps the fallback from being
    // read.
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isUndefined() || value.isNull() ? json.value(QLatin1String(fallback)) : value;
}

// Takes the service and symbol by value: the coroutine frame owns both, so the request can finish
// after the document that started it is destroyed.
QCoro::Task<QList<FundamentalReport>> financialsFrom(std::shared_ptr<FundamentalsService> service, QString symbol)
{
    QCoro::Task<QList<FundamentalReport>> call = service->getFinancials(symbol);
    co_return co_await std::move(call);
}

QList<FundamentalReport> reportsOf(const QJsonObject &body)
{
    const QJsonValue entries = body.value(u"entries");
    // A missing or null list means no reports, but any other kind that is not an array is an
    // error.
    if (entries.isUndefined() || entries.isNull())
        return {};
    if (!entries.isArray())
        throw AppException(AppExceptionKind::unknown, QStringLiteral("Unexpected financials entries"));
    QList<FundamentalReport> reports;
    for (const QJsonValue &entry : entries.toArray()) {
        // One malformed entry fails the whole read, so a partial list is not mistaken for the full
        // one.
        if (!entry.isObject())
            throw AppException(AppExceptionKind::unknown, QStringLiteral("Unexpected financials entry"));
        reports.append(FundamentalReport::fromJson(entry.toObject()));
    }
    return reports;
}

} // namespace

namespace fundamentals {

QString shortFiscalYear(const std::optional<QString> &year)
{
    if (!year || year->isEmpty())
        return QStringLiteral("—");
    QStringList parts = year->split(u'-');
    if (parts.size() != 2)
        return *year;
    // Pads on the left to four characters, so "80" becomes "0080"; longer parts are not cut.
    parts[0] = parts[0].rightJustified(4, u'0');
    // "2081" shrinks to "81"; a single character is left alone.
    if (parts[1].size() >= 2)
        parts[1] = parts[1].right(2);
    return parts.join(u'-');
}

std::optional<QString> quarterOf(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    static const char *const names[] = {"first quarter", "second quarter", "third quarter", "fourth quarter"};
    // The names below are lower case, so the input has to be folded before comparing: " Second
    // Quarter " matches at i = 1 and gives "Q2".
    const QString key = text->trimmed().toLower();
    for (int i = 0; i < 4; ++i) {
        if (key == QLatin1String(names[i]))
            return QStringLiteral("Q%1").arg(i + 1);
    }
    return std::nullopt;
}

} // namespace fundamentals

QString FundamentalReport::columnLabel() const
{
    const QString year = fundamentals::shortFiscalYear(fiscalYear);
    // The quarter is tested first: a report with both "Q4" and an annual type is labelled by its
    // quarter.
    if (quarterShort && !quarterShort->isEmpty())
        return year + u' ' + *quarterShort;
    if (reportType && reportType->toLower().contains(QLatin1String("annual")))
        return year + QStringLiteral(" Annual");
    return year;
}

FundamentalReport FundamentalReport::fromJson(const QJsonObject &json)
{
    FundamentalReport r;
    r.fiscalYear = reportText(firstOf(json, "fiscalYearNepali", "fyName"));
    r.quarterShort = fundamentals::quarterOf(reportText(json.value(u"quarter")));
    // The worded quarter wins when quarterOf() knows it; otherwise the short form is taken as
    // sent, without a check that it reads "Q1" to "Q4".
    if (!r.quarterShort)
        r.quarterShort = reportText(json.value(u"quarterShort"));
    r.reportType = reportText(json.value(u"reportType"));
    r.eps = asDouble(firstOf(json, "eps", "epsValue"));
    r.peValue = asDouble(json.value(u"peValue"));
    r.paidUpCapital = asDouble(json.value(u"paidUpCapital"));
    r.profitAmount = asDouble(json.value(u"profitAmount"));
    r.netWorthPerShare = asDouble(json.value(u"netWorthPerShare"));
    r.submittedDate = reportText(json.value(u"submittedDate"));
    return r;
}

FundamentalsService::FundamentalsService(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

FundamentalsService::~FundamentalsService() = default;

QCoro::Task<QList<FundamentalReport>> FundamentalsService::getFinancials(QString symbol)
{
    // The local copy keeps the client alive across the co_await, even if this service is destroyed
    // meanwhile.
    const std::shared_ptr<RestClient> client = m_client;
    const QString upper = symbol.trimmed().toUpper();
    QString segment;
    try {
        segment = restPathSegment(upper); // a linked symbol stays inside its segment
    } catch (const std::invalid_argument &) {
        co_return {}; // names no company
    }
    // Whatever is thrown inside this block, including the status failure and the entry errors from
    // reportsOf(), is logged below before it leaves the coroutine.
    try {
        QCoro::Task<RestResponse> call
            = client->get(QStringLiteral("/api/stocks/") + segment + QStringLiteral("/financials"));
        const RestResponse reply = co_await std::move(call);
        if (reply.statusCode == 404)
            co_return {};
        if (reply.statusCode != 200 || !reply.data.isObject()) {
            // A refused or unusable reply is a failed read, never "no reports".
            AppLogger::w(
                QStringLiteral("FundamentalsService: financials non-200 (%1) for ").arg(reply.statusCode) + upper);
            throw AppException::fromStatusCode(reply.statusCode);
        }
        co_return reportsOf(reply.data.toObject());
    } catch (const HttpError &failure) {
        // Callers get an AppException in place of the HttpError.
        const AppException error = AppException::fromHttpError(failure);
        AppLogger::e(QStringLiteral("FundamentalsService: financials failed (") + upper + u')', error.message());
        throw error;
    } catch (...) {
        // Converted for the log message only; the bare throw passes on the original exception with
        // its own type.
        const AppException error = AppException::fromError(std::current_exception());
        AppLogger::e(QStringLiteral("FundamentalsService: financials failed (") + upper + u')', error.message());
        throw;
    }
}

FundamentalsDocument::FundamentalsDocument(
    QString symbol, std::shared_ptr<FundamentalsService> service, QObject *parent)
    : ResultNotifier(parent), m_symbol(std::move(symbol)), m_service(std::move(service))
{
    // Called in the body, when m_symbol and m_service are set and virtual calls reach this class's
    // fetch().
    reload();
}

FundamentalsDocument::~FundamentalsDocument() = default;

QCoro::Task<QList<FundamentalReport>> FundamentalsDocument::fetch()
{
    return financialsFrom(m_service, m_symbol);
}

} // namespace tessaron

#include "moc_fundamentals.cpp"
