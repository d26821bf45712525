/*
 * Turns seasonality figures and grades into the words, percentages, tone names and icon names that
 * the screens display. The free functions hold the rules and work on optional doubles and parsed
 * grades; the SeasonKit methods are thin adapters that convert QML's variants and grade words and
 * then call them. Apart from the desk forms, a percentage travels from QVariant through
 * seasonNumber to its formatter, which decides whether a missing one shows as a placeholder or
 * counts as zero. Year counts and threshold tests run on integers from microPoints, so ties are
 * decided exactly.
 */
#include "features/seasonality/seasonalitykit.h"

#include "core/time/figureformat.h"
#include "features/seasonality/deskseasoncharts.h"

#include "features/scanner_kit/learnsheet.h"
#include "features/seasonality/seasonpoints.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tessaron {

namespace {

// The gate between QML and the formatters: undefined, null, text that is not a number, NaN and
// infinity become "none", so the functions behind it need no checks of their own for them.
std::optional<double> seasonNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

QString seasonFixed(double value, int digits)
{
    // Rounds by hand first, because printing alone would not promise halves away from zero: 0.25
    // with one digit becomes 2.5, then 3, then "0.3".
    const double scale = std::pow(10.0, digits);
    const double rounded = std::round(value * scale) / scale; // std::round takes halves away from zero
    QString text = QString::number(rounded, 'f', digits);
    // The sign comes from the unrounded value. -0.04 rounds to negative zero, and this adds the
    // minus if the printed text lacks one.
    if (value < 0 && !text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('-'));
    return text;
}

QString seasonPctSigned(std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return QStringLiteral("--");
    // The plus is decided before rounding, so 0.04 reads "+0.0%" while an exact 0 reads "0.0%".
    // The minus comes from seasonFixed.
    return (*value > 0 ? QStringLiteral("+") : QString()) + seasonFixed(*value, 1) + QLatin1Char('%');
}

QString seasonPctPlain(std::optional<double> value, int digits)
{
    if (!value || !std::isfinite(*value))
        return QStringLiteral("--");
    return seasonFixed(*value, digits) + QLatin1Char('%');
}

// Works on the unrounded value, so a move shown as "+0.0%" can still have the gain tone. NaN is
// tested explicitly because it fails every comparison and would otherwise end up as "loss".
QString seasonPctTone(std::optional<double> value)
{
    if (!value || std::isnan(*value) || *value == 0)
        return QStringLiteral("tertiary");
    return *value > 0 ? QStringLiteral("gain") : QStringLiteral("loss");
}

QString seasonReliabilityTone(SeasonalReliability grade)
{
    switch (grade) {
    case SeasonalReliability::strong: return QStringLiteral("brand");
    case SeasonalReliability::moderate: return QStringLiteral("amber");
    // Weak and insufficient share the muted tone; the badge label and the icon are what tell them
    // apart.
    default: return QStringLiteral("tertiary");
    }
}

QString plainSeasonText(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out = text;
    // Spaced dashes go before bare ones; the other way round, the blank in front of the dash would
    // be left standing before the comma. An en dash without blanks becomes a hyphen instead, which
    // keeps a range such as "5–10" readable as "5-10".
    out.replace(QStringLiteral(" \u2014 "), QStringLiteral(", "));
    out.replace(QStringLiteral("\u2014"), QStringLiteral(", "));
    out.replace(QStringLiteral(" \u2013 "), QStringLiteral(", "));
    out.replace(QStringLiteral("\u2013"), QStringLiteral("-"));
    // Tidies what the replacements leave behind: "a, — b" has become "a,, b" and ends as "a, b".
    // The patterns are static so that they are compiled once and not on each call.
    static const QRegularExpression doubleComma(QStringLiteral(",\\s*,"));
    static const QRegularExpression spaces(QStringLiteral("\\s{2,}"));
    out.replace(doubleComma, QStringLiteral(","));
    out.replace(spaces, QStringLiteral(" "));
    return out.trimmed();
}

QString seasonBadgeLabel(SeasonalReliability grade, qint64 years)
{
    QString label;
    switch (grade) {
    case SeasonalReliability::strong: label = QStringLiteral("Strong"); break;
    case SeasonalReliability::moderate: label = QStringLiteral("Moderate"); break;
    case SeasonalReliability::weak: label = QStringLiteral("Weak"); break;
    case SeasonalReliability::insufficient: label = QStringLiteral("Not enough data"); break;
    }
    return label + QStringLiteral(" \u00B7 ") + QString::number(years) + QLatin1Char('y');
}

QString seasonReliabilityIcon(SeasonalReliability grade)
{
    switch (grade) {
    case SeasonalReliability::strong: return QStringLiteral("shield-check");
    case SeasonalReliability::moderate: return QStringLiteral("shield");
    case SeasonalReliability::weak: return QStringLiteral("shield-alert");
    case SeasonalReliability::insufficient: break;
    }
    // Reached by insufficient, and also by a value outside the enumerators.
    return QStringLiteral("circle-help");
}

qint64 seasonRoundHalfAway(double value)
{
    return qint64(std::llround(value));
}

// hit / 100 x years, rounded with halves away from zero; in millionths so
// that 62.5 % of 8 years is exactly 5.
qint64 shareOfYears(qint64 years, std::optional<double> hitRatePct)
{
    // A missing rate counts as 0. For 50 % of 5 years this is 50,000,000 x 5 = 250,000,000; adding
    // half the divisor and dividing gives 3, so 2.5 rounds up. Integer division cuts towards zero,
    // which is why the magnitude is rounded first and the sign put back afterwards.
    const qint64 micro = microPoints(hitRatePct.value_or(0)) * years;
    return (std::llabs(micro) + 50'000'000) / 100'000'000 * (micro < 0 ? -1 : 1);
}

qint64 seasonUpYears(qint64 years, std::optional<double> hitRatePct)
{
    // Also guards the clamp below, whose upper bound must not be less than its lower one.
    if (years < 1)
        return 0;
    // A rate above 100 cannot yield more up years than there are years: 120 % of 10 gives 12 and
    // is cut to 10.
    return std::clamp<qint64>(shareOfYears(years, hitRatePct), 0, years);
}

QString seasonReading(const SeasonalMonth &month)
{
    const qint64 years = month.years();
    const qint64 ups = shareOfYears(years, month.hitRatePct());
    // With 12 years and a hit rate of 75 this reads "Of the last 12 years, this month finished
    // higher in 9 of them." The grade then picks the second sentence.
    QString text
        = QStringLiteral("Of the last %1 years, this month finished higher in %2 of them.").arg(years).arg(ups);
    if (isFaint(parseSeasonalReliability(month.reliabilityRaw())))
        text += QStringLiteral(
            " That is close to what a coin flip would give over so few years, so do not trade on it.");
    else
        text += QStringLiteral(" The result holds up better than most, but %1 years is still a small sample.")
                    .arg(years);
    return text;
}

QString seasonVerdict(SeasonalReliability grade)
{
    switch (grade) {
    case SeasonalReliability::strong: return QStringLiteral("Long history and a result unlikely to be chance.");
    case SeasonalReliability::moderate: return QStringLiteral("Reasonable history, but the pattern is not decisive.");
    case SeasonalReliability::weak: return QStringLiteral("Could easily be chance. Treat as background, not a signal.");
    case SeasonalReliability::insufficient: break;
    }
    return QStringLiteral("Too few years to say anything useful.");
}

// Returns only the comparing phrase, which the caller places inside its own sentence. The headline
// counts by size, so a loss and a gain of the same size read alike.
QString seasonSwingWords(const SeasonalMonth &month)
{
    const qint64 a = std::llabs(microPoints(month.headlinePct().value_or(0)));
    const qint64 d = microPoints(month.stdevPct().value_or(0));
    // Without a headline move, or with one of exactly 0, there is no ratio to judge, so this case
    // is settled first.
    if (a == 0)
        return QStringLiteral("far larger than");
    // True when the deviation is more than one and a half times the move, without dividing. A move
    // of 2 with a deviation of 3 compares 6 with 6 and stays "comparable to"; 3.1 gives 6.2 and is
    // "much larger than".
    if (d * 2 > a * 3)
        return QStringLiteral("much larger than");
    return QStringLiteral("comparable to");
}

QString seasonShortMonth(const QString &name)
{
    // Ashadh and Ashwin share their first three letters; each of their
    // spellings gets a label of its own so that no two months read alike.
    const QString lower = name.toLower();
    // Matching is by lowercase prefix, so "Ashadh" and "ASAR" both give "Asa". The two lists share
    // no prefix, so their order does not matter; a spelling added later must keep them apart.
    for (const char *start : {"ashad", "asar", "asad"}) {
        if (lower.startsWith(QLatin1String(start)))
            return QStringLiteral("Asa");
    }
    for (const char *start : {"ashw", "asoj", "aswin"}) {
        if (lower.startsWith(QLatin1String(start)))
            return QStringLiteral("Asw");
    }
    return name.left(3);
}

double seasonHeatIntensity(std::optional<double> value, double scale)
{
    // Written as a negated comparison so that a NaN scale is refused together with zero and
    // negative ones, before the division.
    if (!value || !(scale > 0))
        return 0;
    // The sign is dropped here: -3 on a scale of 4 gives 0.75, and the colour has to tell gain
    // from loss. A value beyond the scale stays at 1.
    return std::clamp(std::abs(*value) / scale, 0.0, 1.0);
}

bool seasonHeatTextWhite(std::optional<double> value, double scale)
{
    if (!value || !(scale > 0))
        return false;
    // |v| / m > 0.45 compared without a division: 20 |v| > 9 m.
    return std::llabs(microPoints(*value)) * 20 > microPoints(scale) * 9;
}

QString SeasonKit::pctSigned(const QVariant &value) const
{
    return seasonPctSigned(seasonNumber(value));
}

QString SeasonKit::pctPlain(const QVariant &value, int digits) const
{
    return seasonPctPlain(seasonNumber(value), digits);
}

QString SeasonKit::fixed(const QVariant &value, int digits) const
{
    const std::optional<double> number = seasonNumber(value);
    // seasonFixed takes a plain double and has no form for a missing value, so the placeholder is
    // chosen here.
    return number ? seasonFixed(*number, digits) : QStringLiteral("--");
}

QString SeasonKit::pctTone(const QVariant &value) const
{
    return seasonPctTone(seasonNumber(value));
}

QString SeasonKit::deskSigned(const QVariant &value) const
{
    // Only a null or invalid value counts as missing here; a non-finite number is handed on to the
    // desk formatter as it is.
    return deskSeasonSigned(value.isNull() || !value.isValid() ? std::nullopt : std::optional(value.toDouble()));
}

QString SeasonKit::deskPlain(const QVariant &value, int digits) const
{
    return deskSeasonPlain(value.isNull() || !value.isValid() ? std::nullopt : std::optional(value.toDouble()), digits);
}

QString SeasonKit::reliabilityTone(const QString &grade) const
{
    // Grades arrive as words. One that the parser does not know is treated as insufficient and
    // gets the muted tone.
    return seasonReliabilityTone(parseSeasonalReliability(grade));
}

QString SeasonKit::plainText(const QString &text) const
{
    return plainSeasonText(text);
}

QString SeasonKit::badgeLabel(const QString &grade, qint64 years) const
{
    return seasonBadgeLabel(parseSeasonalReliability(grade), years);
}

QString SeasonKit::reliabilityIcon(const QString &grade) const
{
    return seasonReliabilityIcon(parseSeasonalReliability(grade));
}

bool SeasonKit::isFaint(const QString &grade) const
{
    // The qualifier is needed: inside the class the plain name finds this member, which takes a
    // QString, and hides the free function that takes a grade.
    return tessaron::isFaint(parseSeasonalReliability(grade));
}

int SeasonKit::upYears(qint64 years, const QVariant &hitRatePct) const
{
    // The result lies within 0 and years, so the narrowing to int holds as long as years itself
    // fits.
    return int(seasonUpYears(years, seasonNumber(hitRatePct)));
}

QString SeasonKit::verdict(const QString &grade) const
{
    return seasonVerdict(parseSeasonalReliability(grade));
}

QString SeasonKit::eraLabel(const QString &label) const
{
    // remove edits in place, so it works on a copy. It takes out each occurrence, turning "BS
    // 2060-BS 2070" into "2060-2070".
    QString out = label;
    return out.remove(QStringLiteral("BS "));
}

QString SeasonKit::eraLine(qint64 years, const QVariant &hitRatePct) const
{
    // A missing rate is printed as 0% in this line, unlike windowLine, which shows "--" for it.
    return QStringLiteral("%1y \u00B7 %2% green").arg(years).arg(seasonFixed(seasonNumber(hitRatePct).value_or(0), 0));
}

double SeasonKit::heatIntensity(const QVariant &value, double scale) const
{
    return seasonHeatIntensity(seasonNumber(value), scale);
}

bool SeasonKit::heatTextWhite(const QVariant &value, double scale) const
{
    return seasonHeatTextWhite(seasonNumber(value), scale);
}

QString SeasonKit::coverageLine(const QVariant &years, const QVariant &tradingDays) const
{
    // A missing count converts to 0, so the sentence stays complete and shows a zero.
    return QStringLiteral("Based on %1 Bikram Sambat years, %2 trading days.")
        .arg(FigureFormat::whole(double(years.toLongLong())), FigureFormat::whole(double(tradingDays.toLongLong())));
}

QString SeasonKit::windowLine(qint64 spanMonths, qint64 years, const QVariant &hitRatePct) const
{
    return QStringLiteral("%1 months \u00B7 %2 years \u00B7 %3 up")
        .arg(spanMonths)
        .arg(years)
        .arg(seasonPctPlain(seasonNumber(hitRatePct), 0));
}

QVariantMap SeasonKit::education() const
{
    ScannerEducation e;
    e.title = QStringLiteral("Seasonality");
    e.subtitle = QStringLiteral("What each Nepali month has done before");
    e.icon = QStringLiteral("calendar");
    e.whatItIs = QStringLiteral(
        "This tool lines up years of NEPSE history by Bikram Sambat month. It answers one question: in past years, "
        "how did this sector finish in Baisakh, in Bhadra, in Poush, and so on. Nothing here looks forward. It only "
        "counts what already happened.");
    e.howToRead = QStringLiteral(
        "Start with the reliability grade, not the return. A big average with a Weak grade is noise, and most months "
        "are weak. Then check how many years are behind the number. Ten years means ten observations, which is a "
        "small sample. Last, look at the drift chart. If a month was strong twenty years ago and flat since, the old "
        "average is the part that is lying to you.");
    e.newToThis = QStringLiteral(
        "A month being green in eight of the last ten years does not mean it will be green this year. Each year is "
        "one roll of the dice, and ten rolls is not enough to be sure of anything. Treat this as background colour, "
        "never as a reason to buy. If you only remember one thing: ignore any month graded Weak.");
    // The "roughly eight" follows from 12 x 14 = 168 tests, of which a 5 % level passes about 8.4
    // by chance. The cost is plain text as well and does not follow kRoundTripCostPct, so a change
    // to either figure needs a look at the other.
    e.ifYouTrade = QStringLiteral(
        "Each month carries a p value and a significance flag from a test against a zero mean. Because twelve months "
        "are tested across fourteen targets, roughly eight results will look significant by chance alone, so treat "
        "single flags with suspicion. Median divergence marks months where one outlier year drags the mean, and the "
        "median is shown in its place. Returns are gross of the roughly 1.4% NEPSE round trip cost, which erases "
        "most edges under two points. Index figures are also not dividend adjusted and indices are not directly "
        "tradeable.");
    e.glossary = {
        {QStringLiteral("Hit rate"),
            QStringLiteral("Share of past years where the month finished higher than it started.")},
        {QStringLiteral("Average vs median"),
            QStringLiteral("Average is the mean of every year. Median is the middle year. When one year is extreme, "
                           "the median is the fairer number.")},
        {QStringLiteral("Reliability"),
            QStringLiteral("A grade combining sample size and how likely the result is to be chance. Strong is rare. "
                           "Weak is common and means ignore it.")},
        {QStringLiteral("Drift"),
            QStringLiteral("How a month behaved in older eras versus recent ones. A large drift means the old pattern "
                           "has faded.")},
        {QStringLiteral("Window"),
            QStringLiteral("A run of months held together, for example buy at the start of Ashadh and sell at the end "
                           "of Shrawan.")},
        {QStringLiteral("Sector data"),
            QStringLiteral("Individual stocks have too little history for month stats, so the figures shown describe "
                           "the stock sector index instead.")},
    };
    return e.toMap();
}

} // namespace tessaron

#include "moc_seasonalitykit.cpp"
