#include "features/premium_content/researchformat.h"

#include "core/base/decimal.h"
#include "core/time/formatnpr.h"
#include "kits/desk/deskformat.h"

#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace research {

QString fixed(double value, int decimals)
{
    const auto exact = Decimal::fromDouble(value);
    return exact ? exact->toFixed(decimals) : QStringLiteral("NaN");
}

QString grouped(double value, int decimals)
{
    const QString text = fixed(value, decimals);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString figure = negative ? text.mid(1) : text;
    const qsizetype point = figure.indexOf(QLatin1Char('.'));
    const QString whole = groupIndian(point < 0 ? figure : figure.left(point));
    return (negative ? QStringLiteral("-") : QString()) + whole + (point < 0 ? QString() : figure.mid(point));
}

QString rupees(double value, int decimals)
{
    const QString text = grouped(value, decimals);
    if (text.startsWith(QLatin1Char('-')))
        return QStringLiteral("-Rs ") + text.mid(1);
    return QStringLiteral("Rs ") + text;
}

QString signedPercent(double value, int decimals)
{
    const auto exact = Decimal::fromDouble(value);
    if (!exact)
        return fixed(value, decimals) + QLatin1Char('%');
    // What shows as zero is no change and carries no sign.
    const Decimal shown = exact->rounded(decimals);
    const QString sign = shown > Decimal() ? QStringLiteral("+") : QString();
    return sign + (shown.isZero() ? Decimal() : shown).toFixed(decimals) + QLatin1Char('%');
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
    return DeskFormat::rupees(value);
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
