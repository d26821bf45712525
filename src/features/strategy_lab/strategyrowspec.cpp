/*
 * Builds the presentation of a row: the action, a few stats, an optional visual with its inputs,
 * chart levels and a plain-language note. StrategyRowSpec::of picks one builder by kind, each
 * builder fills in what the row's optional fields allow, and toVariantMap turns the outcome into
 * nested maps for QML. The small formatters at the top are shared by the builders. The builders
 * keep no state between rows.
 */
#include "features/strategy_lab/strategyrowspec.h"

#include "core/time/figureformat.h"

#include <QLocale>
#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace strategyformat {

// Drops a trailing ".0": 12.0 gives "12" and 12.34 gives "12.3". For -0.04 the text goes from
// "-0.0" to "-0" and then to "0", so the minus check has to follow the chop.
QString oneDp(double value)
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    QString text = locale.toString(value, 'f', 1);
    if (text.endsWith(QLatin1StringView(".0")))
        text.chop(2);
    if (text == QLatin1StringView("-0"))
        text = QStringLiteral("0");
    return text;
}

// Unlike oneDp it keeps the zero and groups no thousands: 2 gives "2.0".
QString p1(double value)
{
    return QString::number(value, 'f', 1);
}

// The sign is chosen from the unrounded value: 0.04 gives "+0" while -0.04 gives "0". Other
// negatives get their minus from oneDp.
QString signedOneDp(double value)
{
    return (value >= 0 ? QStringLiteral("+") : QString()) + oneDp(value);
}

} // namespace strategyformat

