/*
 * Gives QML the dates and number texts of paper trading. The day methods pass their input to
 * WorkingDayUtils and MarketTime, with the present time taken from an injected clock. The number
 * methods first turn a loose QML value into a Decimal through exactOf, then format that, with a
 * fallback for values that cannot be read.
 */
#include "features/paper_trading/paperqml.h"

#include "core/base/clock.h"
#include "core/base/decimal.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"
#include "market/paper/workingdayutils.h"

#include <algorithm>
#include <optional>

namespace tessaron {

namespace {

// Text may carry grouping commas: "1,25,000.50" is read as 125000.50. A type without a case here,
// such as a bool or an unset value, gives nullopt, which callers must handle.
std::optional<Decimal> exactOf(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString: {
        QString text = value.toString();
        text.remove(u',');
        return Decimal::fromString(text);
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: return Decimal::fromInt(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return Decimal::fromDouble(value.toDouble());
    default: return std::nullopt;
    }
}

} // namespace

PaperDaysSingleton::PaperDaysSingleton(std::shared_ptr<Clock> clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock))
{
}

PaperDaysSingleton::~PaperDaysSingleton() = default;

PaperDaysSingleton *PaperDaysSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    ProviderContainer *container = ProviderWatchBase::container(engine);
    // An engine without a container still gets a working object, on the system clock.
    return new PaperDaysSingleton(container ? container->read(clockProvider) : SystemClock::shared());
}

// The clock is read at each call, so a QML binding keeps its old text until it is evaluated again.
QString PaperDaysSingleton::countdownText(const QDateTime &settlementDate) const
{
    return WorkingDayUtils::getSettlementCountdownText(settlementDate, m_clock->now());
}

int PaperDaysSingleton::daysUntil(const QDateTime &settlementDate) const
{
    return WorkingDayUtils::daysUntilSettlement(settlementDate, m_clock->now());
}

QDateTime PaperDaysSingleton::settlementDate(const QDateTime &tradeTime) const
{
    // An invalid trade time stands for a trade made now.
    return WorkingDayUtils::calculateSettlementDate(tradeTime.isValid() ? tradeTime : m_clock->now());
}

QString PaperDaysSingleton::dayKey(const QDateTime &instant) const
{
    return MarketTime::dayKey(instant);
}

QString PaperDaysSingleton::dayLabel(const QVariant &dayOrInstant) const
{
    // Text is taken as a day key as it stands; anything else is read as an instant and turned into
    // its market day first. A key without a label ends as empty text.
    const QString key = dayOrInstant.metaType().id() == QMetaType::QString
        ? dayOrInstant.toString()
        : MarketTime::dayKey(dayOrInstant.toDateTime());
    return MarketTime::dayLabel(key).value_or(QString());
}

QString PaperDaysSingleton::dateTimeLabel(const QDateTime &instant) const
{
    return MarketTime::label(instant);
}

QString PaperFormatSingleton::amount(const QVariant &value, int decimals) const
{
    // An unreadable value shows the placeholder rather than a zero, which would look like a real
    // amount. The three methods below do the same.
    const auto exact = exactOf(value);
    return exact ? DeskFormat::amount(*exact, decimals) : DeskFormat::placeholder;
}

QString PaperFormatSingleton::signedAmount(const QVariant &value) const
{
    const auto exact = exactOf(value);
    return exact ? DeskFormat::signedAmount(*exact) : DeskFormat::placeholder;
}

QString PaperFormatSingleton::rupees(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    return exact ? DeskFormat::rupees(*exact, decimals) : DeskFormat::placeholder;
}

QString PaperFormatSingleton::signedRupees(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    return exact ? DeskFormat::signedRupees(*exact, decimals) : DeskFormat::placeholder;
}

QString PaperFormatSingleton::fixed(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    if (!exact)
        return QStringLiteral("-");
    // The clamp limits what QML can ask for: -1 gives no decimals and 9 gives six.
    const QString text = exact->toFixed(std::clamp(decimals, 0, 6));
    // Finds text made only of zeros, points and minus signs, so "-0.00" loses its minus. "-1.00"
    // has a further digit and keeps it.
    const bool zero = text.count(u'0') + text.count(u'.') + text.count(u'-') == text.size();
    return zero && text.startsWith(u'-') ? text.mid(1) : text;
}

int PaperFormatSingleton::sign(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    if (!exact)
        return 0;
    // The sign is taken after rounding so that it agrees with the number on screen: -0.004 counts
    // as 0 at two decimals but as -1 at three. Unreadable values count as 0 as well.
    const Decimal shown = exact->rounded(std::clamp(decimals, 0, 12));
    return shown.isZero() ? 0 : (shown.isNegative() ? -1 : 1);
}

QString PaperFormatSingleton::orderPlacedText(const QString &type, const QVariant &units, const QString &symbol) const
{
    // Unreadable units fall back to a default Decimal, so the message is still built.
    const auto exact = exactOf(units).value_or(Decimal());
    // Only the exact text "sell" gives "Sell"; every other type reads as "Buy". For "sell", 10 and
    // ABC the text starts "Sell order placed for 10 units of ABC".
    return (type == QLatin1String("sell") ? QStringLiteral("Sell") : QStringLiteral("Buy"))
        + QStringLiteral(" order placed for ") + exact.toFixed(0) + QStringLiteral(" units of ") + symbol
        + QStringLiteral(". Settlement in T+2.");
}

} // namespace tessaron

#include "moc_paperqml.cpp"
