/*
 * Turns plain doubles and dates into the texts the research pages show. fixed(), rupees() and
 * signedPercent() convert through Decimal first and each settles what a non-finite value becomes,
 * while measureLevel() builds on signedPercent() and ResearchFormat::measure() repacks its result
 * as a map for QML.
 */
#include "features/premium_content/researchformat.h"

#include "core/base/decimal.h"
#include "core/time/figureformat.h"
#include "kits/desk/deskformat.h"

#include <QVariantMap>

namespace tessaron {

namespace research {

QString fixed(double value, int decimals)
{
    const auto exact = Decimal::fromDouble(value);
    return exact ? exact->toFixed(decimals) : QStringLiteral("NaN");
}

QString rupees(double value, int decimals)
{
    const auto exact = Decimal::fromDouble(value);
    if (!exact)
        return FigureFormat::placeholder;
    // Money has either two decimals or none, so a request for 1 or 3 still gives two.
    return FigureFormat::amount(*exact, decimals > 0 ? 2 : 0);
}

QString signedPercent(double value, int decimals)
{
    const auto exact = Decimal::fromDouble(value);
    if (!exact)
        return fixed(value, decimals) + QLatin1Char('%');
    // The research pages mark every change from zero up as a gain, an
    // unchanged level included, as its gain colour does.
    const QString sign = exact->isNegative() ? QString() : QStringLiteral("+");
    return sign + exact->toFixed(decimals) + QLatin1Char('%');
}

QString dayText(const QDateTime &time)
{
    static const char *const months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // An invalid date has month 0, which would index before the start of months.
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
    // Written as a negation so that a NaN price lands here along with zero and negative ones.
    if (!(reference > 0)) {
        measure.text = QStringLiteral("-");
        return measure;
    }
    measure.distance = (level - reference) / reference * 100;
    measure.text = signedPercent(measure.distance);
    // With a price of 100, a support at 105 gives "+5.00%" and counts as reached, while a
    // resistance at 105 does not. A level of zero or less is never reached.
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
