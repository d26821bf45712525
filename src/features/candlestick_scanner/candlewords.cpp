/*
 * Supplies the scanner's wording, colours and icon names to QML through static functions that keep
 * no state of their own. Pattern texts come from one table, reached through insightFor(), and
 * callers fall back on a general sentence or value when a key has no entry. Bias words are parsed
 * by biasFromName(), with an unreadable word treated as the unknown bias. Dates pass through
 * nepalDay(), so that the day shown does not depend on the device's time zone.
 */
#include "features/candlestick_scanner/candlewords.h"

#include "core/theme/appcolors.h"
#include "features/candlestick_scanner/candlestickmodels.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

namespace tessaron {

namespace {

// UTC+5:45 in seconds: 18000 + 2700 = 20700. Nepal has no daylight saving, so a fixed offset
// serves the whole year.
constexpr int nepalSeconds = 5 * 3600 + 45 * 60;

// Keyed by the pattern's wire key, with the number of candles the shape spans as the last value: 1
// for "doji", 3 for "three_white_soldiers". A pattern without an entry still works, as the callers
// below have their own fallback.
const QHash<QString, CandlestickPatternInsight> &insights()
{
    // Built on the first call and only read after that, so later lookups cost one hash search.
    static const QHash<QString, CandlestickPatternInsight> table {
        {QStringLiteral("doji"),
            {QStringLiteral("Market indecision"),
                QStringLiteral("Open and close are almost equal. It often warns that momentum is pausing before the "
                               "next move."),
                1}},
        {QStringLiteral("dragonfly_doji"),
            {QStringLiteral("Bullish rejection"),
                QStringLiteral("Sellers pushed price down, but buyers recovered most of the candle. Stronger near "
                               "support."),
                1}},
        {QStringLiteral("gravestone_doji"),
            {QStringLiteral("Bearish rejection"),
                QStringLiteral("Buyers pushed price up, but sellers erased the move. Stronger near resistance."), 1}},
        {QStringLiteral("hammer"),
            {QStringLiteral("Potential bullish reversal"),
                QStringLiteral("Long lower wick after weakness shows buyers stepping in. Confirmation is stronger on a "
                               "follow-through candle."),
                1}},
        {QStringLiteral("hanging_man"),
            {QStringLiteral("Potential bearish reversal"),
                QStringLiteral("Hammer-like shape after an uptrend. It warns that selling pressure is appearing near "
                               "higher prices."),
                1}},
        {QStringLiteral("inverted_hammer"),
            {QStringLiteral("Early bullish pressure"),
                QStringLiteral("A long upper wick after decline shows buyers tested higher prices. Needs "
                               "confirmation."),
                1}},
        {QStringLiteral("shooting_star"),
            {QStringLiteral("Potential top signal"),
                QStringLiteral("A long upper wick after strength shows buyers failed to hold highs. Stronger with "
                               "volume."),
                1}},
        {QStringLiteral("bullish_marubozu"),
            {QStringLiteral("Strong bullish candle"),
                QStringLiteral("A full-bodied bullish candle with little wick. It shows decisive demand for the "
                               "session."),
                1}},
        {QStringLiteral("bullish_engulfing"),
            {QStringLiteral("Bullish reversal setup"),
                QStringLiteral("A bullish body overwhelms the previous bearish body. Best used after a short down "
                               "move."),
                2}},
        {QStringLiteral("bearish_engulfing"),
            {QStringLiteral("Bearish reversal setup"),
                QStringLiteral("A bearish body overwhelms the previous bullish body. Best used after a short up move."),
                2}},
        {QStringLiteral("piercing"),
            {QStringLiteral("Bullish recovery"),
                QStringLiteral("A second candle closes deeply into the prior bearish candle. It signals demand "
                               "returning."),
                2}},
        {QStringLiteral("dark_cloud"),
            {QStringLiteral("Bearish pressure"),
                QStringLiteral("A second candle closes deeply into the prior bullish candle. It warns of supply "
                               "returning."),
                2}},
        {QStringLiteral("bullish_harami"),
            {QStringLiteral("Downtrend pause"),
                QStringLiteral("A small bullish candle forms inside the prior bearish body. It can mark selling "
                               "exhaustion."),
                2}},
        {QStringLiteral("bearish_harami"),
            {QStringLiteral("Uptrend pause"),
                QStringLiteral("A small bearish candle forms inside the prior bullish body. It can mark buying "
                               "exhaustion."),
                2}},
        {QStringLiteral("tweezer_bottom"),
            {QStringLiteral("Support test"),
                QStringLiteral("Two candles reject a similar low. It often marks buyers defending a level."), 2}},
        {QStringLiteral("rising_window"),
            {QStringLiteral("Bullish continuation"),
                QStringLiteral("A gap-style continuation signal. In NEPSE data, confirm with price follow-through and "
                               "volume."),
                2}},
        {QStringLiteral("three_white_soldiers"),
            {QStringLiteral("Strong bullish continuation"),
                QStringLiteral("Three consecutive bullish candles show sustained demand and improving trend quality."),
                3}},
    };
    return table;
}

// The calendar day in Nepal for a date or a moment, or nothing when the value holds neither.
std::optional<QDate> nepalDay(const QVariant &value)
{
    // A moment has to be moved to Nepal time before its day is taken: 20:00 UTC on 4 March is
    // 01:45 on 5 March there, so reading the day directly would give the wrong one.
    if (value.metaType().id() == QMetaType::QDateTime) {
        const QDateTime at = value.toDateTime();
        if (at.isValid())
            return at.toOffsetFromUtc(nepalSeconds).date();
        return std::nullopt;
    }
    // A plain date has no time to shift and is taken as it stands. A value that cannot be
    // converted gives an invalid QDate, which becomes nullopt.
    const QDate day = value.toDate();
    return day.isValid() ? std::optional(day) : std::nullopt;
}

} // namespace

namespace candlestick {

// The match is exact and case-sensitive: "doji" is found, "Doji" is not.
std::optional<CandlestickPatternInsight> insightFor(const QString &key)
{
    const auto found = insights().constFind(key);
    if (found == insights().constEnd())
        return std::nullopt;
    return *found;
}

} // namespace candlestick

QVariantMap CandleWords::insight(const QString &key)
{
    const auto found = candlestick::insightFor(key);
    if (!found)
        return {};
    return {{QStringLiteral("headline"), found->headline}, {QStringLiteral("explanation"), found->explanation},
        {QStringLiteral("candles"), found->candles}};
}

int CandleWords::candleSpan(const QString &key)
{
    const auto found = candlestick::insightFor(key);
    return found ? found->candles : 1;
}

// Zero takes the plural: "0 candles".
QString CandleWords::candleCount(int count)
{
    return count == 1 ? QStringLiteral("1 candle") : QString::number(count) + QStringLiteral(" candles");
}

QString CandleWords::grade(const QVariant &strength)
{
    if (!strength.isValid() || strength.isNull())
        return {};
    return candlestick::strengthGrade(strength.toDouble());
}

QString CandleWords::patternText(const QVariantMap &definition)
{
    // A description of spaces alone counts as missing, and a key the map lacks reads as an empty
    // string, so a sparse definition falls through to the next source.
    const QString description = definition.value(QStringLiteral("description")).toString().trimmed();
    if (!description.isEmpty())
        return description;
    if (const auto found = candlestick::insightFor(definition.value(QStringLiteral("key")).toString()))
        return found->explanation;
    // The last resort. A bias labelled "Bullish" gives "Pattern signal for bullish market
    // context.", and a missing or unreadable one uses the unknown bias's label.
    const auto bias = candlestick::biasFromName(definition.value(QStringLiteral("bias")).toString());
    return QStringLiteral("Pattern signal for ")
        + candlestick::biasLabel(bias.value_or(CandlestickBias::unknown)).toLower()
        + QStringLiteral(" market context.");
}

// The insight's text wins, and the name and label are used only without one: "Tweezer top" with
// "Bearish" gives "Tweezer top is a bearish candlestick signal." and the advice to confirm it.
QString CandleWords::meaning(const QString &key, const QString &patternName, const QString &biasLabel)
{
    if (const auto found = candlestick::insightFor(key))
        return found->explanation;
    return patternName + QStringLiteral(" is a ") + biasLabel.toLower()
        + QStringLiteral(" candlestick signal. Confirm it with the next session before acting.");
}

QColor CandleWords::biasColor(const QString &bias, bool)
{
    const AppColors &colors = AppColors::instance();
    // With no default case, the compiler can warn when a bias is added to the enum and not handled
    // here. Unknown leaves the switch for the muted colour at the end.
    switch (candlestick::biasFromName(bias).value_or(CandlestickBias::unknown)) {
    case CandlestickBias::bullish: return colors.gain();
    case CandlestickBias::bearish: return colors.loss();
    // A fixed opaque colour, the same in both themes, unlike the others, which are read from
    // AppColors.
    case CandlestickBias::indecision: return QColor::fromRgba(0xFFC98F0A);
    case CandlestickBias::neutral: return colors.info();
    case CandlestickBias::unknown: break;
    }
    return colors.textTertiary();
}

// A word that is not a bias gets the unknown bias's label, not an empty string.
QString CandleWords::biasLabel(const QString &bias)
{
    return candlestick::biasLabel(candlestick::biasFromName(bias).value_or(CandlestickBias::unknown));
}

// Parses the word as biasColor() does, so the icon and the colour agree: a word that cannot be
// read gives "circle-help" here and the tertiary text colour there.
QString CandleWords::biasIcon(const QString &bias)
{
    switch (candlestick::biasFromName(bias).value_or(CandlestickBias::unknown)) {
    case CandlestickBias::bullish: return QStringLiteral("trending-up");
    case CandlestickBias::bearish: return QStringLiteral("trending-down");
    case CandlestickBias::indecision: return QStringLiteral("grip-horizontal");
    case CandlestickBias::neutral: return QStringLiteral("minus");
    case CandlestickBias::unknown: break;
    }
    return QStringLiteral("circle-help");
}

QString CandleWords::formatName(const QString &key)
{
    return candlestick::formatPatternName(key);
}

QString CandleWords::sentence(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    // The rest is lowered as well, so "BULLISH ENGULFING" becomes "Bullish engulfing", and
    // capitals inside the text, as in an abbreviation, are lost.
    return trimmed.left(1).toUpper() + trimmed.mid(1).toLower();
}

QString CandleWords::day(const QVariant &date, bool year)
{
    const auto found = nepalDay(date);
    if (!found)
        return {};
    // The English locale is named outright, so the month stays "Mar" whatever language the device
    // uses.
    return QLocale(QLocale::English).toString(*found, year ? QStringLiteral("MMM d, yyyy") : QStringLiteral("MMM d"));
}

QString CandleWords::recentDay(const QVariant &date)
{
    const auto found = nepalDay(date);
    if (!found)
        return QStringLiteral("-");
    // This year is judged in Nepal too. At 20:00 UTC on 31 December it is already 1 January there,
    // so a date from that December is shown with its year.
    const QDate today = QDateTime::currentDateTimeUtc().toOffsetFromUtc(nepalSeconds).date();
    // Passes the value as it came, not the day found: day() makes the same conversion, and a
    // second shift is avoided.
    return day(date, found->year() != today.year());
}

QString CandleWords::formingLine(const QString &sessionLabel)
{
    // The full stop is added here, so the label must come without one.
    return sessionLabel + QStringLiteral(". These shapes can change before the 3:00 PM close.");
}

QString CandleWords::explainer()
{
    // The blank lines split the text into three paragraphs; the adjacent literals are joined into
    // one string when compiled.
    return QStringLiteral(
        "Candlestick patterns are shapes made by a stock's open, high, low and close. They hint at who is winning "
        "between buyers and sellers.\n\nPick a pattern to scan every NEPSE stock that printed it, or search a stock "
        "to see its own pattern history. Tap any result for a plain-language read, its recent price, and past "
        "patterns.\n\nTreat these as early hints, not signals on their own. Always confirm with the next session "
        "before acting.");
}

} // namespace tessaron

#include "moc_candlewords.cpp"
