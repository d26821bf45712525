/*
 * Turns a scan row and its kind into the labelled texts of phone cards, the sheet and the desktop
 * table and inspector. The builders read the row through DowSignal's getters, so a missing field
 * arrives as an empty text, a 0 or an empty optional, and they choose wording or a dash from that.
 * For level, swing and trendline rows the main fork is isNear(), which swaps break facts for the
 * distance still to go; range rows are worded as breaks throughout. Desktop columns depend on the
 * signal type on view rather than on a row, and are then thinned to the table width. Nothing here
 * keeps state between calls, and the current time is passed in where a wording needs it.
 */
#include "features/dow_theory/dowwords.h"

#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace tessaron {

namespace {

// Stands in for a value the row does not carry; the inspector's volume fact uses
// DeskFormat::placeholder instead.
const QString dowDash = QStringLiteral("\u2014");

// Pinned to US English so that month names match the English labels around them whatever the
// system locale is.
QLocale dowLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// QString::number ignores the locale: a dot as decimal point, no digit grouping, and no plus sign
// for positive values.
QString dowFixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// One sign for either side of zero.
QString dowSigned(double value, int decimals)
{
    return DeskFormat::percent(value, decimals);
}

// "breakdown" is compared whole while "Support" and "Low" may sit anywhere, as in nearSupport or
// brokeSwingLow. The match is case-sensitive, and any other type, an unknown one included, counts
// as the high side.
bool dowIsLowSide(const QString &type)
{
    return type == u"breakdown" || type.contains(u"Support") || type.contains(u"Low");
}

QString dowPriceOrDash(double price)
{
    // The row readers return 0 for a missing number, so exactly 0 is taken as "no price" and not
    // printed as one.
    return price == 0 ? dowDash : DeskFormat::amount(price);
}

} // namespace

QString dowDateLabel(const QString &text)
{
    if (text.isEmpty())
        return dowDash;
    // Only the first ten characters are parsed, so "2024-03-05T09:15:00" gives the same "Mar 5" as
    // the bare day.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    // A longer text counts as a timestamp only if 'T' or a space follows the day; "2024-03-05x" is
    // returned whole. The size test must come first, because at(10) is out of range for a
    // ten-character day.
    if (!day.isValid() || (text.size() > 10 && text.at(10) != u'T' && text.at(10) != u' '))
        return text;
    return dowLocale().toString(day, QStringLiteral("MMM d"));
}

QString dowFreshLabel(std::optional<qint64> days)
{
    // Tests for presence, not for zero: 0 days is a real value and reads "Today".
    if (!days)
        return dowDash;
    if (*days == 0)
        return QStringLiteral("Today");
    if (*days == 1)
        return QStringLiteral("Yesterday");
    return QString::number(*days) + QStringLiteral(" days ago");
}

QString dowAwayText(double distancePct)
{
    // distancePct is a fraction, hence the factor 100, while breakoutMovePct and widthPct get
    // their percent sign without scaling. Swapping the helpers would put a value off by a factor
    // of 100. The sign is dropped, so -0.0123 also reads 1.23%.
    return dowFixed(std::abs(distancePct) * 100, 2) + QLatin1Char('%');
}

QString dowSortLabel(const QString &key)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("strength"), QStringLiteral("Strongest")},
        {QStringLiteral("distance"), QStringLiteral("Closest")},
        {QStringLiteral("change"), QStringLiteral("Biggest move")},
        {QStringLiteral("ltp"), QStringLiteral("Price")},
        {QStringLiteral("slope"), QStringLiteral("Steepest")},
        {QStringLiteral("width"), QStringLiteral("Tightest")},
        {QStringLiteral("move"), QStringLiteral("Biggest break")},
    };
    if (const auto found = labels.constFind(key); found != labels.constEnd())
        return *found;
    // An empty key stays empty; a key outside the table, such as "volume", becomes "Volume".
    return key.isEmpty() ? key : key.left(1).toUpper() + key.mid(1);
}

