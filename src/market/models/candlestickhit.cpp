/*
 * Works out the two display texts of a pattern hit: the label falls through three sources, and the
 * short date comes from splitting the raw date text.
 */
#include "market/models/candlestickhit.h"

#include "market/models/patternnames.h"
#include "market/utils/jsonreaders.h"

#include <array>

namespace tessaron {

namespace {

constexpr std::array<const char *, 12> MonthNames {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

QString CandlestickHit::patternLabel() const
{
    const QString label = text(QStringLiteral("label"));
    if (!label.isEmpty())
        return label;
    const QString patternLabel = text(QStringLiteral("patternLabel"));
    if (!patternLabel.isEmpty())
        return patternLabel;
    return humanizePatternName(pattern());
}

QString CandlestickHit::shortDate() const
{
    const QString full = date();
    const QStringList pieces = full.split(QLatin1Char('-'));
    if (pieces.size() != 3)
        return full;
    const auto month = asInt(QJsonValue(pieces.at(1)));
    const auto day = asInt(QJsonValue(pieces.at(2)));
    // The month must be within 1 to 12 before it is used as an index, since at() throws outside
    // the array.
    if (!month || !day || *month < 1 || *month > 12)
        return full;
    // Months count from 1 and the array from 0, so month 3 picks index 2, "Mar".
    return QStringLiteral("%1 %2").arg(*day).arg(QLatin1String(MonthNames.at(std::size_t(*month - 1))));
}

} // namespace tessaron

#include "moc_candlestickhit.cpp"