namespace {

using namespace strategyformat;

const QString holdIcon = QStringLiteral("check-circle");

QString rs(double value)
{
    return FigureFormat::amount(value);
}

// Each field is checked on its own, so a row with only a floor still gets one stat and one level.
// The visual and the detailed note need both stop and target.
StrategyRowSpec supportBounce(const StrategyRow &row)
{
    StrategyRowSpec spec;
    spec.action = {QStringLiteral("Buy the bounce"), holdIcon, QStringLiteral("brand")};
    if (row.support)
        spec.stats.append({QStringLiteral("Floor"), rs(*row.support)});
    if (row.touches)
        spec.stats.append({QStringLiteral("Held"), QString::number(*row.touches) + QStringLiteral("x")});
    if (row.rewardRisk)
        spec.stats.append({QStringLiteral("Reward:Risk"), p1(*row.rewardRisk) + QStringLiteral("x")});
    // The ladder needs both ends to place the current price between; with one missing, visual
    // keeps its default.
    if (row.stop && row.target) {
        spec.visual = QStringLiteral("ladder");
        spec.visualInputs = {{QStringLiteral("low"), *row.stop}, {QStringLiteral("current"), row.ltp},
            {QStringLiteral("high"), *row.target}};
    }
    // The floor's two flags are the reverse of those for stop and target, which sets it apart from
    // them on the chart.
    if (row.support)
        spec.levels.append({QStringLiteral("Floor"), *row.support, QStringLiteral("info"), false, true});
    if (row.stop)
        spec.levels.append({QStringLiteral("Stop"), *row.stop, QStringLiteral("loss"), true, false});
    if (row.target)
        spec.levels.append({QStringLiteral("Target"), *row.target, QStringLiteral("gain"), true, false});
    spec.chartKind = QStringLiteral("supportResistance");
    // The exact opposite of the ladder's condition, so the else branch may dereference stop and
    // target. touches can still be missing there, and the note then says "several".
    if (!row.stop || !row.target) {
        spec.note = QStringLiteral(
            "A stock bouncing off a well-tested price floor. Buy the bounce and use a stop just below the floor.");
    } else {
        spec.note = QStringLiteral("This stock is bouncing up off a price floor it has held ")
            + (row.touches ? QString::number(*row.touches) : QStringLiteral("several"))
            + QStringLiteral(" times. Buy now near ") + rs(row.ltp) + QStringLiteral(", aim for ") + rs(*row.target)
            + QStringLiteral(", and sell if it drops below ") + rs(*row.stop)
            + QStringLiteral(" to keep your loss small.");
    }
    return spec;
}

// distanceToMaPct drives the stat, the visual and the choice of note; the slope and the line price
// only add to them.
StrategyRowSpec trendPullback(const StrategyRow &row)
{
    StrategyRowSpec spec;
    spec.action = {QStringLiteral("Buy the dip"), holdIcon, QStringLiteral("brand")};
    // The text shows how far away the price is, not on which side: -1.24 reads "1.2%". The visual
    // below still gets the signed -1.24.
    if (row.distanceToMaPct)
        spec.stats.append({QStringLiteral("From line"), oneDp(std::abs(*row.distanceToMaPct)) + QStringLiteral("%")});
    if (row.maSlope20dPct)
        spec.stats.append({QStringLiteral("Line trend"), signedOneDp(*row.maSlope20dPct) + QStringLiteral("%")});
    if (row.distanceToMaPct) {
        spec.visual = QStringLiteral("proximity");
        // rising is true only for a known slope above zero; a flat or missing slope gives false.
        spec.visualInputs = {{QStringLiteral("distancePct"), *row.distanceToMaPct},
            {QStringLiteral("rising"), row.maSlope20dPct && *row.maSlope20dPct > 0}};
    }
    if (row.ma)
        spec.levels.append({QStringLiteral("50-day line"), *row.ma, QStringLiteral("info"), false, true});
    spec.chartKind = QStringLiteral("emaSma");
    if (!row.distanceToMaPct) {
        spec.note = QStringLiteral(
            "An uptrending stock near its rising trend line. Buy the dip; exit if it closes below the line.");
    } else {
        spec.note = QStringLiteral("This stock is in an uptrend and has dipped back close to its rising trend line "
                                   "(about ")
            + oneDp(std::abs(*row.distanceToMaPct))
            + QStringLiteral("% away). That is a good spot to buy. Sell if it closes below the line.");
    }
    return spec;
}

// Reads the phase and action texts in lower case and by substring, so longer wordings match too.
// Exit is tested first and wins: a row with an "upcoming" phase whose action contains "sell"
// becomes "Sell now". A row that matches neither, including one with no phase and no action, falls
// to "Buy and hold".
StrategyRowSpec bookClosure(const StrategyRow &row)
{
    StrategyRowSpec spec;
    const QString phase = row.phase.value_or(QString()).toLower();
    const bool exit = phase.contains(QLatin1StringView("exit"))
        || row.action.value_or(QString()).toLower().contains(QLatin1StringView("sell"));
    const bool upcoming = !exit && phase.contains(QLatin1StringView("upcoming"));
    if (exit) {
        spec.action = {QStringLiteral("Sell now"), QStringLiteral("log-out"), QStringLiteral("loss")};
        spec.note = QStringLiteral("The deadline is almost here. Sell now, before the ex-date, to keep your gain. "
                                   "Holding past it usually loses money.");
    } else if (upcoming) {
        spec.action = {QStringLiteral("Watch"), QStringLiteral("eye"), QStringLiteral("info")};
        spec.note = QStringLiteral("Not yet. This one is coming up soon. Keep it on your watchlist and get ready to "
                                   "buy when it enters the window.");
    } else {
        spec.action = {QStringLiteral("Buy and hold"), holdIcon, QStringLiteral("brand")};
        // Stays empty when the days are unknown, and the sentence then closes right after
        // "deadline". With 1 it adds " in about 1 day", with 5 " in about 5 days".
        QString deadline;
        if (row.daysToBookClose)
            deadline = QStringLiteral(" in about ") + QString::number(*row.daysToBookClose)
                + (*row.daysToBookClose == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
        spec.note = QStringLiteral("Buy now and hold for the ") + oneDp(row.totalDividendPct.value_or(0))
            + QStringLiteral("% dividend. Then sell before the deadline") + deadline
            + QStringLiteral(". Never hold past the ex-date.");
    }
    // The stats come after the branches because all three phases show them. A count of 3 days
    // reads "In 3d", and 0 reads "Today".
    if (row.totalDividendPct)
        spec.stats.append({QStringLiteral("Dividend"), oneDp(*row.totalDividendPct) + QStringLiteral("%")});
    if (row.daysToBookClose)
        spec.stats.append({QStringLiteral("Deadline"),
            *row.daysToBookClose > 0 ? QStringLiteral("In %1d").arg(*row.daysToBookClose) : QStringLiteral("Today")});
    return spec;
}

// Maps a rank to a bar strength from 0 to 1, where a lower rank is stronger: 7 gives 0.9, 35 gives
// 0.5, and 70 or more gives 0. The cast to double matters, since integer division would make 35 /
// 70 zero. A missing rank also gives 0.
double rankStrength(const std::optional<qint64> &rank)
{
    return rank ? std::clamp(1.0 - double(*rank) / 70.0, 0.0, 1.0) : 0.0;
}

StrategyRowSpec conservative(const StrategyRow &row)
{
    StrategyRowSpec spec;
    spec.action = {QStringLiteral("Hold"), holdIcon, QStringLiteral("info")};
    if (row.divYieldPct)
        spec.stats.append({QStringLiteral("Dividend"), oneDp(*row.divYieldPct) + QStringLiteral("%")});
    if (row.momPct)
        spec.stats.append({QStringLiteral("12-mo trend"), signedOneDp(*row.momPct) + QStringLiteral("%")});
    // One known rank is enough to show the visual. The list then holds all three factors in a
    // fixed order, with strength 0 for a rank that is missing.
    if (row.volRank || row.momRank || row.yieldRank) {
        spec.visual = QStringLiteral("factors");
        const auto factor = [](const char *label, const char *color, double strength) {
            return QVariantMap {{QStringLiteral("label"), QLatin1String(label)},
                {QStringLiteral("color"), QLatin1String(color)}, {QStringLiteral("strength"), strength}};
        };
        spec.visualInputs = {{QStringLiteral("factors"),
            QVariantList {factor("Calm", "info", rankStrength(row.volRank)),
                factor("Rising", "gain", rankStrength(row.momRank)),
                factor("Pays well", "brand", rankStrength(row.yieldRank))}}};
    }
    spec.note = QStringLiteral("A safe, steady pick that scores well on three things at once: it stays calm, it has "
                               "been rising, and it pays a good dividend. Hold it and collect the dividend while it "
                               "grows slowly.");
    return spec;
}

StrategyRowSpec lowVol(const StrategyRow &row)
{
    StrategyRowSpec spec;
    spec.action = {QStringLiteral("Hold"), holdIcon, QStringLiteral("info")};
    if (row.annVolPct)
        spec.stats.append({QStringLiteral("Yearly swing"), oneDp(*row.annVolPct) + QStringLiteral("%")});
    if (row.avgTurnover20)
        spec.stats.append({QStringLiteral("Daily traded"), FigureFormat::rupees(*row.avgTurnover20)});
    // The yearly swing decides both the visual and the note. Without it the note names no figure,
    // and the daily traded stat can still appear.
    if (row.annVolPct) {
        spec.visual = QStringLiteral("calmness");
        spec.visualInputs = {{QStringLiteral("volPct"), *row.annVolPct}};
        spec.note = QStringLiteral("One of the calmest stocks right now, moving about ") + oneDp(*row.annVolPct)
            + QStringLiteral("% over a year. Hold it as a steady part of your money. It is meant to be boring, in a "
                             "good way.");
    } else {
        spec.note = QStringLiteral("A calm, steady stock to hold as a stable part of your money.");
    }
    return spec;
}

} // namespace

StrategyRowSpec StrategyRowSpec::of(StrategyKind kind, const StrategyRow &row)
{
    // There is no default label, so a compiler with switch warnings on can point out a kind added
    // later. alpha leaves the switch for the plain "Hold" below, which has no stats, visual or
    // note of its own.
    switch (kind) {
    case StrategyKind::supportBounce: return supportBounce(row);
    case StrategyKind::trendPullback: return trendPullback(row);
    case StrategyKind::bookClosure: return bookClosure(row);
    case StrategyKind::conservative: return conservative(row);
    case StrategyKind::lowVol: return lowVol(row);
    case StrategyKind::alpha: break;
    }
    StrategyRowSpec spec;
    spec.action = {QStringLiteral("Hold"), holdIcon, QStringLiteral("info")};
    return spec;
}

// The top-level keys are present for each kind, so a part that a builder left alone arrives with
// its default value and not as a missing key.
QVariantMap StrategyRowSpec::toVariantMap() const
{
    QVariantList statList;
    // Keeps the first three stats, so the order in which a builder appends them is their priority.
    // The builders above add at most three; a fourth would be dropped here without notice. mid()
    // accepts shorter lists, and the levels are not cut.
    for (const RowStat &stat : stats.mid(0, 3))
        statList.append(QVariantMap {{QStringLiteral("label"), stat.label}, {QStringLiteral("value"), stat.value}});
    QVariantList levelList;
    // Each level carries the raw price as a number and the same price as formatted text, so QML
    // can place the line and label it without formatting anything itself.
    for (const RowLevel &level : levels)
        levelList.append(QVariantMap {{QStringLiteral("label"), level.label}, {QStringLiteral("price"), level.price},
            {QStringLiteral("priceText"), FigureFormat::price(level.price)}, {QStringLiteral("color"), level.color},
            {QStringLiteral("dashed"), level.dashed}, {QStringLiteral("strong"), level.strong}});
    return {{QStringLiteral("action"),
                QVariantMap {{QStringLiteral("label"), action.label}, {QStringLiteral("icon"), action.icon},
                    {QStringLiteral("color"), action.color}}},
        {QStringLiteral("stats"), statList}, {QStringLiteral("visual"), visual},
        {QStringLiteral("visualInputs"), visualInputs}, {QStringLiteral("note"), note},
        {QStringLiteral("chartKind"), chartKind}, {QStringLiteral("levels"), levelList}};
}

} // namespace tessaron