// Builds the candidate cells once, then each kind picks three. A waiting row shows its distance
// where a broken one shows its move or its break date.
QList<DowMetric> dowRowMetrics(DowKind kind, const DowSignal &row)
{
    const bool near = row.isNear();
    const DowMetric away {QStringLiteral("Away"), dowAwayText(row.distancePct()), QString()};
    const DowMetric crossed {QStringLiteral("Crossed"), dowDateLabel(row.brokeOn()), QStringLiteral("brand")};
    // The move is counted in the break's direction: below zero it has fallen back through the line.
    const DowMetric move = near
        ? DowMetric {away.label, away.value, QStringLiteral("row")}
        : DowMetric {QStringLiteral("Move"), dowSigned(row.breakoutMovePct(), 1), QStringLiteral("row")};
    switch (kind) {
    case DowKind::level:
        return {{QStringLiteral("Level"), DeskFormat::amount(row.level()), QString()},
            {QStringLiteral("Bounces"), QString::number(row.touches()), QString()}, near ? away : crossed};
    case DowKind::swing: {
        const QList<DowTarget> targets = row.targets();
        // The list can be empty and first() requires an element, so emptiness is checked before
        // the first target is read.
        const QString target = targets.isEmpty() ? dowDash : dowSigned(targets.first().upsidePct, 1);
        return {{QStringLiteral("Broke"), DeskFormat::amount(row.level()), QString()}, move,
            {QStringLiteral("Target"), target, QStringLiteral("gain")}};
    }
    case DowKind::trendline: {
        // A waiting trendline has no break date to show, so its third cell gives the slope instead
        // of "Crossed".
        const DowMetric slope {QStringLiteral("Slope"), DeskFormat::signedNumber(row.slopePerBar(), 1), QString()};
        return {
            {QStringLiteral("Line now"), DeskFormat::amount(row.projected()), QString()}, move, near ? slope : crossed};
    }
    case DowKind::range: {
        // isNear() is not consulted for this kind: a range row without a zone and without a break
        // date would count as near there. Here it keeps its three cells, with dashes for box and
        // width.
        const auto zone = row.zone();
        return {{QStringLiteral("Box"),
                    zone ? DeskFormat::amount(zone->low) + QStringLiteral(" \u2013 ") + DeskFormat::amount(zone->high)
                         : dowDash,
                    QString()},
            {QStringLiteral("Width"), zone ? dowFixed(zone->widthPct, 1) + QLatin1Char('%') : dowDash, QString()},
            {QStringLiteral("Move"), dowSigned(row.breakoutMovePct(), 1), QStringLiteral("row")}};
    }
    }
    // Reached only by a value outside the enumerators handled above; the switch has no default, so
    // compilers can warn when a new kind is left out.
    return {};
}

DowMetric dowThirdStat(DowKind kind, const DowSignal &row)
{
    switch (kind) {
    case DowKind::level:
    case DowKind::swing:
        // Level and swing share this case because both read their price from level(); only the
        // side of the signal type changes the label.
        return {dowIsLowSide(row.kind()) ? QStringLiteral("FLOOR") : QStringLiteral("CEILING"),
            dowPriceOrDash(row.level()), QStringLiteral("row")};
    case DowKind::trendline:
        return {QStringLiteral("LINE NOW"), dowPriceOrDash(row.projected()), QStringLiteral("row")};
    case DowKind::range: return {QStringLiteral("EDGE"), dowPriceOrDash(row.brokenEdge()), QStringLiteral("row")};
    }
    return {};
}

QList<DowMetric> dowDetailStats(DowKind kind, const DowSignal &row)
{
    const bool near = row.isNear();
    const DowMetric away {QStringLiteral("Away"), dowAwayText(row.distancePct()), QString()};
    // Printed without a plus sign, unlike the range tile below, which goes through dowSigned.
    const DowMetric movePast {
        QStringLiteral("Move past"), dowFixed(row.breakoutMovePct(), 2) + QLatin1Char('%'), QString()};
    switch (kind) {
    case DowKind::level:
        return {{QStringLiteral("Level"), DeskFormat::amount(row.level()), QString()},
            {QStringLiteral("Bounces"), QString::number(row.touches()), QString()},
            near ? away : DowMetric {QStringLiteral("Broke on"), dowDateLabel(row.brokeOn()), QString()}};
    case DowKind::swing:
        return {near ? away : movePast,
            {QStringLiteral("Peak age"), QString::number(row.swingAgeDays()) + QLatin1Char('d'), QString()},
            near ? DowMetric {QStringLiteral("Watching"), QStringLiteral("Not yet"), QString()}
                 : DowMetric {QStringLiteral("Broke"), dowFreshLabel(row.brokeDaysAgo()), QString()}};
    case DowKind::trendline:
        // The slope's sign decides the direction, and 0 falls on the "Rising" side; a row without
        // a slope also reads as 0.
        return {near ? away : movePast,
            {QStringLiteral("Direction"), row.slopePerBar() >= 0 ? QStringLiteral("Rising") : QStringLiteral("Falling"),
                QString()},
            {QStringLiteral("Line age"), QString::number(row.trendlineAgeDays()) + QLatin1Char('d'), QString()}};
    case DowKind::range:
        // Only the exact texts "up" and "long" select "Upward" and "Big"; every other value, an
        // empty one included, gives the second wording.
        return {{QStringLiteral("Move past"), dowSigned(row.breakoutMovePct(), 2), QString()},
            {QStringLiteral("Broke"),
                row.breakDirection() == u"up" ? QStringLiteral("Upward") : QStringLiteral("Downward"), QString()},
            {QStringLiteral("Box size"), row.scope() == u"long" ? QStringLiteral("Big") : QStringLiteral("Regular"),
                QString()}};
    }
    return {};
}

