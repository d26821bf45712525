/*
 * Turns the consolidation scan's keys and figures into the wording and table layout of the phone
 * and desk views. The functions keep no state and work from their arguments alone, so the same
 * input gives the same result apart from what the shared desk formatters add. Small ones feed
 * larger ones: the length tab goes into the box length and then the summary, and the band label
 * into the desk titles. Most lookups return an unknown key or number in readable form rather than
 * failing.
 */
#include "features/consolidation/consolidationwords.h"

#include "features/scanner_kit/deskscanformat.h"
#include "kits/desk/deskformat.h"

#include <QJsonObject>

#include <cmath>

namespace tessaron {

namespace {

QString coilWhole(double value)
{
    // Halves round away from zero, so 2.5 reads "3". The fixed format keeps large values out of
    // exponent notation.
    return QString::number(std::round(value), 'f', 0);
}

QString coilOneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

QString consolidationBandLabel(const QString &band)
{
    // The desk and empty titles build on these labels in lower case, so a change here shows up in
    // them too.
    if (band == u"lowerBand")
        return QStringLiteral("Near floor");
    if (band == u"midBand")
        return QStringLiteral("Centred");
    if (band == u"upperBand")
        return QStringLiteral("Near ceiling");
    return band;
}

QString consolidationBandSentence(const QString &band)
{
    if (band == u"lowerBand")
        return QStringLiteral("Price is hugging the floor of its quiet range, closer to a breakdown if it slips.");
    if (band == u"midBand")
        return QStringLiteral(
            "Price is sitting in the middle of its quiet range, still undecided which way it breaks.");
    if (band == u"upperBand")
        return QStringLiteral(
            "Price is pressing the ceiling of its quiet range, closer to a breakout if it pushes through.");
    // An unknown key gives no sentence here, unlike the label and the word, which return the key.
    return {};
}

QString consolidationBandWord(const QString &band)
{
    if (band == u"lowerBand")
        return QStringLiteral("Floor");
    if (band == u"midBand")
        return QStringLiteral("Middle");
    if (band == u"upperBand")
        return QStringLiteral("Ceiling");
    return band;
}

CoilTier coilTier(qint64 score)
{
    // The higher bound has to be tested first: 80 is tight, 79 falls through to good and 59 to
    // loose.
    return score >= 80 ? CoilTier::tight : score >= 60 ? CoilTier::good : CoilTier::loose;
}

QString coilTierWord(CoilTier tier)
{
    // Leaving out a default lets the compiler warn when a new tier has no word. The return below
    // the switch covers a value outside the enumerators.
    switch (tier) {
    case CoilTier::tight: return QStringLiteral("Tight");
    case CoilTier::good: return QStringLiteral("Good");
    case CoilTier::loose: return QStringLiteral("Loose");
    }
    return {};
}

QString consolidationTightFace(double maxWidthPct)
{
    // The match is made on the rounded text and not on the number, which avoids comparing doubles
    // for equality. A width of 4.6 becomes "5" and reads "Very tight", while 8.2 reads "Within
    // 8%".
    const QString whole = coilWhole(maxWidthPct);
    if (whole == u"5")
        return QStringLiteral("Very tight");
    if (whole == u"15")
        return QStringLiteral("Tight");
    if (whole == u"20")
        return QStringLiteral("Loose");
    if (whole == u"30")
        return QStringLiteral("Very loose");
    return QStringLiteral("Within ") + whole + QLatin1Char('%');
}

QString consolidationLengthFace(qint64 window)
{
    // Only these exact lengths have a name: 45 reads "2 months" but 46 reads "46 days".
    // consolidationLengthTab names the same four, so a new length belongs in both.
    switch (window) {
    case 10: return QStringLiteral("2 weeks");
    case 20: return QStringLiteral("1 month");
    case 45: return QStringLiteral("2 months");
    case 75: return QStringLiteral("3 months");
    default: return QString::number(window) + QStringLiteral(" days");
    }
}

QString consolidationSortFace(const QString &key)
{
    // These keys are also the ones in consolidationSortLabel, which gives the longer names; a new
    // sort needs an entry in each.
    if (key == u"score")
        return QStringLiteral("Best");
    if (key == u"width")
        return QStringLiteral("Tightest");
    if (key == u"indecision")
        return QStringLiteral("Quietest");
    if (key == u"position")
        return QStringLiteral("Position");
    return key;
}

QString consolidationSortLabel(const QString &key)
{
    if (key == u"score")
        return QStringLiteral("Best coils");
    if (key == u"width")
        return QStringLiteral("Tightest range");
    if (key == u"indecision")
        return QStringLiteral("Quietest");
    if (key == u"position")
        return QStringLiteral("Position in box");
    return key;
}

QString consolidationOverviewTitle(bool scanning, std::optional<qint64> total)
{
    // The scanning line shows only while no total is known. During a rescan that still has a total
    // of 12, the title goes on showing the 12.
    if (scanning && !total)
        return QStringLiteral("Finding quiet stocks\u2026");
    // Once scanning is over, a missing total counts as 0 and gets the same title as an empty
    // answer.
    const qint64 n = total.value_or(0);
    if (n == 0)
        return QStringLiteral("No quiet stocks right now");
    return QString::number(n) + (n == 1 ? QStringLiteral(" stock is") : QStringLiteral(" stocks are"))
        + QStringLiteral(" coiling right now");
}

QString consolidationMeaning(const ConsolidationRow &row)
{
    // Each figure is rounded by itself, so the two distances need not add up to the range. A width
    // of 4.6 with distances 2.4 and 2.2 reads as a 5% range, about 2% from the top and 2% from the
    // bottom.
    return consolidationBandSentence(row.position()) + QStringLiteral(" It has held ")
        + QString::number(row.indecisionBars()) + QStringLiteral(" quiet candles inside a ") + coilWhole(row.widthPct())
        + QStringLiteral("% range, about ") + coilWhole(row.distanceToBreakoutPct())
        + QStringLiteral("% from the top and ") + coilWhole(row.distanceToBreakdownPct())
        + QStringLiteral("% from the bottom.");
}

QString consolidationToCeiling(double distanceToBreakoutPct)
{
    // The plus is a fixed prefix and not the sign of the number, so the distance is expected to be
    // zero or more: 3.44 gives "+3.4%".
    return QLatin1Char('+') + coilOneDecimal(distanceToBreakoutPct) + QLatin1Char('%');
}

QString consolidationToFloor(double distanceToBreakdownPct)
{
    // The minus is likewise fixed: a positive distance of 1.4 gives "-1.4%".
    return QLatin1Char('-') + coilOneDecimal(distanceToBreakdownPct) + QLatin1Char('%');
}

QString consolidationLengthTab(qint64 window)
{
    switch (window) {
    case 10: return QStringLiteral("2W");
    case 20: return QStringLiteral("1M");
    case 45: return QStringLiteral("2M");
    case 75: return QStringLiteral("3M");
    default: return QString::number(window) + QLatin1Char('d');
    }
}

QString consolidationBoxLength(qint64 window)
{
    return consolidationLengthTab(window) + QStringLiteral(" box");
}

QString consolidationSummary(const ConsolidationQuery &query, const QList<ScanSector> &sectors)
{
    const QString box = consolidationBoxLength(query.window) + QStringLiteral(" within ")
        + QString::number(query.maxWidthPct, 'f', 0) + QLatin1Char('%');
    // With no sector chosen the box alone is the summary.
    if (!query.filters.sector)
        return box;
    // The slug stands in until the loop finds its display name, so the summary still names the
    // sector while the list is empty, as it is before a discovery.
    QString name = *query.filters.sector;
    for (const ScanSector &sector : sectors) {
        if (sector.slug == *query.filters.sector) {
            name = sector.displayName;
            break;
        }
    }
    return deskSectorName(name, true) + QStringLiteral(", ") + box;
}

QString consolidationDeskTitle(qint64 count, const QString &band)
{
    // The label is lowered because it ends the phrase: 3 and "upperBand" give "3 stocks coiling
    // near ceiling".
    return QString::number(count) + (count == 1 ? QStringLiteral(" stock") : QStringLiteral(" stocks"))
        + QStringLiteral(" coiling ") + consolidationBandLabel(band).toLower();
}

QString consolidationEmptyTitle(const QString &band)
{
    return QStringLiteral("0 stocks ") + consolidationBandLabel(band).toLower();
}

std::optional<QString> consolidationSlugOf(const QList<ScanSector> &sectors, const QString &name)
{
    for (const ScanSector &sector : sectors) {
        // Name and slug are tested together for one sector before the next, so the earliest sector
        // matching either way wins. The comparison is exact, including letter case.
        if (sector.displayName == name || sector.slug == name)
            return sector.slug;
    }
    return std::nullopt;
}

std::optional<QDate> consolidationLatestDay(const ScanAnswer &answer)
{
    std::optional<QDate> latest;
    for (const QList<QJsonObject> &rows : answer.lists) {
        for (const QJsonObject &object : rows) {
            // The first ten characters are the day part of an ISO text, so a value with a time
            // after it is still read. A missing "toDate" is empty text, which gives an invalid
            // date and is passed over below.
            const QDate day = QDate::fromString(ConsolidationRow(object).toDate().left(10), Qt::ISODate);
            // The first valid day is taken as it is; after that only a later one replaces it.
            if (day.isValid() && (!latest || day > *latest))
                latest = day;
        }
    }
    return latest;
}

QList<ConsolidationColumn> consolidationColumns()
{
    // The entries stand in display order, each with id, title, width and drop priority. "stock"
    // has no fixed width, and like "ltp" and "coil" it has priority 0 and so stays in a narrow
    // table.
    return {
        {QStringLiteral("stock"), QStringLiteral("Stock"), std::nullopt, 0},
        {QStringLiteral("ltp"), QStringLiteral("LTP"), 92, 0},
        {QStringLiteral("change"), QStringLiteral("Change"), 92, 2},
        {QStringLiteral("coil"), QStringLiteral("Coil"), 92, 0},
        {QStringLiteral("inBox"), QStringLiteral("In the box"), 104, 1},
        {QStringLiteral("toCeiling"), QStringLiteral("To ceiling"), 100, 1},
        {QStringLiteral("toFloor"), QStringLiteral("To floor"), 108, 2},
        {QStringLiteral("range"), QStringLiteral("Range"), 76, 2},
        {QStringLiteral("box"), QStringLiteral("Box"), 136, 4},
        {QStringLiteral("quietDays"), QStringLiteral("Quiet days"), 88, 3},
        {QStringLiteral("since"), QStringLiteral("Since"), 76, 4},
    };
}

QList<ConsolidationColumn> consolidationFittedColumns(double width)
{
    const QList<ConsolidationColumn> all = consolidationColumns();
    QList<DeskFitColumn> fitting;
    // This list mirrors the full one entry by entry, because the indexes that come back from
    // deskFitColumns are used to look up columns in it. Skipping or reordering an entry here would
    // pick the wrong columns.
    for (const ConsolidationColumn &column : all)
        fitting.append({column.width, column.priority});
    QList<ConsolidationColumn> fitted;
    for (const int index : deskFitColumns(width, fitting))
        fitted.append(all.at(index));
    return fitted;
}

QList<ConsolidationFact> consolidationFacts(const ConsolidationRow &row, const QDateTime &now)
{
    // The quiet days value joins the count and the share with two spaces. The ratio is a fraction,
    // so 12 bars at 0.6 read "12  60%".
    QList<ConsolidationFact> facts {
        {QStringLiteral("Score"), QString::number(row.score()), QStringLiteral("tier")},
        {QStringLiteral("Range"), coilOneDecimal(row.widthPct()) + QLatin1Char('%'), QString()},
        {QStringLiteral("Quiet days"),
            QString::number(row.indecisionBars()) + QStringLiteral("  ") + coilWhole(row.indecisionRatio() * 100)
                + QLatin1Char('%'),
            QString()},
        {QStringLiteral("To ceiling"), consolidationToCeiling(row.distanceToBreakoutPct()), QStringLiteral("gain")},
        {QStringLiteral("To floor"), consolidationToFloor(row.distanceToBreakdownPct()), QStringLiteral("loss")},
    };
    // A missing "fromDate" reads as empty text, and the fact is then left out instead of showing a
    // blank value.
    if (!row.fromDate().isEmpty())
        facts.append({QStringLiteral("Since"), deskIsoDay(row.fromDate(), now), QString()});
    return facts;
}

} // namespace tessaron
