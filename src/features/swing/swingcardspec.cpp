/*
 * Turns a swing row into the words, tones, icons and price-map marks of its card.
 * SwingCardSpec::of() picks a builder by the setup's section, with one of its own for false
 * breakouts, and the builder fills an empty spec using the small fact helpers. Builders that need
 * a headline move, a zone or a line hand over to cardFallback() when the row has none, while
 * cardTrend() adds whatever turns and range it finds. Nothing is kept between calls, so a card
 * depends only on the arguments.
 */
#include "features/swing/swingcardspec.h"

#include "features/swing/swinglanguage.h"

#include <cmath>

namespace tessaron {

namespace {

using Fact = SwingCardFact;

Fact cardTrendFact(SwingTrend trend)
{
    return {swingTrendIcon(trend), swingTrendWord(trend), swingTrendTone(trend)};
}

Fact cardDailyMove(std::optional<double> atrPct)
{
    return {0xE038, atrPct ? swingPct(atrPct) + QStringLiteral(" a day") : QStringLiteral("--"), SwingTone::secondary};
}

// A missing distance gives "--", which differs from a distance of zero: that one gives the inside
// text.
Fact cardDistance(std::optional<double> pct, const QString &inside = QStringLiteral("On it"))
{
    if (!pct)
        return {0xE14B, QStringLiteral("--"), SwingTone::secondary};
    // Distances under 0.05 either way count as being on the level, so 0.04 gives the inside text,
    // while -0.05 already reads as below.
    if (*pct != 0 && std::abs(*pct) >= 0.05) {
        const bool above = *pct > 0;
        return {above ? 0xE04A : 0xE042, swingPct(pct) + (above ? QStringLiteral(" above") : QStringLiteral(" below")),
            SwingTone::secondary};
    }
    return {0xE0AC, inside, SwingTone::brand};
}

// Volume is tested first, so a move with volume ratio 1.6 and displacement 1.2 reads "Heavy
// volume", not "Big candle". A missing figure counts as 0 and can't pass its test.
Fact cardWeight(const SwingEvent &move)
{
    if (move.volumeRatio.value_or(0) >= 1.5)
        return {0xE2A3, QStringLiteral("Heavy volume"), move.tone()};
    if (move.displacementAtr.value_or(0) >= 1.0)
        return {0xE0D2, QStringLiteral("Big candle"), move.tone()};
    return {0xE1B0, QStringLiteral("Light"), SwingTone::secondary};
}

Fact cardStrength(const SwingEvent &move)
{
    // A move that carries a strength is judged by isStrong(); only one without it falls back on
    // hasWeight().
    const bool strong = move.strength ? move.isStrong() : move.hasWeight();
    if (strong)
        return {0xE0D2, QStringLiteral("Strong"), move.tone()};
    return {0xE1B0, QStringLiteral("Light"), SwingTone::secondary};
}

QString cardZoneUse(const SwingZone &zone)
{
    // A fresh status wins over the count, so a fresh zone reads "Untouched" even with touches
    // recorded. A zone of any other status does too while its count is 0.
    if (zone.status == SwingZoneStatus::fresh || zone.touches == 0)
        return QStringLiteral("Untouched");
    if (zone.touches == 1)
        return QStringLiteral("Used once");
    return QStringLiteral("Used ") + QString::number(zone.touches) + QStringLiteral(" times");
}

Fact cardFromTurn(const SwingRow &row)
{
    const auto key = row.keyLevel();
    // The key level is the divisor below, so a missing, zero or negative one ends here with the
    // "--" chip.
    if (!key || *key <= 0)
        return cardDistance(std::nullopt);
    // Percent of the key level, not of the last price: 110 against a level of 100 gives 10, shown
    // as above.
    const double c = (row.ltp - *key) / *key * 100;
    QString name;
    // The level is named by exact comparison with the range's edges, then with the last top. A
    // price that matches none of them is called the dip, so a new kind of key level would need its
    // own test here.
    if (!row.range || (*key != row.range->top && *key != row.range->bottom)) {
        const auto top = row.lastTop();
        name = top && top->price == *key ? QStringLiteral("top") : QStringLiteral("dip");
    } else {
        name = *key == row.range->top ? QStringLiteral("ceiling") : QStringLiteral("floor");
    }
    // A price exactly on the level counts as above, unlike in cardDistance(), which has a text of
    // its own for it.
    const bool above = c >= 0;
    return {above ? 0xE04A : 0xE042,
        swingPct(c) + (above ? QStringLiteral(" above ") : QStringLiteral(" below ")) + name, SwingTone::secondary};
}

// The more used up a zone is, the fainter its band. An unknown status leaves the switch and gets
// 0.8, between fresh and mitigated.
double zoneBandStrength(SwingZoneStatus status)
{
    switch (status) {
    case SwingZoneStatus::fresh: return 1.0;
    case SwingZoneStatus::mitigated: return 0.62;
    case SwingZoneStatus::broken: return 0.35;
    case SwingZoneStatus::unknown: break;
    }
    return 0.8;
}

// The card for a row whose setup lacks the move, zone or line its builder needs. It sets no levels
// or bands, and its facts come from the trend and the daily move alone.
SwingCardSpec cardFallback(const SwingRow &row)
{
    SwingCardSpec spec;
    spec.tone = row.tone();
    spec.icon = swingSetupIcon(row.setup);
    spec.title = swingSetupLabel(row.setup);
    spec.facts = {cardTrendFact(row.trend), cardDailyMove(row.atrPct)};
    return spec;
}

SwingCardSpec cardBreakout(const SwingRow &row, SwingBreakType type)
{
    const auto move = row.headline(SwingSide::both, type);
    if (!move)
        return cardFallback(row);
    SwingCardSpec spec;
    spec.tone = move->tone();
    spec.icon = swingSetupIcon(row.setup);
    spec.subtitle = move->whenLabel();
    // Range and line breaks are tested before direction, so they keep their own titles whichever
    // way the move went.
    if (move->isRangeBreak()) {
        spec.title = QStringLiteral("Out of range");
    } else if (move->isLineBreak()) {
        spec.title = QStringLiteral("Through a line");
    } else if (move->isBullish) {
        // extraLevels counts the levels beyond the first, hence the added one: 0 reads "Past a
        // top", 2 reads "Past 3 tops".
        spec.title = move->extraLevels == 0
            ? QStringLiteral("Past a top")
            : QStringLiteral("Past ") + QString::number(move->extraLevels + 1) + QStringLiteral(" tops");
    } else {
        spec.title = move->extraLevels == 0
            ? QStringLiteral("Below a dip")
            : QStringLiteral("Below ") + QString::number(move->extraLevels + 1) + QStringLiteral(" dips");
    }
    spec.levels = {{move->level, move->isLineBreak() ? QStringLiteral("Line") : QStringLiteral("Broke"), move->tone(),
        false, true}};
    if (move->range)
        spec.bands = {{move->range->bottom, move->range->top, SwingTone::brand, QStringLiteral("Range"), 0.7}};
    // The distance is asked for with the same side and type as the headline above; changing one
    // call alone could pair the title with another move's distance.
    spec.facts = {
        cardStrength(*move), cardDistance(row.distanceFromLevelPct(SwingSide::both, type)), cardTrendFact(row.trend)};
    return spec;
}

SwingCardSpec cardFailed(const SwingRow &row, SwingBreakType type)
{
    const auto move = row.headline(SwingSide::both, type);
    if (!move)
        return cardFallback(row);
    SwingCardSpec spec;
    spec.tone = row.tone(SwingSide::both, type);
    spec.icon = swingSetupIcon(row.setup);
    spec.subtitle = move->whenLabel();
    spec.title = move->isBullish ? QStringLiteral("Tried up") : QStringLiteral("Tried down");
    // Dashed, where cardBreakout() draws a solid line, so a level that was only tried looks
    // different from a broken one.
    spec.levels = {{move->level, QStringLiteral("Tried"), spec.tone, true, true}};
    const QString where = move->isRangeBreak() ? QStringLiteral("At range edge")
        : move->isLineBreak()                  ? QStringLiteral("At a line")
        : move->isBullish                      ? QStringLiteral("At a top")
                                               : QStringLiteral("At a dip");
    spec.facts = {{0xE2A1, where, SwingTone::secondary}, cardDistance(row.distanceFromLevelPct(SwingSide::both, type)),
        cardTrendFact(row.trend)};
    return spec;
}

SwingCardSpec cardZone(const SwingRow &row, double strongZoneDeparturePct)
{
    const auto zone = row.zone();
    if (!zone)
        return cardFallback(row);
    SwingCardSpec spec;
    spec.tone = swingSetupTone(row.setup);
    spec.icon = swingSetupIcon(row.setup);
    const double d = zone->distanceOf(row.ltp);
    // Broken zones return early with their own wording and a fixed band strength. The setup
    // decides this, not the zone's status, which only affects the band of the other zone cards.
    if (row.setup == SwingSetup::brokeSupply || row.setup == SwingSetup::brokeDemand) {
        spec.title
            = row.setup == SwingSetup::brokeSupply ? QStringLiteral("Broke above") : QStringLiteral("Broke below");
        spec.subtitle = swingWhenLabel(zone->barsSinceBroken);
        spec.bands = {{zone->bottom, zone->top, zone->tone(),
            zone->isDemand ? QStringLiteral("Old buying zone") : QStringLiteral("Old selling zone"), 0.55}};
        spec.facts = {cardDistance(d),
            {0xE1F5,
                zone->touches == 0 ? QStringLiteral("Never tested")
                                   : QStringLiteral("Tested ") + SwingLanguage::times(zone->touches),
                SwingTone::secondary},
            cardTrendFact(row.trend)};
        return spec;
    }
    // A zone without a departure figure counts as 0 and so is normal under any positive limit; a
    // departure equal to the limit is strong.
    const bool strong = zone->departurePct.value_or(0) >= strongZoneDeparturePct;
    spec.title = cardZoneUse(*zone);
    spec.subtitle = QStringLiteral("Formed ") + swingShortDate(zone->formedOn);
    spec.bands = {{zone->bottom, zone->top, zone->tone(),
        zone->isDemand ? QStringLiteral("Buying zone") : QStringLiteral("Selling zone"),
        zoneBandStrength(zone->status)}};
    spec.facts = {cardDistance(d, QStringLiteral("Inside it")),
        strong ? Fact {0xE0D2, QStringLiteral("Strong zone"), spec.tone}
               : Fact {0xE1B0, QStringLiteral("Normal zone"), SwingTone::secondary},
        cardTrendFact(row.trend)};
    return spec;
}

SwingCardSpec cardTrend(const SwingRow &row)
{
    SwingCardSpec spec;
    spec.tone = swingSetupTone(row.setup);
    spec.icon = swingSetupIcon(row.setup);
    switch (row.setup) {
    case SwingSetup::uptrend:
    case SwingSetup::downtrend:
        spec.title = row.confirmations > 1 ? QStringLiteral("Confirmed ") + SwingLanguage::times(row.confirmations)
                                           : QStringLiteral("Just confirmed");
        break;
    case SwingSetup::sideways:
        // A range up to and including 3 wide is tight. One without a width counts as 99, so it
        // reads "Wide range", as does a row with no range.
        spec.title = row.range && row.range->widthAtr.value_or(99) <= 3 ? QStringLiteral("Tight range")
                                                                        : QStringLiteral("Wide range");
        break;
    default: spec.title = QStringLiteral("Mixed turns"); break;
    }
    const auto last = row.lastSwing();
    // The confirmation date is preferred; the turn's own date stands in when there is none.
    if (last)
        spec.subtitle
            = QStringLiteral("Last turn ") + swingShortDate(last->confirmedOn ? last->confirmedOn : last->date);
    const auto key = row.keyLevel();
    const auto top = row.lastTop();
    const auto dip = row.lastDip();
    // The key is an optional, and an empty one equals no price, so without a key level neither
    // line is marked as key.
    if (top)
        spec.levels.append({top->price, QStringLiteral("Last top"), SwingTone::loss, false, key == top->price});
    // A dip at exactly the top's price is left out, so two labels never land on one line; the top
    // is the one kept.
    if (dip && !(top && top->price == dip->price))
        spec.levels.append({dip->price, QStringLiteral("Last dip"), SwingTone::gain, false, key == dip->price});
    if (row.range)
        spec.bands = {{row.range->bottom, row.range->top, SwingTone::brand, QStringLiteral("Range"), 0.6}};
    // Without a last swing this chip is skipped and the card has two facts instead of three. A
    // turn neither higher nor lower takes the secondary tone.
    if (last) {
        const SwingTone tone = last->isHigher() ? SwingTone::gain
            : last->isLower()                   ? SwingTone::loss
                                                : SwingTone::secondary;
        spec.facts.append({last->isHigh ? 0xE45B : 0xE455, last->plainName(), tone});
    }
    spec.facts.append(cardFromTurn(row));
    spec.facts.append(cardDailyMove(row.atrPct));
    return spec;
}

SwingCardSpec cardShift(const SwingRow &row, SwingSide side)
{
    // Here the caller's side picks the move, with every break type admitted; the distance below
    // has to use the same pair.
    const auto move = row.headline(side, SwingBreakType::all);
    if (!move)
        return cardFallback(row);
    SwingCardSpec spec;
    spec.tone = move->tone();
    spec.icon = swingSetupIcon(row.setup);
    spec.title = move->isBullish ? QStringLiteral("Upward") : QStringLiteral("Downward");
    spec.subtitle = move->whenLabel();
    spec.levels = {{move->level, QStringLiteral("Broke"), move->tone(), false, true}};
    spec.facts = {
        cardWeight(*move), cardDistance(row.distanceFromLevelPct(side, SwingBreakType::all)), cardTrendFact(row.trend)};
    return spec;
}

SwingCardSpec cardLine(const SwingRow &row)
{
    const auto line = row.line();
    if (!line)
        return cardFallback(row);
    SwingCardSpec spec;
    spec.tone = line->tone();
    spec.icon = swingSetupIcon(row.setup);
    // The order matters: an invalid line reads "Broken" even if it was validated, and a validated
    // one "Proven" whatever its touches. Only then do touches decide, 0 giving "New line" and 1
    // "Retested".
    spec.title = !line->valid ? QStringLiteral("Broken")
        : line->validated     ? QStringLiteral("Proven")
        : line->touches < 1   ? QStringLiteral("New line")
                              : QStringLiteral("Retested");
    if (line->anchorADate)
        spec.subtitle = QStringLiteral("Since ") + swingShortDate(line->anchorADate);
    // Without a projected price there is no level to draw, and the card keeps its title and facts.
    if (line->projected)
        spec.levels = {{*line->projected, QStringLiteral("Line today"), spec.tone, false, true}};
    spec.facts = {cardDistance(line->distancePct), cardTrendFact(row.trend), cardDailyMove(row.atrPct)};
    return spec;
}

} // namespace

int swingSetupIcon(SwingSetup setup)
{
    return swingSetupTitleIcon(setup);
}

// An unknown trend leaves the switch for the final return, so a word always comes back;
// swingTrendIcon() works the same way.
QString swingTrendWord(SwingTrend trend)
{
    switch (trend) {
    case SwingTrend::up: return QStringLiteral("Rising");
    case SwingTrend::down: return QStringLiteral("Falling");
    case SwingTrend::transition: return QStringLiteral("Unsettled");
    case SwingTrend::sideways: return QStringLiteral("Sideways");
    case SwingTrend::unknown: break;
    }
    return QStringLiteral("Unknown");
}

int swingTrendIcon(SwingTrend trend)
{
    switch (trend) {
    case SwingTrend::up: return 0xE191;
    case SwingTrend::down: return 0xE190;
    case SwingTrend::transition: return 0xE15E;
    case SwingTrend::sideways: return 0xE1C6;
    case SwingTrend::unknown: break;
    }
    return 0xE082;
}

SwingCardSpec SwingCardSpec::of(const SwingRow &row, SwingSide side, SwingBreakType type, double strongZoneDeparturePct)
{
    switch (swingSectionOf(row.setup)) {
    case SwingSection::breakouts:
        return row.setup == SwingSetup::falseBreakout ? cardFailed(row, type) : cardBreakout(row, type);
    case SwingSection::zones: return cardZone(row, strongZoneDeparturePct);
    case SwingSection::trend: return cardTrend(row);
    case SwingSection::shifts: return cardShift(row, side);
    // Lines share the final return, which also gives a section value matching no case a card.
    case SwingSection::lines: break;
    }
    return cardLine(row);
}

} // namespace tessaron

#include "moc_swingcardspec.cpp"
