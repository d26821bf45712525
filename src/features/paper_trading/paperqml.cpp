#include "features/paper_trading/paperqml.h"

#include "core/base/clock.h"
#include "core/base/decimal.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"
#include "market/paper/workingdayutils.h"

#include <optional>

namespace tessaron {

namespace {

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

// "-1234567.50" split into sign, whole digits and fraction.
QString groupedText(Decimal value, int decimals, bool indian)
{
    decimals = std::clamp(decimals, 0, 6);
    QString fixed = value.toFixed(decimals);
    QString sign;
    if (fixed.startsWith(u'-')) {
        sign = QStringLiteral("-");
        fixed.remove(0, 1);
    }
    const qsizetype dot = fixed.indexOf(u'.');
    const QString whole = dot < 0 ? fixed : fixed.left(dot);
    const QString fraction = dot < 0 ? QString() : fixed.mid(dot);
    QString grouped;
    if (indian) {
        grouped = groupIndian(whole);
    } else {
        for (qsizetype i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += u',';
            grouped += whole[i];
        }
    }
    // What rounds to zero reads as zero, without a sign.
    const bool zero = fixed.count(u'0') + fixed.count(u'.') == fixed.size();
    return (zero ? QString() : sign) + grouped + fraction;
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
    return new PaperDaysSingleton(container ? container->read(clockProvider) : SystemClock::shared());
}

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
    return WorkingDayUtils::calculateSettlementDate(tradeTime.isValid() ? tradeTime : m_clock->now());
}

QString PaperDaysSingleton::dayKey(const QDateTime &instant) const
{
    return MarketTime::dayKey(instant);
}

QString PaperDaysSingleton::dayLabel(const QVariant &dayOrInstant) const
{
    const QString key = dayOrInstant.metaType().id() == QMetaType::QString
        ? dayOrInstant.toString()
        : MarketTime::dayKey(dayOrInstant.toDateTime());
    return MarketTime::dayLabel(key).value_or(QString());
}

QString PaperDaysSingleton::dateTimeLabel(const QDateTime &instant) const
{
    return MarketTime::label(instant);
}

QString PaperFormatSingleton::indian(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    return exact ? groupedText(*exact, decimals, true) : QStringLiteral("-");
}

QString PaperFormatSingleton::grouped(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    return exact ? groupedText(*exact, decimals, false) : QStringLiteral("-");
}

QString PaperFormatSingleton::fixed(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    if (!exact)
        return QStringLiteral("-");
    const QString text = exact->toFixed(std::clamp(decimals, 0, 6));
    const bool zero = text.count(u'0') + text.count(u'.') + text.count(u'-') == text.size();
    return zero && text.startsWith(u'-') ? text.mid(1) : text;
}

int PaperFormatSingleton::sign(const QVariant &value, int decimals) const
{
    const auto exact = exactOf(value);
    if (!exact)
        return 0;
    const Decimal shown = exact->rounded(std::clamp(decimals, 0, 12));
    return shown.isZero() ? 0 : (shown.isNegative() ? -1 : 1);
}

QString PaperFormatSingleton::lakhs(const QVariant &value) const
{
    const auto exact = exactOf(value);
    if (!exact)
        return QStringLiteral("-");
    const Decimal lakh = Decimal::fromInt(100000);
    if (*exact >= lakh) {
        const Decimal quotient = *exact / lakh;
        const bool whole = quotient.rounded(0) == quotient;
        return quotient.toFixed(whole ? 0 : 1) + u'L';
    }
    return groupedText(*exact, 0, true);
}

QString PaperFormatSingleton::orderPlacedText(const QString &type, const QVariant &units, const QString &symbol) const
{
    const auto exact = exactOf(units).value_or(Decimal());
    return (type == QLatin1String("sell") ? QStringLiteral("Sell") : QStringLiteral("Buy"))
        + QStringLiteral(" order placed for ") + exact.toFixed(0) + QStringLiteral(" units of ") + symbol
        + QStringLiteral(". Settlement in T+2.");
}

} // namespace tessaron

#include "moc_paperqml.cpp"
