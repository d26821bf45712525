/*
 * Turns scan values and signal keys into the words, tones, icon names and numbers the scanner
 * pages show, and checks band settings typed by the user. The functions are static and keep no
 * state, so a result depends on its arguments alone. Signal keys are compared exactly and a key
 * outside the known six gets a neutral answer, not an error. The longer texts are built from the
 * shorter ones: reading() joins percentBText() and zonePhrase(), while resultDetail() and
 * fineTuneLine() use trimDecimal(). Input that changes nothing or can't be read comes back as
 * null, and a band within bounds as an empty error.
 */
#include "features/bollinger_scanner/bollingerkit.h"

#include "core/base/fixeddecimals.h"
#include "core/time/figureformat.h"
#include "market/utils/jsonreaders.h"

#include <algorithm>

#include <cmath>

namespace tessaron {

// One pass that ORs each row into the facts, so a single row with a value is enough to turn a fact
// on. The optional fields are tested for presence, not size: a change of 0 % still makes the rows
// rich and 0 held bars still counts as held. The two crossing flags must be true. An empty list
// leaves every fact false.
BollingerRowFacts BollingerRowFacts::of(const QList<BollingerStockResult> &rows)
{
    BollingerRowFacts facts;
    for (const BollingerStockResult &row : rows) {
        facts.rich = facts.rich || row.previousPercentB || row.changePct;
        facts.held = facts.held || row.heldBars;
        facts.crossed = facts.crossed || row.crossedIntoBreakout || row.crossedIntoOversold;
        facts.changed = facts.changed || row.percentBChange;
    }
    return facts;
}

QVariantMap BollingerRowFacts::toVariant() const
{
    return {{QStringLiteral("rich"), rich}, {QStringLiteral("held"), held}, {QStringLiteral("crossed"), crossed},
        {QStringLiteral("changed"), changed}};
}

QString BollingerKit::signalTitle(const QString &key)
{
    if (key == u"breakout")
        return QStringLiteral("Breakout");
    if (key == u"bullish")
        return QStringLiteral("Bullish");
    if (key == u"squeeze")
        return QStringLiteral("Squeeze");
    if (key == u"cross")
        return QStringLiteral("Mid cross");
    if (key == u"bearish")
        return QStringLiteral("Bearish");
    if (key == u"oversold")
        return QStringLiteral("Oversold");
    // An unknown key such as "volume" becomes "Volume"; an empty key stays empty.
    return key.isEmpty() ? QString() : key.left(1).toUpper() + key.mid(1);
}

QString BollingerKit::signalTone(const QString &key)
{
    if (key == u"squeeze")
        return QStringLiteral("amber");
    if (key == u"bearish" || key == u"oversold")
        return QStringLiteral("loss");
    // Breakout, bullish and cross all end here, as does an unknown key.
    return QStringLiteral("green");
}

QString BollingerKit::deskSignalTone(const QString &key)
{
    if (key == u"breakout" || key == u"bullish")
        return QStringLiteral("gain");
    if (key == u"bearish" || key == u"oversold")
        return QStringLiteral("loss");
    if (key == u"squeeze")
        return QStringLiteral("amber");
    // Cross and unknown keys end here, where signalTone() would give them green.
    return QStringLiteral("info");
}

QString BollingerKit::signalIcon(const QString &key)
{
    if (key == u"breakout")
        return QStringLiteral("arrow-up-right"); // the rising crossing chip's
    if (key == u"bullish")
        return QStringLiteral("trending-up");
    if (key == u"squeeze")
        return QStringLiteral("minimize-2");
    if (key == u"cross")
        return QStringLiteral("git-commit-horizontal");
    if (key == u"bearish")
        return QStringLiteral("trending-down");
    if (key == u"oversold")
        return QStringLiteral("arrow-down-right"); // the falling crossing chip's
    // A fallback icon name, so an unknown key still has one to draw.
    return QStringLiteral("activity");
}

QString BollingerKit::signalSubtitle(const QString &key)
{
    if (key == u"breakout")
        return QStringLiteral("Closed above the upper band");
    if (key == u"bullish")
        return QStringLiteral("Pressing near the upper band");
    if (key == u"squeeze")
        return QStringLiteral("Bands pinched tight");
    if (key == u"cross")
        return QStringLiteral("Crossing the middle band");
    if (key == u"bearish")
        return QStringLiteral("Pressing near the lower band");
    if (key == u"oversold")
        return QStringLiteral("Closed below the lower band");
    return QString();
}

QString BollingerKit::fmt(double value)
{
    // BollingerStockResult::fromJson() stores 0 for a price the reply lacks, so 0 is drawn as a
    // dash and not as a price.
    if (value == 0)
        return QStringLiteral("—");
    return FigureFormat::price(value);
}

QString BollingerKit::trimDecimal(double value)
{
    return formatNumber(value);
}

// Only a settled scan looks at the timeframe; a live one counts days even when the timeframe is
// "1W". A settled "1W" scan with 3 gives "3 weeks", with 1 "1 week", and 0 takes the plural.
QString BollingerKit::candleUnit(bool isLive, const QString &timeframe, int count)
{
    QString unit = QStringLiteral("day");
    if (!isLive && timeframe == u"1W")
        unit = QStringLiteral("week");
    else if (!isLive && timeframe == u"1M")
        unit = QStringLiteral("month");
    return count == 1 ? QStringLiteral("1 ") + unit : QString::number(count) + u' ' + unit + u's';
}

QString BollingerKit::timeframeLabel(const QString &timeframe)
{
    if (timeframe == u"1D")
        return QStringLiteral("Daily");
    if (timeframe == u"1W")
        return QStringLiteral("Weekly");
    if (timeframe == u"1M")
        return QStringLiteral("Monthly");
    return timeframe;
}

// The two known crossings use this wording even when a label is passed in. Other keys show their
// label, or the bare key when the label is empty.
QString BollingerKit::crossingLabel(const QString &key, const QString &label)
{
    if (key == u"into_breakout")
        return QStringLiteral("Broke above upper");
    if (key == u"into_oversold")
        return QStringLiteral("Fell below lower");
    return label.isEmpty() ? key : label;
}

double BollingerKit::shownPercentB(double percentB)
{
    return shownDecimals(percentB, 2);
}

// Goes through shownPercentB(), so the text and the number handed to QML round alike.
QString BollingerKit::percentBText(double percentB)
{
    return fixedDecimals(shownPercentB(percentB), 2);
}

// The limits are tested from the top down, so each test relies on the ones before it. Exactly 1 is
// "Upper half of bands" and exactly 0 is "Lower half of bands".
QString BollingerKit::position(double percentB)
{
    if (percentB > 1)
        return QStringLiteral("Above upper band");
    if (percentB >= 0.5)
        return QStringLiteral("Upper half of bands");
    if (percentB >= 0)
        return QStringLiteral("Lower half of bands");
    return QStringLiteral("Below lower band");
}

QString BollingerKit::zonePhrase(double percentB)
{
    // Unlike position(), a close on a band already counts as beyond it here.
    if (percentB >= 1)
        return QStringLiteral("trading above the upper band");
    if (percentB >= 0.5)
        return QStringLiteral("in the upper half of its bands");
    if (percentB > 0)
        return QStringLiteral("in the lower half of its bands");
    return QStringLiteral("trading below the lower band");
}

// The figure is rounded to two decimals but the phrase is chosen on the unrounded value. A
// breakout at 1.034 reads "%B of 1.03 confirms it's trading above the upper band." An unknown or
// empty key gets the general explanation of %B at the end.
QString BollingerKit::reading(const QString &signalKey, double percentB)
{
    const QString p = percentBText(percentB);
    const QString z = zonePhrase(percentB);
    if (signalKey == u"breakout")
        return QStringLiteral("This stock closed above the upper band. That is a strong upside push. %B of ") + p
            + QStringLiteral(" confirms it's ") + z + u'.';
    if (signalKey == u"bullish")
        return QStringLiteral("Price is pressing near the upper band (") + z
            + QStringLiteral("). Momentum is leaning up, but one touch alone is not a buy signal.");
    if (signalKey == u"squeeze")
        return QStringLiteral("The bands are pinched tight here. This is a quiet stretch that often comes before a "
                              "bigger move. Watch which way it breaks.");
    if (signalKey == u"cross")
        return QStringLiteral("Price is crossing the middle band (the average). That can hint at a trend shift. Check "
                              "the chart before you act.");
    if (signalKey == u"bearish")
        return QStringLiteral("Price is pressing near the lower band (") + z
            + QStringLiteral("). Momentum is leaning down. One touch alone is not a sell signal.");
    if (signalKey == u"oversold")
        return QStringLiteral("This stock closed below the lower band. That is a sharp drop. %B of ") + p
            + QStringLiteral(" shows it's ") + z + u'.';
    return QStringLiteral("%B of ") + p
        + QStringLiteral(" tells you where price sits: 0 is the lower band, 1 is the upper band.");
}

QString BollingerKit::heldBadge(int heldBars)
{
    return heldBars <= 1 ? QStringLiteral("New") : QString::number(heldBars) + QStringLiteral("d held");
}

QString BollingerKit::resultTitle(int count, const BollingerScanQuery &query)
{
    QString title = count == 1 ? QStringLiteral("1 stock") : QString::number(count) + QStringLiteral(" stocks");
    // On a live scan a crossing filter decides the title and the signal key is not looked at. On a
    // settled scan crossingKey is ignored, as toQueryParameters() ignores it too.
    if (query.isLive && query.crossingKey) {
        if (*query.crossingKey == u"into_breakout")
            return title + QStringLiteral(" broke above upper band");
        if (*query.crossingKey == u"into_oversold")
            return title + QStringLiteral(" fell below lower band");
        return title + QStringLiteral(" crossed a band");
    }
    const QString &key = query.signalKey;
    if (key == u"breakout")
        return title
            + (query.isLive ? QStringLiteral(" above upper band") : QStringLiteral(" closed above upper band"));
    if (key == u"oversold")
        return title
            + (query.isLive ? QStringLiteral(" below lower band") : QStringLiteral(" closed below lower band"));
    if (key == u"bullish")
        return title + QStringLiteral(" near upper band");
    if (key == u"squeeze")
        return title + QStringLiteral(" in a squeeze");
    if (key == u"cross")
        return title + QStringLiteral(" crossing middle band");
    if (key == u"bearish")
        return title + QStringLiteral(" near lower band");
    return title;
}

// Lists just the settings that matter to this signal. Period and multiplier are there each time,
// the proximity only for the two "near a band" signals, and the hold filter only on a settled
// breakout or oversold scan asking for more than one bar. A weekly breakout with a hold of 3 reads
// "20 · 2σ   3+ weeks".
QString BollingerKit::resultDetail(const BollingerScanQuery &query)
{
    QStringList parts {
        QString::number(query.period) + QStringLiteral(" · ") + trimDecimal(query.multiplier) + QStringLiteral("σ")};
    if (query.signalKey == u"bullish" || query.signalKey == u"bearish")
        parts.append(QStringLiteral("±") + trimDecimal(query.proximity) + u'%');
    if (!query.isLive && query.supportsStreak() && query.minHoldDays && *query.minHoldDays > 1) {
        // The plural unit alone: "3+ weeks".
        const QString unit = candleUnit(false, query.timeframe, 2).section(u' ', 1);
        // candleUnit() gave "2 weeks"; section() from the first space on leaves "weeks".
        parts.append(QString::number(*query.minHoldDays) + QStringLiteral("+ ") + unit);
    }
    return parts.join(QStringLiteral("   "));
}

// Names the proximity for every signal, where resultDetail() shows it for bullish and bearish
// alone.
QString BollingerKit::fineTuneLine(const BollingerScanQuery &query)
{
    return signalTitle(query.signalKey) + QStringLiteral(" · ") + QString::number(query.period) + QStringLiteral(" · ")
        + trimDecimal(query.multiplier) + QStringLiteral("σ · near ") + trimDecimal(query.proximity) + u'%';
}

// Period and multiplier together count as one choice. With standard bands of 20 and 2 and a
// default proximity of 1, a settled breakout scan with period 50, multiplier 2.5, proximity 2 and
// a hold of 3 counts 3, not 4.
int BollingerKit::fineTuneCount(const BollingerScanQuery &query, const BollingerDiscovery &discovery)
{
    int count = discovery.bandSettings.isStandard(query.period, query.multiplier) ? 0 : 1;
    if (query.proximity != discovery.proximity.defaultValue)
        ++count;
    // The same test as in resultDetail() and toQueryParameters(), so a hold that is not sent is
    // not counted either. Keep the three in step.
    if (!query.isLive && query.supportsStreak() && query.minHoldDays && *query.minHoldDays > 1)
        ++count;
    return count;
}

// Expects min to be no greater than max, as std::clamp requires. With bounds 5 to 200, a typed
// 14.5 rounds to 15 and 250 becomes 200; if 200 is already current the answer is null.
QVariant BollingerKit::deskPeriod(const QVariant &typed, int current, int min, int max)
{
    bool ok = false;
    const double value = typed.isNull() ? 0 : typed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QVariant::fromValue(nullptr);
    // The inner clamp keeps the rounded number within int before the narrowing; a typed 1e20 would
    // not fit. The outer one then applies the real bounds.
    const int period = std::clamp(int(std::lround(std::clamp(value, -1e9, 1e9))), min, max);
    return period == current ? QVariant::fromValue(nullptr) : QVariant(period);
}

// Works like deskPeriod() but keeps the fraction. A difference under 0.0001 counts as no change,
// the same tolerance as isStandard().
QVariant BollingerKit::deskMultiplier(const QVariant &typed, double current, double min, double max)
{
    bool ok = false;
    const double value = typed.isNull() ? 0 : typed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QVariant::fromValue(nullptr);
    const double multiplier = std::clamp(value, min, max);
    return std::abs(multiplier - current) < 0.0001 ? QVariant::fromValue(nullptr) : QVariant(multiplier);
}

// Reads the "bandSettings" map that BollingerDiscovery::toVariant() builds, so the key names must
// match there. A missing key falls back to the same limits as BollingerBandSettings::fromJson().
// Both ends are allowed: 5 and 200 pass, 4 gives "Period must be between 5 and 200". The period is
// checked first, so one message comes back even when both values are out of bounds.
QString BollingerKit::customBandError(int period, double multiplier, const QVariantMap &bandSettings)
{
    const int periodMin = bandSettings.value(QStringLiteral("periodMin"), 5).toInt();
    const int periodMax = bandSettings.value(QStringLiteral("periodMax"), 200).toInt();
    const double multiplierMin = bandSettings.value(QStringLiteral("multiplierMin"), 0.5).toDouble();
    const double multiplierMax = bandSettings.value(QStringLiteral("multiplierMax"), 4.0).toDouble();
    if (period < periodMin || period > periodMax)
        return QStringLiteral("Period must be between %1 and %2").arg(periodMin).arg(periodMax);
    if (multiplier < multiplierMin || multiplier > multiplierMax)
        return QStringLiteral("Multiplier must be between %1 and %2")
            .arg(trimDecimal(multiplierMin), trimDecimal(multiplierMax));
    return QString();
}

} // namespace tessaron

#include "moc_bollingerkit.cpp"
