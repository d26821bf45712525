/*
 * Turns a swing row into the finished text, icons and tone names that the table, the list and the
 * inspector show. SwingListRow::of works a row out for one side and break type, and SwingWhy::of
 * builds the inspector from that result, so both show the same key level and distance. The wording
 * follows the section that swingSectionOf gives for the setup. No state is kept between calls.
 */
#include "features/swing/swingdesk.h"

#include "features/scanner_kit/deskscanformat.h"
#include "features/swing/swinglanguage.h"
#include "kits/desk/deskformat.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

namespace tessaron {

namespace {

// The sign comes from the caller and the room is printed without its own, so a room of -2.34 with
// '-' reads "-2.3%" and never doubles the minus. Without a room only the price is shown.
QString roomText(double price, std::optional<double> room, QChar sign)
{
    QString text = DeskFormat::price(price);
    if (room)
        text += QStringLiteral("  ") + sign + QString::number(std::abs(*room), 'f', 1) + u'%';
    return text;
}

// Prints the ends in the order given, so the caller passes the lower one first.
QString spanText(double low, double high)
{
    return DeskFormat::price(low) + QStringLiteral(" to ") + DeskFormat::price(high);
}

} // namespace

QString swingLevelLabel(SwingSetup setup)
{
    switch (swingSectionOf(setup)) {
    case SwingSection::breakouts:
        // A false breakout closed back inside, so its level was only tried, not broken.
        return setup == SwingSetup::falseBreakout ? QStringLiteral("Tried at") : QStringLiteral("Broke at");
    case SwingSection::zones: return QStringLiteral("Zone edge");
    case SwingSection::trend:
        if (setup == SwingSetup::uptrend)
            return QStringLiteral("Last dip");
        if (setup == SwingSetup::downtrend)
            return QStringLiteral("Last top");
        // Reached by trend setups that point neither up nor down, which have no single dip or top
        // to name.
        return QStringLiteral("Nearest edge");
    case SwingSection::shifts: return QStringLiteral("Broke at");
    case SwingSection::lines: break;
    }
    // The lines section breaks out of the switch to here, which also gives the function a result
    // on every path.
    return QStringLiteral("Line today");
}

// The index counts into the facts of the card that SwingCardSpec::of builds. If the order of those
// facts changes, the index has to change with it, or the column shows another fact under this
// title.
QPair<QString, int> swingFactColumn(SwingSetup setup)
{
    switch (swingSectionOf(setup)) {
    case SwingSection::breakouts:
        return setup == SwingSetup::falseBreakout ? qMakePair(QStringLiteral("Where"), 0)
                                                  : qMakePair(QStringLiteral("Strength"), 0);
    case SwingSection::zones: return {QStringLiteral("Zone"), 1};
    case SwingSection::trend: return {QStringLiteral("Last turn"), 0};
    case SwingSection::shifts: return {QStringLiteral("Behind it"), 0};
    case SwingSection::lines: break;
    }
    return {QStringLiteral("Daily move"), 2};
}

// The fixed widths add up to 820, and swingDeskMinFlexWidth sets the least the flexible stock
// column may get. On a narrow table trend (5) is the first to go, then fact (4), while stock and
// signal (0) stay.
QList<SwingDeskColumn> swingDeskColumns(SwingSetup setup, double width)
{
    const QList<SwingDeskColumn> all {
        {QStringLiteral("stock"), QStringLiteral("Stock"), -1, 0, false, {}},
        {QStringLiteral("signal"), QStringLiteral("Signal"), 128, 0, false, {}},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 84, 1, true, {}},
        {QStringLiteral("change"), QStringLiteral("Change"), 80, 1, true, {}},
        {QStringLiteral("level"), swingLevelLabel(setup), 96, 3, true, {}},
        {QStringLiteral("away"), QStringLiteral("Away"), 76, 2, true,
            QStringLiteral("How far price is from that level")},
        {QStringLiteral("fact"), swingFactColumn(setup).first, 128, 4, true, {}},
        {QStringLiteral("when"), QStringLiteral("When"), 124, 3, true, {}},
        {QStringLiteral("trend"), QStringLiteral("Trend"), 104, 5, true, {}},
    };
    QList<DeskFitColumn> fitting;
    // A negative width is passed on as no width, which marks the column as flexible. The entries
    // must keep the order of the full list, because the fit answers with indexes into it.
    for (const SwingDeskColumn &column : all)
        fitting.append({column.width < 0 ? std::nullopt : std::optional(column.width), column.priority});
    QList<SwingDeskColumn> kept;
    for (const int index : deskFitColumns(width, fitting, swingDeskMinFlexWidth))
        kept.append(all.at(index));
    return kept;
}

