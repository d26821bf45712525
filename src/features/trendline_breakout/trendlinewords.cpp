/*
 * Builds the words and figures that the trendline pages show for one signal row or one signal
 * type. dowIsBreakEvent decides whether a signal is a break or a near one, and that choice steers
 * the lead metric, the broke line, the desk columns and the desk facts. Nothing is kept between
 * calls except constant lookup tables. Desk columns are first built in full for a type and then
 * narrowed to those that fit a width.
 */
#include "features/trendline_breakout/trendlinewords.h"

#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"

#include <QHash>

namespace tessaron {

namespace {

const QString trendlineDash = QStringLiteral("\u2014");

// An anchor the row lacks shows as a dash, so the footer keeps its four cells.
QString trendlineAnchorPrice(const std::optional<DowAnchor> &anchor)
{
    return anchor ? DeskFormat::amount(anchor->price) : trendlineDash;
}

// Goes by the row's own kind, while trendlineDeskColumns goes by the type passed in; facts and
// columns match only when the row belongs to that type.
bool trendlineBreaks(const DowSignal &row)
{
    return dowIsBreakEvent(row.kind());
}

} // namespace

QStringList trendlineSignalTypes()
{
    return dowSignalTypes(DowKind::trendline);
}

QString trendlineFreshLabel(qint64 days)
{
    // The words stay in lower case because trendlineBrokeLine puts "Broke " in front of them.
    if (days == 0)
        return QStringLiteral("today");
    if (days == 1)
        return QStringLiteral("yesterday");
    return QString::number(days) + QStringLiteral(" days ago");
}

QString trendlineSortLabel(const QString &key)
{
    // Built once, on the first call, and shared by later ones.
    static const QHash<QString, QString> labels {
        {QStringLiteral("change"), QStringLiteral("Change %")},
        {QStringLiteral("distance"), QStringLiteral("Distance")},
        {QStringLiteral("slope"), QStringLiteral("Slope")},
        {QStringLiteral("ltp"), QStringLiteral("Price")},
    };
    return labels.value(key, key);
}

QString trendlineBadge(const QString &type)
{
    static const QHash<QString, QString> badges {
        {QStringLiteral("breaksResistance"), QStringLiteral("BROKE UP")},
        {QStringLiteral("breaksSupport"), QStringLiteral("BROKE DOWN")},
        {QStringLiteral("nearSupport"), QStringLiteral("NEAR SUPPORT")},
        {QStringLiteral("nearResistance"), QStringLiteral("NEAR RESISTANCE")},
    };
    return badges.value(type, type);
}

QString trendlineLineWord(const DowSignal &row)
{
    // The slope alone decides, whatever the row's kind: 0.4 and 0 give the floor, -0.4 the
    // ceiling.
    return row.slopePerBar() >= 0 ? QStringLiteral("Rising floor") : QStringLiteral("Falling ceiling");
}

DowMetric trendlineLead(const DowSignal &row)
{
    // Card and sheet both open with this cell, so a changed label shows in both. The inspector
    // words its own version in trendlineDeskFacts.
    if (trendlineBreaks(row))
        return {QStringLiteral("Move past line"), formatPercentage(row.breakoutMovePct()), QStringLiteral("row")};
    return {QStringLiteral("Distance to line"), dowAwayText(row.distancePct()), QStringLiteral("row")};
}

QList<DowMetric> trendlineCardStats(const DowSignal &row)
{
    return {trendlineLead(row), {QStringLiteral("Line direction"), trendlineLineWord(row), QString()},
        {QStringLiteral("Line age"), QString::number(row.trendlineAgeDays()) + QStringLiteral(" days"), QString()}};
}

QList<DowMetric> trendlineFooterStats(const DowSignal &row)
{
    // The tone of Price comes from the day's change, not from the price: a change of -1.2 gives
    // loss, and 0 counts as gain.
    return {{QStringLiteral("Line A"), trendlineAnchorPrice(row.anchorA()), QString()},
        {QStringLiteral("Line B"), trendlineAnchorPrice(row.anchorB()), QString()},
        {QStringLiteral("Touches"), QString::number(row.touches()), QString()},
        {QStringLiteral("Price"), DeskFormat::amount(row.ltp()),
            row.changePct() >= 0 ? QStringLiteral("gain") : QStringLiteral("loss")}};
}

QString trendlineBrokeLine(const DowSignal &row)
{
    // Both tests are needed: a near signal has no break to report, and a break without a day would
    // leave scanDayLabel an empty string to format.
    if (!trendlineBreaks(row) || row.brokeOn().isEmpty())
        return {};
    return QStringLiteral("Broke ") + trendlineFreshLabel(row.brokeDaysAgo().value_or(0)) + QStringLiteral(" \u00b7 ")
        + scanDayLabel(row.brokeOn());
}

QList<DowMetric> trendlineSheetStats(const DowSignal &row)
{
    // The first cell differs between breaks and near signals, but the number of cells does not, so
    // the sheet's grid stays full.
    return {trendlineLead(row),
        {QStringLiteral("Day change"), formatPercentage(row.changePct()),
            row.changePct() >= 0 ? QStringLiteral("gain") : QStringLiteral("loss")},
        {QStringLiteral("Line direction"),
            row.slopePerBar() >= 0 ? QStringLiteral("Rising") : QStringLiteral("Falling"), QString()},
        {QStringLiteral("Line age"), QString::number(row.trendlineAgeDays()) + QStringLiteral(" days"), QString()},
        {QStringLiteral("Line today"), DeskFormat::amount(row.projected()), QString()},
        {QStringLiteral("Last price"), DeskFormat::amount(row.ltp()), QString()}};
}

QString trendlineDeskTitle(const QString &type, qint64 count)
{
    static const QHash<QString, QString> phrases {
        {QStringLiteral("breaksResistance"), QStringLiteral(" broke up through a trendline")},
        {QStringLiteral("breaksSupport"), QStringLiteral(" broke down through a trendline")},
        {QStringLiteral("nearResistance"), QStringLiteral(" just under a trendline ceiling")},
        {QStringLiteral("nearSupport"), QStringLiteral(" just above a trendline floor")},
    };
    // Only a count of exactly 1 takes the singular; 0 gives "0 stocks". The phrases begin with a
    // space because they are joined straight on: 4 with an unlisted type reads "4 stocks match".
    const QString counted = count == 1 ? QStringLiteral("1 stock") : QString::number(count) + QStringLiteral(" stocks");
    return counted + phrases.value(type, QStringLiteral(" match"));
}

QList<DowDeskColumn> trendlineDeskColumns(const QString &type)
{
    // A break type gets ten columns and a near type eight: breaks add broke and volume, and have
    // pastLine where near signals have toLine.
    const bool breaks = dowIsBreakEvent(type);
    QList<DowDeskColumn> columns {{QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 84, 1},
        {QStringLiteral("change"), QStringLiteral("Change"), 80, 1},
        breaks ? DowDeskColumn {QStringLiteral("pastLine"), QStringLiteral("Past line"), 88, 0}
               : DowDeskColumn {QStringLiteral("toLine"), QStringLiteral("To line"), 84, 0},
        {QStringLiteral("lineNow"), QStringLiteral("Line now"), 96, 2}};
    // The list is built in steps to keep its order: broke goes between lineNow and line, and
    // volume between age and touches.
    if (breaks)
        columns.append({QStringLiteral("broke"), QStringLiteral("Broke"), 100, 1});
    columns.append({QStringLiteral("line"), QStringLiteral("Line"), 116, 4});
    columns.append({QStringLiteral("age"), QStringLiteral("Age"), 70, 5});
    if (breaks)
        columns.append({QStringLiteral("volume"), QStringLiteral("Volume"), 96, 3});
    columns.append({QStringLiteral("touches"), QStringLiteral("Touches"), 80, 6});
    return columns;
}

QList<DowDeskColumn> trendlineFittedColumns(const QString &type, double width)
{
    const QList<DowDeskColumn> columns = trendlineDeskColumns(type);
    // Must stay parallel to columns, one entry each in the same order, since deskFitColumns
    // answers with indexes that are looked up in columns below.
    QList<DeskFitColumn> fit;
    for (const DowDeskColumn &column : columns)
        fit.append({column.width, column.priority});
    QList<DowDeskColumn> kept;
    for (const int index : deskFitColumns(width, fit, trendlineDeskMinFlexWidth))
        kept.append(columns.at(index));
    return kept;
}

QList<DowMetric> trendlineDeskFacts(const DowSignal &row, const QDateTime &now)
{
    const bool breaks = trendlineBreaks(row);
    QList<DowMetric> facts;
    if (breaks)
        facts.append({QStringLiteral("Past the line"), deskPct1(row.breakoutMovePct()), QStringLiteral("row")});
    else
        facts.append({QStringLiteral("To the line"), dowAwayText(row.distancePct()), QStringLiteral("row")});
    // A projected price of exactly 0 is treated as no value and shows the placeholder.
    facts.append({QStringLiteral("Line today"),
        row.projected() == 0 ? DeskFormat::placeholder : DeskFormat::price(row.projected()), QString()});
    facts.append({QStringLiteral("Line"), trendlineLineWord(row), QString()});
    facts.append({QStringLiteral("Age"), QString::number(row.trendlineAgeDays()) + QLatin1Char('d'), QString()});
    // A missing anchor is left out here, where the footer shows a dash, so a near signal ends up
    // with four to six facts.
    if (const auto a = row.anchorA())
        facts.append({QStringLiteral("A, ") + deskIsoDay(a->date, now), DeskFormat::price(a->price), QString()});
    if (const auto b = row.anchorB())
        facts.append({QStringLiteral("B, ") + deskIsoDay(b->date, now), DeskFormat::price(b->price), QString()});
    if (!breaks)
        return facts;
    // The calendar day follows the wording only when brokeDaysAgo has a value; otherwise the text
    // from dowWhen stands alone.
    if (!row.brokeOn().isEmpty())
        facts.append({QStringLiteral("Broke"),
            dowWhen(row, now)
                + (row.brokeDaysAgo() ? QStringLiteral(", ") + deskIsoDay(row.brokeOn(), now) : QString()),
            QString()});
    // Three outcomes: no value gives the placeholder, true gives "Above avg" in the gain tone,
    // false gives "Below avg" without a tone. The empty case is tested first because *volume may
    // only be read when a value is there.
    const auto volume = row.volumeConfirmed();
    facts.append({QStringLiteral("Volume"),
        !volume       ? DeskFormat::placeholder
            : *volume ? QStringLiteral("Above avg")
                      : QStringLiteral("Below avg"),
        volume.value_or(false) ? QStringLiteral("gain") : QString()});
    return facts;
}

} // namespace tessaron