// Looks the type up in the shared table, lets the kind override the phrase, then puts the count in
// front.
QString dowDeskTitle(DowKind kind, const QString &type, qint64 count)
{
    // Holds only types whose phrase does not depend on the kind. nearResistance and nearSupport
    // are used by both level and trendline with different wording, so they are settled by the kind
    // checks below.
    static const QHash<QString, QString> phrases {
        {QStringLiteral("brokeSwingHigh"), QStringLiteral("broke their last high")},
        {QStringLiteral("brokeSwingLow"), QStringLiteral("broke their last low")},
        {QStringLiteral("nearSwingHigh"), QStringLiteral("near their last high")},
        {QStringLiteral("nearSwingLow"), QStringLiteral("near their last low")},
        {QStringLiteral("breaksResistance"), QStringLiteral("broke up through a trendline")},
        {QStringLiteral("breaksSupport"), QStringLiteral("broke down through a trendline")},
        {QStringLiteral("breakoutZone"), QStringLiteral("broke out of a range")},
        {QStringLiteral("breakdownZone"), QStringLiteral("broke down from a range")},
        {QStringLiteral("breakoutLongZone"), QStringLiteral("broke out of a big range")},
        {QStringLiteral("breakdownLongZone"), QStringLiteral("broke down from a big range")},
    };
    QString phrase = phrases.value(type);
    if (kind == DowKind::level) {
        if (type == u"breakout")
            phrase = QStringLiteral("broke above a ceiling");
        else if (type == u"breakdown")
            phrase = QStringLiteral("broke below a floor");
        else if (type == u"nearResistance")
            phrase = QStringLiteral("near a ceiling");
        else if (type == u"nearSupport")
            phrase = QStringLiteral("near a floor");
    } else if (kind == DowKind::trendline) {
        // A trendline's breaks already have their phrase from the table, so only the two waiting
        // types are handled here.
        if (type == u"nearResistance")
            phrase = QStringLiteral("near a trendline ceiling");
        else if (type == u"nearSupport")
            phrase = QStringLiteral("near a trendline floor");
    }
    // Keeps the title a sentence for an unknown type: a count of 3 gives "3 stocks match".
    if (phrase.isEmpty())
        phrase = QStringLiteral("match");
    const QString counted = count == 1 ? QStringLiteral("1 stock") : QString::number(count) + QStringLiteral(" stocks");
    return counted + QLatin1Char(' ') + phrase;
}

QString dowWhen(const DowSignal &row, const QDateTime &now)
{
    // The day count wins over the date. The condition tests whether the optional holds a value, so
    // a break 0 days ago still takes this path.
    if (const auto days = row.brokeDaysAgo())
        return deskDaysAgo(days);
    return deskIsoDay(row.brokeOn(), now);
}