// The same side and type go into each lookup and are stored in the row, so the tone and the
// inspector, which are worked out later, still refer to the same move as the texts.
SwingListRow SwingListRow::of(const SwingRow &row, SwingSide side, SwingBreakType type, double strongZoneDeparturePct)
{
    SwingListRow out;
    out.source = row;
    out.side = side;
    out.breakType = type;
    out.card = SwingCardSpec::of(row, side, type, strongZoneDeparturePct);
    out.why = SwingLanguage::whyLine(row, side, type);
    out.keyLevel = row.keyLevel(side, type);
    out.distancePct = row.distanceFromLevelPct(side, type);
    out.recency = row.recencyDate(side, type);
    out.levelText = DeskFormat::price(out.keyLevel);
    out.awayText = deskPct1(out.distancePct);
    const int factIndex = swingFactColumn(row.setup).second;
    // A card can hold fewer facts than the setup's column asks for. Index 2 needs at least three,
    // so a card with two shows "-" instead of reading past the end.
    if (factIndex < out.card.facts.size()) {
        const SwingCardFact &fact = out.card.facts.at(factIndex);
        out.factText = deskMonthFirst(fact.text);
        out.factIcon = fact.icon;
        out.factTone = fact.tone == SwingTone::secondary ? QString() : toneRole(fact.tone);
    } else {
        out.factText = QStringLiteral("-");
    }
    // The card must be built before this, as its subtitle is the source of the text.
    out.whenText = deskMonthFirst(out.card.subtitle);
    out.trendWord = swingTrendWord(row.trend);
    out.trendIcon = swingTrendIcon(row.trend);
    out.trendTone = toneRole(swingTrendTone(row.trend));
    return out;
}

// Counts from midnight UTC, so the number for a day does not depend on the machine's time zone: 2
// January 1970 gives 86400. Without a date the result is an invalid QVariant, not 0, which would
// be a real day.
QVariant SwingListRow::qmlRecencySecs() const
{
    if (!recency)
        return {};
    return double(QDateTime(*recency, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

// Facts appear in the order they are appended, and each one is skipped when its value is missing,
// so the grid's length varies from row to row.
SwingWhy SwingWhy::of(const SwingListRow &listRow, const SwingAnalysis *analysis)
{
    const SwingRow &row = listRow.source;
    SwingWhy why;
    why.title = swingSetupTitle(row.setup);
    why.icon = swingSetupTitleIcon(row.setup);
    why.body = deskMonthFirst(listRow.card.subtitle);
    why.tooltip = listRow.why;
    why.tone = toneRole(row.tone(listRow.side, listRow.breakType));

    if (listRow.keyLevel)
        why.facts.append({swingLevelLabel(row.setup), DeskFormat::price(listRow.keyLevel), why.tone});
    if (const auto d = listRow.distancePct) {
        // Distances under 0.05 would round to 0.0 at one decimal, so 0.04 reads "On it" while 0.06
        // is printed as a percentage.
        const bool onIt = *d == 0 || std::abs(*d) < 0.05;
        why.facts.append({QStringLiteral("Away"), onIt ? QStringLiteral("On it") : deskPct1(d), {}});
    }
    const SwingSection section = swingSectionOf(row.setup);
    if (section == SwingSection::zones) {
        if (const auto zone = row.zone()) {
            // The edges are sorted here, so the span reads from low to high whichever of them the
            // zone calls its top.
            why.facts.append({zone->isDemand ? QStringLiteral("Buying zone") : QStringLiteral("Selling zone"),
                spanText(std::min(zone->bottom, zone->top), std::max(zone->bottom, zone->top)), {}});
        }
    }
    if (section == SwingSection::lines) {
        const auto line = row.line();
        if (line && line->projected)
            why.facts.append({QStringLiteral("Line today"), DeskFormat::price(line->projected), {}});
    }
    // Depends only on the row having a range, not on its section.
    if (row.range)
        why.facts.append({QStringLiteral("Range"), spanText(row.range->bottom, row.range->top), {}});
    // The pointer may be null, in which case the ceiling and floor are left out and the other
    // facts still stand.
    if (analysis) {
        // The ceiling in the resistance colour and the floor in the support colour.
        if (const auto ceiling = analysis->ceiling()) {
            why.facts.append({QStringLiteral("Next ceiling"), roomText(*ceiling, analysis->roomAbovePct(), u'+'),
                toneRole(SwingTone::loss)});
        }
        if (const auto floor = analysis->floor()) {
            why.facts.append({QStringLiteral("Next floor"), roomText(*floor, analysis->roomBelowPct(), u'-'),
                toneRole(SwingTone::gain)});
        }
    }
    if (row.atrPct)
        why.facts.append({QStringLiteral("ATR"), QString::number(*row.atrPct, 'f', 1) + u'%', {}});
    return why;
}

} // namespace tessaron

#include "moc_swingdesk.cpp"
