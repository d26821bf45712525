/*
 * Fetches a stock's order book through a Firebase callable function and prepares it for display.
 * MarketDepthNotifier::load() runs depthFrom(), which awaits the service; parseMarketDepthResult()
 * checks the untyped reply and raises an AppException on a wrong shape. A successful result
 * replaces m_state and then both level tables, and finish() receives every result that is still
 * current. The share and total texts are computed from m_state on each read, so they need no
 * updating of their own.
 */
#include "features/stock_detail/marketdepth.h"

#include "core/time/figureformat.h"

#include "core/errors/appexception.h"
#include "core/firebase/firebasefunctions.h"
#include "core/time/figureformat.h"
#include "kits/desk/deskformat.h"
#include "market/models/jsonreaderror.h"

#include <QJsonObject>
#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace {

AppException depthFailure(const QString &message)
{
    return AppException(AppExceptionKind::unknown, message);
}

// Names the received type for error messages; typeName() has nothing to give for an invalid
// variant, hence the fixed word.
QString variantKind(const QVariant &value)
{
    return value.isValid() ? QString::fromLatin1(value.typeName()) : QStringLiteral("null");
}

bool absent(const QVariant &value)
{
    // Covers both a key missing from the map, which reads as an invalid variant, and an explicit
    // null.
    return !value.isValid() || value.isNull();
}

// Numbers truncate; absent or null is 0.
qint64 wholeTotal(const QVariantMap &data, const QString &key)
{
    const QVariant value = data.value(key);
    if (absent(value))
        return 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::QString || value.typeId() == QMetaType::Bool)
        throw depthFailure(QStringLiteral("Unexpected \"%1\": %2").arg(key, variantKind(value)));
    // Rounds toward zero: 12.9 gives 12 and -12.9 gives -12.
    return qint64(std::trunc(number));
}

QList<DepthLevelRow> shownLevels(const QList<DepthOrder> &orders)
{
    // Takes the first levels in the order received, without sorting; a shorter list gives fewer
    // rows. The position becomes the row's index, which the level tables are set up with.
    QList<DepthLevelRow> rows;
    for (int i = 0; i < orders.size() && i < MarketDepthNotifier::ShownLevels; ++i)
        rows.append({i, QString::number(orders[i].orderCount), depthformat::quantity(orders[i].quantity),
            depthformat::price(orders[i].orderBookOrderPrice)});
    return rows;
}

// Keeps the service: the notifier may be gone when the call resumes.
QCoro::Task<MarketDepthResponse> depthFrom(std::shared_ptr<MarketDepthService> service, QString symbol)
{
    QCoro::Task<MarketDepthResponse> call = service->getMarketDepth(symbol);
    MarketDepthResponse response = co_await std::move(call);
    co_return response;
}

} // namespace

namespace depthformat {

QString price(double value)
{
    return DeskFormat::price(value);
}

QString quantity(qint64 value)
{
    // The formatter works on doubles, which hold whole numbers exactly up to 2^53.
    return DeskFormat::whole(double(value));
}

// An unchanged quote reads as a gain: "+0.00".
QString signedPrice(double value)
{
    return FigureFormat::plusFromZero(value);
}

QString signedPercent(double value)
{
    return FigureFormat::plusFromZero(value) + QLatin1Char('%');
}

} // namespace depthformat