// The order of appending is the order on screen, and the priorities decide which columns may go
// when space is short.
QList<DowDeskColumn> dowDeskColumns(DowKind kind, const QString &type)
{
    const bool breaks = dowIsBreakEvent(type);
    const DowDeskColumn away {QStringLiteral("away"), QStringLiteral("Away"), 84, 0};
    const DowDeskColumn pastLevel {QStringLiteral("pastLevel"), QStringLiteral("Past level"), 92, 0};
    // The priority varies by kind: for level this column is the row's main fact and must stay (0),
    // while swing and trendline already keep "Past level" and can give it up.
    const auto broke = [](int priority) {
        return DowDeskColumn {QStringLiteral("broke"), QStringLiteral("Broke"), 100, priority};
    };
    // The stock column has no width, which makes it the flexible one that takes the remaining
    // space.
    QList<DowDeskColumn> columns {{QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 84, 1},
        {QStringLiteral("change"), QStringLiteral("Change"), 80, 1}};
    switch (kind) {
    case DowKind::level: {
        // For a waiting type the title follows the direction: a bullish one waits at a floor, any
        // other at a ceiling.
        const QString title = breaks ? QStringLiteral("Level")
            : dowIsBullish(type)     ? QStringLiteral("Floor")
                                     : QStringLiteral("Ceiling");
        columns.append({QStringLiteral("level"), title, 90, 2});
        columns.append(breaks ? broke(0) : away);
        columns.append({QStringLiteral("touches"), QStringLiteral("Touches"), 80, 2});
        break;
    }
    case DowKind::swing: {
        const bool high = type == u"brokeSwingHigh" || type == u"nearSwingHigh";
        columns.append(
            {QStringLiteral("level"), high ? QStringLiteral("Last high") : QStringLiteral("Last low"), 90, 2});
        columns.append(breaks ? pastLevel : away);
        columns.append({QStringLiteral("target1"), QStringLiteral("Target 1"), 90, 2});
        if (breaks)
            columns.append(broke(3));
        columns.append({QStringLiteral("swingAge"), QStringLiteral("Age"), 70, 4});
        break;
    }
    case DowKind::trendline:
        columns.append({QStringLiteral("lineNow"), QStringLiteral("Line now"), 90, 2});
        columns.append(breaks ? pastLevel : away);
        if (breaks)
            columns.append(broke(2));
        columns.append({QStringLiteral("lineAge"), QStringLiteral("Age"), 70, 4});
        break;
    case DowKind::range:
        columns.append({QStringLiteral("range"), QStringLiteral("Range"), 168, 2});
        columns.append({QStringLiteral("width"), QStringLiteral("Width"), 80, 1});
        // Added without checking the type, since this kind has no waiting signals. Its fixed
        // widths come to 84 + 80 + 168 + 80 + 92 = 504, before the stock column's minimum of 170.
        columns.append(pastLevel);
        break;
    }
    return columns;
}

QList<DowDeskColumn> dowFittedColumns(DowKind kind, const QString &type, double width)
{
    const QList<DowDeskColumn> columns = dowDeskColumns(kind, type);
    // Must stay parallel to columns, one entry each in the same order, because the indexes that
    // come back are used to look up the full column.
    QList<DeskFitColumn> fit;
    for (const DowDeskColumn &column : columns)
        fit.append({column.width, column.priority});
    QList<DowDeskColumn> kept;
    for (const int index : deskFitColumns(width, fit, dowDeskMinFlexWidth))
        kept.append(columns.at(index));
    return kept;
}

