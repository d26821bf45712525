#include "features/admin_research/researchinput.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace tessaron::researchinput {

namespace {
std::optional<double> readPlain(const QString &text)
{
    // Only plain decimals: no exponents, signs in front only, no "inf"/"nan".
    static const QRegularExpression plain(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> readNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    static const QRegularExpression grouped(QStringLiteral(R"(^[+-]?\d{1,3}(,\d{3})+(\.\d*)?$)"));
    if (grouped.match(trimmed).hasMatch())
        return readPlain(QString(trimmed).remove(QLatin1Char(',')));
    return readPlain(trimmed);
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
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (const std::optional<double> value = readPlain(trimmed))
            values.append(*value);
    }
    return values;
}

QString numberListText(const QList<double> &values)
{
    QStringList parts;
    for (double value : values)
        parts.append(QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest));
    return parts.join(QStringLiteral(", "));
}

} // namespace tessaron::researchinput