MarketDepthResponse parseMarketDepthResult(const QVariant &result)
{
    // The type is checked up front because toMap() on another kind would quietly give an empty
    // map, and so an empty book.
    if (result.typeId() != QMetaType::QVariantMap)
        throw depthFailure(QStringLiteral("Unexpected response format: ") + variantKind(result));
    const QVariantMap reply = result.toMap();
    // A reply without "success" is not refused here and goes on to its "data".
    if (reply.value(QStringLiteral("success")) == QVariant(false)) {
        const QVariant error = reply.value(QStringLiteral("error"));
        throw depthFailure(absent(error) ? QStringLiteral("Failed to fetch market depth") : error.toString());
    }
    const QVariant data = reply.value(QStringLiteral("data"));
    if (!absent(data) && data.typeId() != QMetaType::QVariantMap)
        throw depthFailure(QStringLiteral("Unexpected \"data\": ") + variantKind(data));
    // Absent "data" turns into an empty map, from which wholeTotal() reads 0 for both sides.
    const QVariantMap book = data.toMap();
    MarketDepthResponse response;
    try {
        response.marketDepth = MarketDepth::fromJson(QJsonObject::fromVariantMap(book));
    } catch (const JsonReadError &error) {
        // Rethrown as the same kind of exception as the other checks here, so callers need not
        // know the JSON reader's type.
        throw depthFailure(error.message());
    }
    response.totalBuyQty = wholeTotal(book, QStringLiteral("totalBuyQty"));
    response.totalSellQty = wholeTotal(book, QStringLiteral("totalSellQty"));
    return response;
}

MarketDepthService::MarketDepthService(std::shared_ptr<FirebaseFunctions> functions) : m_functions(std::move(functions))
{
}

MarketDepthService::~MarketDepthService() = default;

QCoro::Task<MarketDepthResponse> MarketDepthService::getMarketDepth(QString symbol)
{
    // Held locally so that the functions object outlives the call even if the service does not.
    const std::shared_ptr<FirebaseFunctions> functions = m_functions;
    QCoro::Task<QVariant> call = functions->httpsCallable(QStringLiteral("get_market_depth"))
                                     .call(QVariantMap {{QStringLiteral("symbol"), symbol}});
    const QVariant result = co_await std::move(call);
    co_return parseMarketDepthResult(result);
}

MarketDepthNotifier::MarketDepthNotifier(QString symbol, std::shared_ptr<MarketDepthService> service, QObject *parent)
    : StateNotifier(parent), m_symbol(std::move(symbol)), m_service(std::move(service))
{
    // Set before the first load, so state() names its stock while the book is still empty.
    m_state.symbol = m_symbol;
    reload();
}

MarketDepthNotifier::~MarketDepthNotifier() = default;

double MarketDepthNotifier::buyShare() const
{
    const qint64 sum = m_state.totalBuyQty + m_state.totalSellQty;
    // 3000 bought and 1000 sold give 3000 / 4000 = 0.75; the test on the sum avoids dividing by
    // zero.
    return sum > 0 ? double(m_state.totalBuyQty) / double(sum) : 0;
}

QString MarketDepthNotifier::buyShareText() const
{
    return DeskFormat::percent(buyShare() * 100, 1, false);
}

QString MarketDepthNotifier::sellShareText() const
{
    // Taken as the remainder of the buy share, so 0.75 there gives "25.0%" here.
    return DeskFormat::percent((1 - buyShare()) * 100, 1, false);
}

QString MarketDepthNotifier::buyTotalText() const
{
    return depthformat::quantity(m_state.totalBuyQty) + QStringLiteral(" Units (") + buyShareText() + u')';
}

QString MarketDepthNotifier::sellTotalText() const
{
    return depthformat::quantity(m_state.totalSellQty) + QStringLiteral(" Units (") + sellShareText() + u')';
}

QCoro::Task<> MarketDepthNotifier::load()
{
    // From here until the result is tested no member may be used, because the notifier may be
    // destroyed while the call is pending.
    QCoro::Task<MarketDepthResponse> call = depthFrom(m_service, m_symbol);
    auto result = co_await m_call.run(this, std::move(call));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        const MarketDepthResponse &response = result->value();
        // The whole state is replaced, so the symbol has to be supplied again or it would be lost.
        // A failed load skips this block and leaves the earlier book and tables as they were.
        m_state = {response.marketDepth, response.totalBuyQty, response.totalSellQty, m_symbol};
        m_buyLevels.setRows(shownLevels(m_state.marketDepth.buyMarketDepthList));
        m_sellLevels.setRows(shownLevels(m_state.marketDepth.sellMarketDepthList));
    }
    // Comes after the state and tables are updated, so whoever it notifies reads the new book.
    finish(*result);
}

} // namespace tessaron

#include "moc_marketdepth.cpp"
