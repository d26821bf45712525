/*
 * Converts between the text typed in an editor and the doubles that items keep, for single numbers
 * and comma-separated lists. Reading goes through typednumber to an exact Decimal and only then to
 * a double; writing uses the shortest exact form.
 */
#include "features/admin_research/researchinput.h"

#include "core/base/typednumber.h"

#include <QLocale>
#include <QStringList>

namespace tessaron::researchinput {

namespace {
// The items keep doubles: the nearest one to the exact typed number.
std::optional<double> asDouble(const std::optional<Decimal> &number)
{
    if (!number)
        return std::nullopt;
    bool ok = false;
    // The C locale keeps the parse independent of the user's language settings.
    const double value = QLocale::c().toDouble(number->toString(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
} // namespace

std::optional<double> readNumber(const QString &text)
{
    return asDouble(typednumber::read(text));
}

QString numberText(double value)
{
    QString text = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QList<double> readNumberList(const QString &text)
{
    QList<double> values;
    for (const QString &part : text.split(QLatin1Char(','))) {
        // Without this skip, the gap in "400,,420" would be read as an empty number and add a 0.
        if (part.trimmed().isEmpty())
            continue;
        if (const std::optional<double> value = readNumber(part))
            values.append(*value);
    }
    return values;
}

QString numberListText(const QList<double> &values)
{
    QStringList parts;
    // No ".0" is added here, so 380 stays "380". The C locale writes no group separators, which
    // readNumberList would split on.
    for (double value : values)
        parts.append(QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest));
    return parts.join(QStringLiteral(", "));
}

} // namespace tessaron::researchinput
