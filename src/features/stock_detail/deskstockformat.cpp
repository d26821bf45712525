#include "features/stock_detail/deskstockformat.h"

#include "core/base/clock.h"
#include "core/base/decimal.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"

#include <QQmlEngine>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace deskstockformat {

namespace {

// The instant of a backend date or date-time text, or none for a text that
// is no ISO date. A date alone names a Nepal day (its noon); a date-time is
// read as the backend writes it (its own zone, else Nepal wall time).
std::optional<QDateTime> readIso(const QString &trimmed)
{
    // Qt's own reading takes other separators too ("2081/03/31" is a Bikram
    // Sambat day, not an ISO one).
    static const QRegularExpression isoDay(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}"));
    if (!isoDay.match(trimmed).hasMatch())
        return std::nullopt;
    const auto instant = MarketTime::parse(trimmed);
    if (instant)
        return instant;
    const QDate day = QDate::fromString(trimmed.left(10), Qt::ISODate);
    const bool timeFollows
        = trimmed.size() > 11 && (trimmed.at(10) == u'T' || trimmed.at(10) == u' ') && trimmed.at(11).isDigit();
    if (!day.isValid() || (trimmed.size() > 10 && !timeFollows))
        return std::nullopt;
    return QDateTime(day, QTime(12, 0), QTimeZone(MarketTime::NepalOffsetSeconds));
}

} // namespace

QString isoDate(const QString &text, const QDateTime &now)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return DeskFormat::placeholder;
    const auto instant = readIso(trimmed);
    return instant ? DeskFormat::date(*instant, now) : trimmed;
}

QString isoDay(const QString &text, const QDateTime &now)
{
    const auto instant = readIso(text.trimmed());
    return instant ? DeskFormat::day(*instant, now) : text;
}

QString bigRupees(std::optional<double> amount)
{
    const auto exact = amount ? Decimal::fromDouble(*amount) : std::nullopt;
    static const Decimal thousandMillion = Decimal::fromInt(1'000'000'000);
    if (!exact || (exact->isNegative() ? -*exact : *exact) < thousandMillion)
        return DeskFormat::rupees(amount);
    // Whole crores, rounded once from the exact amount.
    return DeskFormat::rupees(*exact, 0);
}

QString newsMeta(const QString &source, const QString &displayDate, const QDateTime &now)
{
    QStringList parts;
    if (!source.trimmed().isEmpty())
        parts.append(source.trimmed());
    if (!displayDate.trimmed().isEmpty())
        parts.append(isoDate(displayDate, now));
    return parts.join(QStringLiteral("  \u00B7  "));
}

int splitShare(double left, double right)
{
    const double total = left + right;
    if (!std::isfinite(total) || !(total > 0))
        return 500;
    return int(std::clamp(std::round(left / total * 1000), 1.0, 999.0));
}

namespace {

// The buyers' percent, exact: 50 with fewer than one order.
Decimal buyersShare(qint64 buy, qint64 sell)
{
    if (buy + sell < 1)
        return Decimal::fromInt(50);
    return Decimal::fromInt(buy) * Decimal::fromInt(100) / Decimal::fromInt(buy + sell);
}

} // namespace

QString buyersPercent(qint64 buy, qint64 sell)
{
    return buyersShare(buy, sell).toFixed(1);
}

QString sellersPercent(qint64 buy, qint64 sell)
{
    return (Decimal::fromInt(100) - buyersShare(buy, sell)).toFixed(1);
}

} // namespace deskstockformat

DeskStockFormat::DeskStockFormat(std::shared_ptr<Clock> clock) : m_clock(std::move(clock)) { }

DeskStockFormat::~DeskStockFormat() = default;

DeskStockFormat *DeskStockFormat::create(QQmlEngine *engine, QJSEngine *)
{
    ProviderContainer *container = ProviderWatchBase::container(engine);
    return new DeskStockFormat(container ? container->read(clockProvider) : SystemClock::shared());
}

QString DeskStockFormat::deskIsoDate(const QVariant &text) const
{
    return deskstockformat::isoDate(text.isNull() ? QString() : text.toString(), m_clock->now());
}

QString DeskStockFormat::isoDay(const QString &text) const
{
    return deskstockformat::isoDay(text, m_clock->now());
}

QString DeskStockFormat::bigRupees(const QVariant &amount) const
{
    return deskstockformat::bigRupees(deskNumber(amount));
}

QString DeskStockFormat::newsMeta(const QString &source, const QString &displayDate) const
{
    return deskstockformat::newsMeta(source, displayDate, m_clock->now());
}

} // namespace tessaron

#include "moc_deskstockformat.cpp"
