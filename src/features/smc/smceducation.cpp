/*
 * Holds the explanatory texts for the smart-money concepts and hands out the entry for a given
 * concept. The texts are built as a list with one entry per concept, and the lookup uses the enum
 * value as the position in that list. Nothing is loaded or computed from market data: the wording
 * is fixed in the code. The list is built on the first lookup and then shared by all later ones,
 * so callers get a reference to a common entry and not a copy of their own.
 */
#include "features/smc/smceducation.h"

namespace tessaron {

namespace {

// Entries stand in the order of the SmcConcept enumerators, from structure at 0 to sweep at 6, and
// nothing in an entry names its concept. The position is the only link, so an entry inserted,
// removed or moved without the same change to the enum would show one concept's text under
// another, with no compile error. For example, the entry that begins "Mark the candle where big
// money stepped in." is third and belongs to orderBlocks, whose value is 2. A new concept needs
// its entry at the matching place.
QList<SmcEducation> smcEducationTable()
{
    // Each entry is filled by position: five texts, then a list of term and meaning pairs. The
    // texts are all strings, so two in the wrong order still compile and merely appear in each
    // other's place. The number of pairs may differ: structure has three terms, liquidity four.
    // Long texts are split into adjacent literals that the compiler joins as they stand, so a
    // piece needs its closing space, as in "the most " before "recent swing". Names such as
    // maxBarsSince or minTouches are plain words here, not filled in, so a renamed parameter must
    // be changed by hand.
    return {
        {QStringLiteral("Spot where the trend just broke, and which way."),
            QStringLiteral("Every stock leaves a trail of swing highs and lows. When the price closes past the most "
                           "recent swing, that trail breaks. The scan tells you whether the break carries the trend "
                           "forward (a BOS) or turns it around (a CHoCH)."),
            QStringLiteral("A bullish BOS means buyers pushed past the last high and the uptrend is still running. A "
                           "CHoCH is the first sign the trend may be turning. Use the broken level as your reference "
                           "point: price often comes back to test it before it carries on."),
            QStringLiteral("Treat a CHoCH as a heads up, not a signal to buy or sell. It only says the character of "
                           "the move has changed. Wait for the price to confirm before acting on it."),
            QStringLiteral("Trend is read from the last two swing highs and lows: higher highs with higher lows is "
                           "up, lower highs with lower lows is down. Only breaks inside maxBarsSince are reported. The "
                           "swings list draws the staircase on the chart and the broken level is marked."),
            {{QStringLiteral("BOS"),
                 QStringLiteral("Break of Structure. A break that runs with the trend, so the move continues.")},
                {QStringLiteral("CHoCH"),
                    QStringLiteral("Change of Character. A break against the trend, often the first turn.")},
                {QStringLiteral("Range Break"),
                    QStringLiteral("A break that happens while there is no clear trend.")}}},
        {QStringLiteral("Find the price levels where stop orders pile up."),
            QStringLiteral("When several swing highs or lows line up near the same price, a pool of stop orders "
                           "builds there. Large players are drawn to these pools because they can fill big orders "
                           "against the stops."),
            QStringLiteral("Buy-side pools sit above the price, where short sellers and breakout buyers keep their "
                           "stops. Sell-side pools sit below it. An unswept pool is a live target, and price often "
                           "reaches for it before it turns."),
            QStringLiteral("These are targets, not entry points. A nearby unswept pool tells you where price is "
                           "likely to head next, not that you should buy now."),
            QStringLiteral("A pool needs at least minTouches swing points within tolerancePct of each other. Unswept "
                           "means price has not traded beyond it since it formed. The nearest buy and nearest sell "
                           "fields give the closest live pool on each side."),
            {{QStringLiteral("Buy-side"),
                 QStringLiteral("Equal highs above the price, where breakout and short stops rest.")},
                {QStringLiteral("Sell-side"),
                    QStringLiteral("Equal lows below the price, where breakdown and long stops rest.")},
                {QStringLiteral("Unswept"),
                    QStringLiteral("Price has not traded through it yet, so it is still a target.")},
                {QStringLiteral("Touches"),
                    QStringLiteral("How many swings formed the pool. More touches means a stronger level.")}}},
        {QStringLiteral("Mark the candle where big money stepped in."),
            QStringLiteral("An order block is the last candle of the opposite colour right before a strong move. It "
                           "points to where large players likely built their position before pushing the stock."),
            QStringLiteral("A bullish block is the last down candle before a rally and acts as support below the "
                           "price. A bearish block is the last up candle before a drop and acts as resistance above "
                           "it. Price tends to come back and test the block."),
            QStringLiteral("A fresh block that price has not revisited is the cleanest one to watch. Once price "
                           "trades back through it, the block has been used and its edge fades."),
            QStringLiteral("The scan takes the last opposite candle before an impulse of at least impulsePct over "
                           "impulseBars. Mitigated means price has already re-entered the zone. Turn on Fresh only "
                           "to hide the mitigated ones."),
            {{QStringLiteral("Bullish OB"),
                 QStringLiteral("Support below the price, the last down candle before an up move.")},
                {QStringLiteral("Bearish OB"),
                    QStringLiteral("Resistance above the price, the last up candle before a down move.")},
                {QStringLiteral("Mitigated"),
                    QStringLiteral("Price has returned into the block, so its edge is spent.")},
                {QStringLiteral("Impulse"), QStringLiteral("The strong move that defined the block.")}}},
        {QStringLiteral("See the price gaps the market tends to revisit."),
            QStringLiteral("A fair value gap is a three candle imbalance: a window the fast middle candle skipped "
                           "over. Price often comes back to fill such gaps because they were left by one-sided, "
                           "hurried trading."),
            QStringLiteral("A bullish gap sits below the price as a demand pocket, a bearish gap above it as a supply "
                           "pocket. The fill figure shows how much price has already moved back into the gap. An "
                           "unfilled gap is the live one to watch."),
            QStringLiteral("Gaps do not always fill, and rarely right away. Treat an unfilled gap as a likely magnet, "
                           "not a sure turning point."),
            QStringLiteral("The gap is the space between candle one and candle three left by the middle impulse "
                           "candle, sized at least minGapPct. Fill runs from 0 to 100 and the gap counts as filled "
                           "once it reaches the far edge. Turn on Unfilled only to hide the spent gaps."),
            {{QStringLiteral("Bullish FVG"), QStringLiteral("A demand gap that sits below the price.")},
                {QStringLiteral("Bearish FVG"), QStringLiteral("A supply gap that sits above the price.")},
                {QStringLiteral("Fill %"),
                    QStringLiteral("How far price has moved back into the gap. Zero means untouched.")},
                {QStringLiteral("Gap %"), QStringLiteral("The size of the imbalance against the price.")}}},
        {QStringLiteral("Find the bases price launched from and may react to again."),
            QStringLiteral("A zone is a tight base of quiet candles that price then leaves in a strong move. The base "
                           "holds unfilled orders, so price tends to react there when it comes back."),
            QStringLiteral("Demand zones sit below the price and act as support, supply zones sit above it and act "
                           "as resistance. The pattern name spells out the legs in and out, so RBR is rally, base, "
                           "rally."),
            QStringLiteral("A fresh zone that price has not tested yet is the strongest. Once it has been tapped, "
                           "expect a softer reaction the next time."),
            QStringLiteral("The base is a run of small-body candles no wider than maxBaseWidthPct, framed by legs of "
                           "at least legPct. RBR and DBR are demand, DBD and RBD are supply. Tested means price has "
                           "returned to the zone. Turn on Fresh only for the untested zones."),
            {{QStringLiteral("Demand"), QStringLiteral("A support base below the price, either RBR or DBR.")},
                {QStringLiteral("Supply"), QStringLiteral("A resistance base above the price, either DBD or RBD.")},
                {QStringLiteral("Tested"), QStringLiteral("Price has already returned into the zone.")},
                {QStringLiteral("Width %"), QStringLiteral("How tight the base is. Tighter is cleaner.")}}},
        {QStringLiteral("Catch breakouts that failed and trapped the crowd."),
            QStringLiteral("Price closes past a level, pulls traders in, then closes back inside soon after. The "
                           "break failed, and everyone who chased it is now trapped."),
            QStringLiteral("A bull trap is a failed breakout above a high, which is bearish. A bear trap is a failed "
                           "breakdown below a low, which is bullish. The reclaim is the tell: the moment price "
                           "snapped back through the level."),
            QStringLiteral("Traps work because the trapped traders have to get out, and that fuels the move the other "
                           "way. Wait for the reclaim to actually close before you trust it."),
            QStringLiteral("The scan wants a real close past the level, between minPiercePct and maxPiercePct, then a "
                           "close back inside within maxReclaimBars. It is not the same as a sweep. A trap needs at "
                           "least one reclaim bar, a sweep happens inside a single bar."),
            {{QStringLiteral("Bear Trap"), QStringLiteral("A failed breakdown below a swing low, which is bullish.")},
                {QStringLiteral("Bull Trap"),
                    QStringLiteral("A failed breakout above a swing high, which is bearish.")},
                {QStringLiteral("Pierce %"), QStringLiteral("How far price closed past the level before it failed.")},
                {QStringLiteral("Reclaim"), QStringLiteral("The bar on which price closed back inside.")}}},
        {QStringLiteral("Spot a wick that ran the stops, then snapped back."),
            QStringLiteral("A sweep, often called a stop hunt, is a single bar whose wick spikes past a swing level "
                           "to run the stops resting there, then closes back on the side it came from. The break was "
                           "a fake, not a real move."),
            QStringLiteral("A bullish sweep grabs the stops below a swing low and closes back above, which often marks "
                           "a low. A bearish sweep grabs the stops above a high and closes back below. A longer "
                           "rejection wick means a stronger signal."),
            QStringLiteral("Sweeps are fast and sharp, with the rejection inside one candle. They point to possible "
                           "turning points, but want a follow-up candle to confirm."),
            QStringLiteral("The wick pierces the level by at least minPiercePct, the rejected wick is at least "
                           "minWickFrac of the bar's range, and the close stays on the side it came from. Unlike a "
                           "false breakout, it never actually closes past the level."),
            {{QStringLiteral("Low Swept"),
                 QStringLiteral("A swing low ran its stops, then closed back above. Bullish.")},
                {QStringLiteral("High Swept"),
                    QStringLiteral("A swing high ran its stops, then closed back below. Bearish.")},
                {QStringLiteral("Wick Frac"),
                    QStringLiteral("The rejected wick as a share of the bar. Bigger is stronger.")},
                {QStringLiteral("Pierce %"), QStringLiteral("How far the wick poked past the level.")}}},
    };
}

} // namespace

// Looks up by enum value alone, with no search and no fallback, so the argument must be one of the
// declared enumerators. For zones the value is 4, which picks the fifth entry, the one about bases
// that price launched from. The result refers into the shared list and stays valid until the
// program's static objects are destroyed, so a caller may keep the reference during normal running
// without copying the texts. It is const because every caller sees the same entry.
const SmcEducation &SmcEducation::of(SmcConcept kind)
{
    // The static local is built when this line is first reached, and the language makes that
    // happen once even if several threads arrive together. Building it on first use also avoids
    // depending on the order in which globals of different source files are set up. It must stay
    // static: with an ordinary local, the list would be destroyed on return and the reference
    // handed back would dangle. Being const, it never grows or reallocates, so references given
    // out earlier keep pointing at their entries.
    static const QList<SmcEducation> table = smcEducationTable();
    // The cast is needed because a scoped enum does not convert to an integer by itself. It works
    // as an index only while the enumerators keep their default numbering from 0 without gaps;
    // giving one an explicit value would shift or break the lookup. at() returns a const reference
    // into the list, with no copy of the entry, and requires an index within the list, so a number
    // cast to SmcConcept from elsewhere has to be checked before it gets here.
    return table.at(int(kind));
}

} // namespace tessaron
