#include "features/premium_content/researchformat.h"

#include "core/base/decimal.h"

#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace research {

QString fixed(double value, int decimals)
{
    const auto exact = Decimal::fromDouble(value);
    return exact ? exact->toFixed(decimals) : QStringLiteral("NaN");
}

QString rupees(double value)
{
    return QStringLiteral("Rs. ") + fixed(value, 2);
}

QString signedPercent(double value, int decimals)
{
    const QString digits = fixed(value, decimals);
    // A value that rounds to zero from below reads "-0.00", as the sign says.
    return (value >= 0 ? QStringLiteral("+") : QString()) + digits + QLatin1Char('%');
}

QString dayText(const QDateTime &time)
{
    static const char *const months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!time.isValid())
        return {};
    const QDate day = time.date();
    return QStringLiteral("%1 %2, %3").arg(QLatin1String(months[day.month() - 1])).arg(day.day()).arg(day.year());
}

QString turnover(double value)
{
    const auto exact = Decimal::fromDouble(value);
    if (!exact)
        return QStringLiteral("NaN");
    if (*exact >= Decimal::fromInt(1'000'000'000))
        return exact->toFixed(2, 1'000'000'000) + QStringLiteral(" Ar");
    if (*exact >= Decimal::fromInt(10'000'000))
        return exact->toFixed(2, 10'000'000) + QStringLiteral(" Cr");
    if (*exact >= Decimal::fromInt(100'000))
        return exact->toFixed(2, 100'000) + QStringLiteral(" L");
    return exact->toFixed(0);
}

LevelMeasure measureLevel(double level, double reference, bool support)
{
    LevelMeasure measure;
    if (!(reference > 0)) {
        measure.text = QStringLiteral("-");
        return measure;
    }
    measure.distance = (level - reference) / reference * 100;
    measure.text = signedPercent(measure.distance);
    if (level > 0)
        measure.reached = support ? reference <= level : reference >= level;
    return measure;
}

} // namespace research

QVariantMap ResearchFormat::measure(double level, double reference, bool support) const
{
    const research::LevelMeasure m = research::measureLevel(level, reference, support);
    return {{QStringLiteral("distance"), m.distance}, {QStringLiteral("text"), m.text},
        {QStringLiteral("reached"), m.reached}};
}

} // namespace tessaron

#include "moc_researchformat.cpp"
