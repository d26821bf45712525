/*
 * Chooses the words, icons and explanatory texts for swing data. Free functions take typed values
 * and do the choosing; the SwingWords methods wrap them for callers that hold strings and
 * QVariants, turning keys into enum values and results into variant maps and lists. An unknown key
 * is replaced by a default or treated as absent, so these wrappers still return something to show.
 * The only lasting data are the constant explainer table and the glyph name table, which is built
 * on first use.
 */
#include "features/swing/swingwording.h"

#include "core/routers/typedroutes.h"
#include "core/ui/lucideglyphs.h"
#include "features/swing/swinglanguage.h"

#include <QHash>

#include <cmath>

namespace tessaron {

namespace {

// Compares against swingTrendKey instead of repeating the key texts, so both directions stay in
// step. A new SwingTrend value must be added to this list, or its key will not be found.
std::optional<SwingTrend> trendOfKey(const QString &key)
{
    for (const SwingTrend trend :
        {SwingTrend::up, SwingTrend::down, SwingTrend::transition, SwingTrend::sideways, SwingTrend::unknown}) {
        if (swingTrendKey(trend) == key)
            return trend;
    }
    return std::nullopt;
}

qint64 countAt(const QVariantList &counts, int index)
{
    // A list that is too short, a negative number or a value that does not convert counts as 0, so
    // the totals built from these never go negative. Fractions are cut off.
    return index < counts.size() ? qint64(std::max(0.0, counts.at(index).toDouble())) : 0;
}

// One row of the table below. The text is a pointer to a string literal, which lives as long as
// the program, so nothing has to be freed. Rows are found by setup, not by position.
struct Explainer {
    SwingSetup setup;
    const char *detail;
};

// What each setup means, beyond its one-line reason.
const Explainer explainers[] {
    {SwingSetup::breakoutBullish,
        "A level here is the top of an earlier bounce, the edge of a range, or a falling line. A daily close "
        "above it means buyers took ground they could not take before. Strong ones close with heavy volume or a "
        "wide candle, and those are marked Strong."},
    {SwingSetup::breakoutBearish,
        "The mirror image: a daily close below the bottom of an earlier dip, the floor of a range, or a rising "
        "line. Volume and candle size decide whether it is marked Strong or Light."},
    {SwingSetup::falseBreakout,
        "The candle traded beyond the level but closed back on the wrong side of it. Often this takes out orders "
        "sitting past the level and then reverses, so it frequently runs the other way."},
    {SwingSetup::atDemand,
        "A buying zone is drawn from a low that price left in a hurry, which suggests buy orders were left "
        "behind. A zone price has never returned to carries the most weight."},
    {SwingSetup::atSupply,
        "A selling zone is drawn from a high that price dropped away from quickly. Coming back into it puts the "
        "stock where sellers were last active."},
    {SwingSetup::brokeSupply,
        "The zone did not hold. A candle closed clean through its top and price has stayed above since. An area "
        "that used to stop price can start to hold it up instead."},
    {SwingSetup::brokeDemand,
        "The zone gave way. A candle closed clean through its bottom and price has stayed below since. An area "
        "that used to hold price up can start to cap it instead."},
    {SwingSetup::uptrend,
        "The stock keeps making higher tops and higher dips. It takes at least two in a row to earn the name, so "
        "one good week is not enough."},
    {SwingSetup::downtrend, "The stock keeps making lower tops and lower dips, at least two in a row."},
    {SwingSetup::sideways,
        "The recent turns sit inside one box that is wide enough to matter but not so wide it is really a trend. "
        "The edges of the box are where the decisions are."},
    {SwingSetup::transition,
        "The last turn went against the trend, or the turns point both ways. A stock never jumps straight from "
        "rising to falling: it passes through here first, which is why this group is often big."},
    {SwingSetup::bos,
        "The stock was already trending and has now cleared the last turn in that same direction. It is how a "
        "healthy trend makes progress, so treat it as the trend carrying on rather than a fresh signal."},
    {SwingSetup::choch,
        "The first crack: a turn broken against the trend. One of these on its own often goes nowhere, so use it "
        "as a reason to pay attention and tighten a stop rather than to trade."},
    {SwingSetup::mss,
        "The same break against the trend, but with a candle well above normal size and volume that is not thin. "
        "That combination is what separates a real change of hands from a quiet drift."},
    {SwingSetup::ascendingLine,
        "A line drawn through two rising dips that price has not closed below since. When price comes back to "
        "it, buyers have stepped in there before. Rare while most of the market is falling."},
    {SwingSetup::descendingLine,
        "A line drawn through two falling tops that price has not closed above since. A close above it would be "
        "a breakout."},
};

} // namespace

QString swingPulseVerdict(qint64 up, qint64 sideways, qint64 unsettled, qint64 down)
{
    const qint64 total = up + sideways + unsettled + down;
    // Returning here also keeps the shares below from dividing by zero.
    if (total == 0)
        return QStringLiteral("Waiting for the market");
    // Falling is tested before rising and half is enough, so 50 up and 50 down out of 100 reads as
    // falling.
    if (double(down) / double(total) >= 0.5)
        return QStringLiteral("Most stocks are falling");
    if (double(up) / double(total) >= 0.5)
        return QStringLiteral("Most stocks are rising");
    // No side has half, so the two are compared with each other: 20 up, 40 sideways or unsettled
    // and 40 down gives "leans down", since 40 is twice 20. The test for more than 0 matters when
    // neither side has stocks: 0 >= 2 * 0 holds, and a purely sideways market would be said to
    // lean.
    if (down > 0 && down >= 2 * up)
        return QStringLiteral("The market leans down");
    if (up > 0 && up >= 2 * down)
        return QStringLiteral("The market leans up");
    return QStringLiteral("The market is mixed");
}

QString swingPulseDescription(qint64 up, qint64 sideways, qint64 unsettled, qint64 down)
{
    // Each arg() fills the lowest marker still left, so the calls must stay in the order of the
    // parameters.
    return QStringLiteral("%1 rising, %2 sideways, %3 unsettled, %4 falling")
        .arg(up)
        .arg(sideways)
        .arg(unsettled)
        .arg(down);
}

QString swingDeskTitle(SwingSetup setup, qint64 count)
{
    // False breakouts are counted as moves, not stocks, so they get a whole title here and never
    // reach the phrases below.
    if (setup == SwingSetup::falseBreakout)
        return count == 1 ? QStringLiteral("1 failed move") : QStringLiteral("%1 failed moves").arg(count);
    const QString stocks = count == 1 ? QStringLiteral("1 stock") : QStringLiteral("%1 stocks").arg(count);
    const auto phrase = [setup]() -> const char * {
        // There is no default case, so compilers that check enum switches can point out a setup
        // without a phrase. Each phrase starts with a space because it is appended directly to the
        // stock count.
        switch (setup) {
        case SwingSetup::breakoutBullish: return " broke up";
        case SwingSetup::breakoutBearish: return " broke down";
        case SwingSetup::falseBreakout: break;
        case SwingSetup::atDemand: return " near a buying zone";
        case SwingSetup::atSupply: return " near a selling zone";
        case SwingSetup::brokeSupply: return " broke above a selling zone";
        case SwingSetup::brokeDemand: return " broke below a buying zone";
        case SwingSetup::uptrend: return " rising";
        case SwingSetup::downtrend: return " falling";
        case SwingSetup::sideways: return " moving sideways";
        case SwingSetup::transition: return " with no settled direction";
        case SwingSetup::bos: return " with the trend carrying on";
        case SwingSetup::choch: return " with the trend slowing";
        case SwingSetup::mss: return " with the trend turning";
        case SwingSetup::ascendingLine: return " on a rising support line";
        case SwingSetup::descendingLine: return " under a falling ceiling line";
        }
        return "";
    };
    return stocks + QLatin1String(phrase());
}

SwingEmptyCopy swingEmptyCopy(bool sectorChosen, SwingSetup setup, qint64 count)
{
    // Tested first, so with a sector chosen the advice is to widen the sector, whatever the setup
    // and count are.
    if (sectorChosen)
        return {QStringLiteral("Nothing in this sector"), QStringLiteral("Try All sectors.")};
    // No stocks in the setup at all, so changing a filter would not help; a few setups get their
    // own explanation and the rest share the default.
    if (count <= 0) {
        switch (setup) {
        case SwingSetup::uptrend:
            return {QStringLiteral("None right now"), QStringLiteral("No stock has built a rising pattern yet.")};
        case SwingSetup::ascendingLine:
            return {QStringLiteral("None right now"),
                QStringLiteral("Rare while most stocks are falling. These show up when the market turns up.")};
        case SwingSetup::descendingLine:
            return {QStringLiteral("None right now"), QStringLiteral("No stock is near a falling ceiling line today.")};
        default:
            return {QStringLiteral("Nothing here today"),
                QStringLiteral("Try another list, or check back after the next session.")};
        }
    }
    // The setup has stocks but the filter hides them, so the text names the choice that lifts it.
    // Shifts are filtered by side, hence "Both ways"; other sections get "Any". A breakout setup
    // with a count of 7 gives "Choose Any to see all 7."
    const QString all
        = swingSectionOf(setup) == SwingSection::shifts ? QStringLiteral("Both ways") : QStringLiteral("Any");
    return {QStringLiteral("Nothing with this filter"), QStringLiteral("Choose %1 to see all %2.").arg(all).arg(count)};
}

QString swingVerdictTitle(SwingTrend trend, int confirmations)
{
    // Confirmations matter for up and down only: 2 gives "Turning upward" and 3 gives "Climbing
    // steadily". Unknown leaves the switch and shares the final sentence with any value outside
    // the enum.
    switch (trend) {
    case SwingTrend::up:
        return confirmations >= 3 ? QStringLiteral("Climbing steadily") : QStringLiteral("Turning upward");
    case SwingTrend::down:
        return confirmations >= 3 ? QStringLiteral("Sliding steadily") : QStringLiteral("Turning downward");
    case SwingTrend::transition: return QStringLiteral("Direction unsettled");
    case SwingTrend::sideways: return QStringLiteral("Holding a range");
    case SwingTrend::unknown: break;
    }
    return QStringLiteral("Too early to say");
}

int swingVerdictIcon(SwingTrend trend)
{
    // The unknown trend has no icon of its own in the switch and takes the one returned at the
    // end.
    switch (trend) {
    case SwingTrend::up: return 57745;
    case SwingTrend::down: return 57744;
    case SwingTrend::transition: return 57694;
    case SwingTrend::sideways: return 57798;
    case SwingTrend::unknown: break;
    }
    return 57474;
}

QString swingSortWord(SwingSort sort)
{
    switch (sort) {
    case SwingSort::newest: return QStringLiteral("Newest");
    case SwingSort::nearest: return QStringLiteral("Closest");
    case SwingSort::biggestMove: return QStringLiteral("Biggest move");
    case SwingSort::strongest: return QStringLiteral("Strongest");
    // Name shares the final return, which also gives the function a result for a value outside the
    // enum.
    case SwingSort::name: break;
    }
    return QStringLiteral("A to Z");
}

QString swingVolumeWord(double ratio)
{
    // The tests run from the highest limit down and each limit belongs to the upper word, so their
    // order must not change: 1.5 is "Well above usual", while 1.49 falls through to "A little
    // above usual".
    if (ratio >= 2.0)
        return QStringLiteral("Double the usual");
    if (ratio >= 1.5)
        return QStringLiteral("Well above usual");
    if (ratio >= 1.1)
        return QStringLiteral("A little above usual");
    if (ratio >= 0.9)
        return QStringLiteral("About usual");
    if (ratio >= 0.6)
        return QStringLiteral("Below usual");
    return QStringLiteral("Very thin");
}

QString swingDayMoveWord(double atrs)
{
    // Limits are inclusive and tested from the top, as in swingVolumeWord: 1.0 is already "Bigger
    // than usual" and 0.99 is "An ordinary day".
    if (atrs >= 2.0)
        return QStringLiteral("Far bigger than usual");
    if (atrs >= 1.0)
        return QStringLiteral("Bigger than usual");
    if (atrs >= 0.5)
        return QStringLiteral("An ordinary day");
    return QStringLiteral("A small day");
}

QString swingRangeHoldWord(int touches)
{
    // The middle word covers 5, 6 and 7 touches; 8 is "Well tested" and 4 is "Lightly tested".
    if (touches > 7)
        return QStringLiteral("Well tested");
    if (touches < 5)
        return QStringLiteral("Lightly tested");
    return QStringLiteral("Tested");
}

QString swingRetestedText(int touches)
{
    if (touches <= 0)
        return QStringLiteral("Not yet");
    if (touches == 1)
        return QStringLiteral("Once");
    return QStringLiteral("%1 times").arg(touches);
}

// The change in percent between the last two closes, so the candles must run from oldest to
// newest. Closes of 50 and then 52 give 4.
std::optional<double> swingDayChange(const QList<Candle> &candles, std::optional<double> rowChange)
{
    if (candles.size() >= 2) {
        const double previous = candles.at(candles.size() - 2).close;
        // A previous close of 0 would divide by zero and a negative one would turn the sign
        // around; in such cases, as with fewer than two candles, the row's own change is used,
        // which may be empty.
        if (std::isfinite(previous) && previous > 0)
            return (candles.last().close - previous) / previous * 100;
    }
    return rowChange;
}

// Builds nested lists of maps: one map per section, each with a "setups" list holding one map per
// setup. The key strings are what the reader of the result looks up, so renaming one here breaks
// that lookup.
QVariantList swingLearnSections(std::optional<SwingSection> focus)
{
    QList<SwingSection> order = swingSections();
    if (focus) {
        // Removed before it is put in front, so the focused section appears once and the others
        // keep their order.
        order.removeAll(*focus);
        order.prepend(*focus);
    }
    QVariantList sections;
    // std::as_const keeps the loop from detaching the shared list, which would copy it for
    // nothing.
    for (const SwingSection section : std::as_const(order)) {
        QVariantList setups;
        for (const SwingSetup setup : swingSectionSetups(section)) {
            // Stays empty for a setup that has no row in the explainer table, so adding a setup
            // also calls for a row there.
            QString detail;
            for (const Explainer &explainer : explainers) {
                if (explainer.setup == setup)
                    detail = QLatin1String(explainer.detail);
            }
            setups.append(QVariantMap {
                {QStringLiteral("key"), swingSetupKey(setup)},
                {QStringLiteral("title"), swingSetupTitle(setup)},
                {QStringLiteral("icon"), swingSetupTitleIcon(setup)},
                {QStringLiteral("tone"), toneRole(swingSetupTone(setup))},
                {QStringLiteral("line"), SwingLanguage::fallbackLine(setup)},
                {QStringLiteral("detail"), detail},
            });
        }
        sections.append(QVariantMap {{QStringLiteral("key"), swingSectionKey(section)},
            {QStringLiteral("label"), swingSectionLabel(section)}, {QStringLiteral("setups"), setups}});
    }
    return sections;
}

QString swingDetailLocation(const QString &symbol, const QString &companyName, const QString &from)
{
    // Empty or blank text becomes "not given" for the route. Trimming is used for the test only;
    // text with other characters is passed on with its spaces.
    const auto given
        = [](const QString &text) { return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text); };
    return SwingDetailRoute(symbol, given(companyName), given(from)).location();
}

