/*
 * Builds the readable texts of a setup from its raw pattern name and EMA fields.
 */
#include "market/models/candlesetup.h"

#include "market/models/patternnames.h"

#include <QStringList>

namespace tessaron {

QString CandleSetup::patternLabel() const
{
    return humanizePatternName(pattern());
}

QString CandleSetup::phrase() const
{
    QStringList parts;
    const QString label = patternLabel();
    if (!label.isEmpty())
        parts.append(label);
    const QString side = emaSide();
    const auto period = emaPeriod();
    // Side and period go in together or not at all; with no pattern either, the phrase is empty.
    if (!side.isEmpty() && period)
        parts.append(side + QStringLiteral(" EMA ") + QString::number(*period));
    return parts.join(QStringLiteral(", "));
}

} // namespace tessaron

#include "moc_candlesetup.cpp"
