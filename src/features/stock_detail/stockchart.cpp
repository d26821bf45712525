/*
 * Fetches a stock's price line over REST and keeps the one for the selected period as observable
 * state. The notifier starts a load when constructed and again on each change of period; load()
 * asks the service, which checks and parses the reply, and hands the outcome to finish(). The
 * notifier holds the service by reference, so the service must outlive it.
 */
#include "features/stock_detail/stockchart.h"

#include "core/base/applogger.h"
#include "core/errors/appexception.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restrequest.h"

#include <QJsonObject>

namespace tessaron {

StockChartService::StockChartService(std::shared_ptr<RestClient> client) : m_client(std::move(client)) { }

StockChartService::~StockChartService() = default;

QCoro::Task<StockChartDataResponse> StockChartService::getStockPriceGraph(QString symbol, QString range)
{
    const QString upper = range.toUpper();
    // The symbol may come from a link: one path segment, whatever it holds.
    const QString path = QStringLiteral("/api/stocks/") + restPathSegment(symbol) + QStringLiteral("/chart");
    // A copy in the coroutine's frame keeps the client alive across the await, even if the service
    // is destroyed meanwhile.
    const std::shared_ptr<RestClient> client = m_client;
    RestResponse reply;
    try {
        QCoro::Task<RestResponse> call = client->get(path, {{QStringLiteral("range"), upper}});
        reply = co_await std::move(call);
    } catch (...) {
        // Whatever was thrown is logged and rethrown as an AppException, the base of
        // StockChartException too, so callers have one family to handle.
        const std::exception_ptr failure = std::current_exception();
        AppLogger::e(QStringLiteral("StockChartService: fetch failed for ") + symbol + QLatin1Char(' ') + upper,
            safeErrorMessage(failure));
        throw AppException::fromError(failure);
    }
    if (reply.statusCode != 200 || !reply.data.isObject()) {
        throw StockChartException(QStringLiteral("Stock chart fetch failed: status=%1, symbol=%2, range=%3")
                                      .arg(reply.statusCode)
                                      .arg(symbol, upper));
    }
    const QJsonValue points = reply.data.toObject().value(QLatin1String("points"));
    if (!points.isArray())
        throw StockChartException(QStringLiteral("Unexpected response: missing \"points\" array"));
    // The flag tells the parser whether this is the one-day range; comparing the upper-cased text
    // lets "1d" count as well.
    co_return parseStockChartPoints(points.toArray(), upper == QLatin1String("1D"));
}

StockChartNotifier::StockChartNotifier(QString symbol, StockChartService &service, QObject *parent)
    : StateNotifier(parent), m_symbol(std::move(symbol)), m_service(service)
{
    reload();
}

StockChartNotifier::~StockChartNotifier() = default;

QVariantList StockChartNotifier::pointList() const
{
    QVariantList list;
    list.reserve(m_data.points.size());
    for (const QPointF &point : m_data.points)
        list.append(point);
    return list;
}

void StockChartNotifier::selectTimeframe(StockChartTimeframe timeframe)
{
    if (timeframe == m_timeframe)
        return;
    // Set before the reload, because load() takes the period from this member.
    m_timeframe = timeframe;
    reload();
}

// A text that names no period is ignored and the current one stays.
void StockChartNotifier::selectTimeframeText(const QString &text)
{
    if (const std::optional<StockChartTimeframe> timeframe = stockChartTimeframeOfText(text))
        selectTimeframe(*timeframe);
}

QStringList StockChartNotifier::timeframeTexts()
{
    QStringList texts;
    for (StockChartTimeframe timeframe : stockChartTimeframes())
        texts.append(stockChartTimeframeText(timeframe));
    return texts;
}

QCoro::Task<> StockChartNotifier::load()
{
    // Kept locally because m_timeframe may change during the await, while the reply belongs to the
    // period asked for.
    const StockChartTimeframe timeframe = m_timeframe;
    auto result = co_await m_call.run(this, m_service.getStockPriceGraph(m_symbol, stockChartTimeframeText(timeframe)));
    if (!result)
        co_return; // a newer period's load runs, or the notifier is gone
    if (result->ok())
        m_data = std::move(result->value());
    else if (m_loaded != timeframe)
        m_data = {}; // another period's line is not this one's
    // Set after the comparison above, which needs the old value, and on failure too, so it matches
    // the line now held, even an empty one.
    m_loaded = timeframe;
    finish(*result);
}

} // namespace tessaron

#include "moc_stockchart.cpp"