// The facts come in a fixed order: the price that matters, then the distance or the break, then
// details of the kind. The two switches are separate so that the middle part can be shared.
QList<DowMetric> dowDeskFacts(DowKind kind, const DowSignal &row, const QDateTime &now)
{
    const QString type = row.kind();
    const auto price = [](double value) { return deskPriceC(value); };
    QList<DowMetric> facts;
    switch (kind) {
    case DowKind::level:
        facts.append({dowIsLowSide(type) ? QStringLiteral("Floor") : QStringLiteral("Ceiling"), price(row.level()),
            QStringLiteral("row")});
        break;
    case DowKind::swing:
        facts.append({dowIsLowSide(type) ? QStringLiteral("Last low") : QStringLiteral("Last high"), price(row.level()),
            QStringLiteral("row")});
        break;
    case DowKind::trendline:
        facts.append({QStringLiteral("Line today"), price(row.projected()), QStringLiteral("row")});
        break;
    case DowKind::range: facts.append({QStringLiteral("Edge"), price(row.brokenEdge()), QStringLiteral("row")}); break;
    }
    // Every range signal is a break, with a box or without.
    if (kind != DowKind::range && row.isNear()) {
        facts.append({QStringLiteral("Away"), dowAwayText(row.distancePct()), QString()});
    } else {
        // A level row gets no "Past it" fact; its break is told by the date alone.
        if (kind != DowKind::level)
            facts.append({QStringLiteral("Past it"), deskPct1(row.breakoutMovePct()), QStringLiteral("row")});
        // A range row gets here even without a break date, so the date is checked again; without
        // one no "Broke" fact is added, even if a day count exists.
        if (!row.brokeOn().isEmpty()) {
            const QString day = deskIsoDay(row.brokeOn(), now);
            const auto days = row.brokeDaysAgo();
            facts.append(
                {QStringLiteral("Broke"), days ? deskDaysAgo(days) + QStringLiteral(", ") + day : day, QString()});
        }
    }
    switch (kind) {
    case DowKind::level: facts.append({QStringLiteral("Touches"), QString::number(row.touches()), QString()}); break;
    case DowKind::swing:
        facts.append({QStringLiteral("Age"), QString::number(row.swingAgeDays()) + QLatin1Char('d'), QString()});
        break;
    case DowKind::trendline: {
        facts.append({QStringLiteral("Line"),
            row.slopePerBar() >= 0 ? QStringLiteral("Rising") : QStringLiteral("Falling"), QString()});
        facts.append({QStringLiteral("Age"), QString::number(row.trendlineAgeDays()) + QLatin1Char('d'), QString()});
        // Each anchor is optional by itself, so a row may show A, B, both or neither. The anchor's
        // day goes into the label, its price into the value.
        if (const auto a = row.anchorA())
            facts.append({QStringLiteral("A, ") + deskIsoDay(a->date, now), DeskFormat::price(a->price), QString()});
        if (const auto b = row.anchorB())
            facts.append({QStringLiteral("B, ") + deskIsoDay(b->date, now), DeskFormat::price(b->price), QString()});
        if (dowIsBreakEvent(type)) {
            // Three outcomes: no boolean in the row gives the placeholder, true gives "Above avg"
            // in the gain colour, false gives "Below avg" in the primary colour. Test presence
            // before reading the value, or unknown would pass for below average.
            const auto volume = row.volumeConfirmed();
            facts.append({QStringLiteral("Volume"),
                !volume       ? DeskFormat::placeholder
                    : *volume ? QStringLiteral("Above avg")
                              : QStringLiteral("Below avg"),
                volume.value_or(false) ? QStringLiteral("gain") : QString()});
        }
        break;
    }
    case DowKind::range: {
        // Without a zone the box facts are left out rather than dashed, and only "Size" below
        // remains, because scope is read from the row itself.
        if (const auto zone = row.zone()) {
            facts.append({QStringLiteral("Range"),
                DeskFormat::price(zone->low) + QStringLiteral(" to ") + DeskFormat::price(zone->high), QString()});
            facts.append({QStringLiteral("Width"), dowFixed(zone->widthPct, 1) + QLatin1Char('%'), QString()});
            facts.append({QStringLiteral("Quiet days"), QString::number(zone->indecisionBars), QString()});
            if (!zone->fromDate.isEmpty()) {
                facts.append({QStringLiteral("Dates"),
                    deskIsoDay(zone->fromDate, now) + QStringLiteral(" to ") + deskIsoDay(zone->toDate, now),
                    QString()});
            }
        }
        facts.append({QStringLiteral("Size"),
            row.scope() == u"long" ? QStringLiteral("Big") : QStringLiteral("Regular"), QString()});
        break;
    }
    }
    return facts;
}

QList<DowMetric> dowDeskTargets(DowKind kind, const DowSignal &row)
{
    QList<DowMetric> facts;
    // Other kinds return an empty list, even if their row carries targets or a stop.
    if (kind != DowKind::swing)
        return facts;
    for (const DowTarget &target : row.targets()) {
        facts.append({QStringLiteral("Target ") + target.label,
            DeskFormat::price(target.price) + QStringLiteral("  ") + dowSigned(target.upsidePct, 1),
            QStringLiteral("gain")});
    }
    // The stop follows the targets and is independent of them, so a row with no targets can still
    // show one.
    if (const auto stop = row.stopReference()) {
        // The minus sign is written out and the distance made absolute, so 4.2 and -4.2 both read
        // "-4.2%".
        facts.append({QStringLiteral("Stop"),
            DeskFormat::price(stop->price) + QStringLiteral("  -") + dowFixed(std::abs(stop->distancePct), 1)
                + QLatin1Char('%'),
            QStringLiteral("loss")});
    }
    return facts;
}

} // namespace tessaron