// Gives an empty string for a code point that is not in the glyph table.
QString swingGlyphName(int codePoint)
{
    // Filled once, on the first call, and that initialisation is thread-safe in C++; later calls
    // are plain hash lookups instead of a walk through all glyphs. If two glyphs shared a code
    // point, the later one would win.
    static const QHash<int, QString> names = [] {
        QHash<int, QString> byCode;
        for (const LucideGlyph &glyph : lucideGlyphs())
            byCode.insert(int(glyph.codePoint), QString::fromLatin1(glyph.name.data(), qsizetype(glyph.name.size())));
        return byCode;
    }();
    return names.value(codePoint);
}

// The list must hold rising, sideways, unsettled and falling in that order, as pulseDescription
// expects too; missing entries count as 0.
QString SwingWords::pulseVerdict(const QVariantList &counts) const
{
    return swingPulseVerdict(countAt(counts, 0), countAt(counts, 1), countAt(counts, 2), countAt(counts, 3));
}

QString SwingWords::pulseDescription(const QVariantList &counts) const
{
    return swingPulseDescription(countAt(counts, 0), countAt(counts, 1), countAt(counts, 2), countAt(counts, 3));
}

QString SwingWords::deskTitle(const QString &setup, int count) const
{
    // A key that names no setup is worded as breakoutBullish, so the title is never blank.
    return swingDeskTitle(swingSetupFromKey(setup).value_or(SwingSetup::breakoutBullish), count);
}

