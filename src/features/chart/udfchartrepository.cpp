/*
 * Turns one history request into a candle series in a single coroutine: it works out the time
 * window from the clock, awaits the REST client, then checks the HTTP status, the shape of the
 * body and the body's own status field before the bars are parsed. Each check relies on the one
 * before it, so their order matters. Failures are logged in detail here, while the exception
 * carries a short sentence for the page.
 */
#include "features/chart/udfchartrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/network/rest/restclient.h"
#include "features/chart/chartexceptions.h"
#include "features/chart/udfbars.h"

#include <QJsonObject>

Q_LOGGING_CATEGORY(lcChart, "tessaron.chart")

namespace tessaron {

UdfChartRepository::UdfChartRepository(std::shared_ptr<RestClient> client, Clock &clock)
    : m_client(std::move(client)), m_clock(&clock)
{
}

UdfChartRepository::~UdfChartRepository() = default;

QCoro::Task<CandleSeries> UdfChartRepository::fetchCandles(
    QString symbol, CandleTimeframe timeframe, std::optional<int> countback)
{
    // Only locals after the await: the repository may be gone by then.
    const std::shared_ptr<RestClient> client = m_client;
    // Normalised once, so " abc " is requested, logged and parsed as "ABC".
    const QString code = symbol.trimmed().toUpper();
    const CandleTimeframeInfo &frame = info(timeframe);
    const QDateTime now = m_clock->now();
    const qint64 to = now.toSecsSinceEpoch();
    // The window ends now and reaches back by the lookback in seconds: with `to` at 1000000 and a
    // lookback of one hour, `from` is 996400.
    const qint64 from = to - qint64(std::chrono::seconds(frame.lookback).count());
    const RestQuery query {{QStringLiteral("symbol"), code}, {QStringLiteral("resolution"), frame.resolution},
        {QStringLiteral("from"), QString::number(from)}, {QStringLiteral("to"), QString::number(to)},
        {QStringLiteral("countback"), QString::number(countback.value_or(frame.countback))}};

    RestResponse response;
    try {
        auto call = client->get(QStringLiteral("/udf/history"), query);
        response = co_await std::move(call);
    } catch (const RestFailure &) {
        const std::exception_ptr error = std::current_exception();
        AppLogger::e(
            QStringLiteral("UdfChart: /udf/history %1 %2 failed").arg(code, frame.resolution), errorText(error));
        const AppException safe = AppException::fromError(error);
        throw CandleChartException(safe.message(), safe.kind(), safe.statusCode());
    }

    const int status = response.statusCode;
    if (status != 200 || !response.data.isObject()) {
        AppLogger::w(QStringLiteral("UdfChart: non-200 (%1) for %2").arg(status).arg(code));
        if (status != 200) {
            throw CandleChartException(QStringLiteral("Chart could not load right now (%1).").arg(status),
                AppException::fromStatusCode(status).kind(), status);
        }
        throw CandleChartException(QStringLiteral("Chart data could not be read right now."));
    }
    const QJsonObject body = response.data.toObject();
    // A reply of 200 can still report a failure in "s". A missing "s" reads as an empty string and
    // goes on to the parser, as "no_data" does.
    if (body.value(QLatin1String("s")).toString() == QLatin1String("error")) {
        AppLogger::w(QStringLiteral("UdfChart: error status for %1").arg(code),
            body.value(QLatin1String("errmsg")).toString().left(200));
        throw CandleChartException(QStringLiteral("Chart could not load right now."));
    }
    co_return parseUdfBars(body, code, timeframe);
}

} // namespace tessaron