QVariantMap SwingWords::emptyCopy(bool sectorChosen, const QString &setup, int count) const
{
    const SwingEmptyCopy copy
        = swingEmptyCopy(sectorChosen, swingSetupFromKey(setup).value_or(SwingSetup::breakoutBullish), count);
    return {{QStringLiteral("title"), copy.title}, {QStringLiteral("body"), copy.body}};
}

QString SwingWords::verdictTitle(const QString &trend, int confirmations) const
{
    // Both an unrecognised key and the key of the unknown trend end in "Too early to say";
    // verdictIcon resolves keys the same way, so words and icon match.
    return swingVerdictTitle(trendOfKey(trend).value_or(SwingTrend::unknown), confirmations);
}

int SwingWords::verdictIcon(const QString &trend) const
{
    return swingVerdictIcon(trendOfKey(trend).value_or(SwingTrend::unknown));
}

QString SwingWords::sortWord(const QString &sort) const
{
    // An unrecognised key reads as "Newest", not as the "A to Z" that swingSortWord ends with.
    return swingSortWord(swingSortFromKey(sort).value_or(SwingSort::newest));
}

QVariant SwingWords::dayChange(const QVariant &series, const QVariant &rowChange) const
{
    bool ok = false;
    const double row = rowChange.toDouble(&ok);
    const std::optional<double> given
        = rowChange.isValid() && !rowChange.isNull() && ok ? std::optional(row) : std::nullopt;
    // The temporary series lives until this whole statement ends, so its candles stay valid during
    // the call; keeping a reference to them beyond it would not be.
    const std::optional<double> change = swingDayChange(series.value<CandleSeries>().candles(), given);
    // An invalid QVariant reaches QML as undefined, which lets it tell "no change known" from a
    // change of 0.
    return change ? QVariant(*change) : QVariant();
}

QVariantMap SwingWords::roomLadder(const QVariant &analysis) const
{
    // QVariant::value gives a default-constructed analysis when the variant holds another type
    // that does not convert, so the ladder is then built from that.
    const SwingRoomLadder ladder = swingRoomLadder(analysis.value<SwingAnalysis>());
    return {
        {QStringLiteral("levels"), swingQmlList(ladder.levels)}, {QStringLiteral("bands"), swingQmlList(ladder.bands)}};
}

QString SwingWords::detailLocation(const QString &symbol, const QString &companyName, const QString &from) const
{
    return swingDetailLocation(symbol, companyName, from);
}

QVariantList SwingWords::learnSections(const QString &focus) const
{
    // When swingSectionFromKey finds no section for the key, no focus is set and the sections keep
    // their usual order.
    return swingLearnSections(swingSectionFromKey(focus));
}

} // namespace tessaron

#include "moc_swingwording.cpp"
