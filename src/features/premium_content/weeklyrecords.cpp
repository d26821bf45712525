/*
 * Reads weekly summaries and weekly watchlists into typed records and writes them back out. A
 * document goes through researchDocumentMap() into a plain map, and fromJson() then picks the
 * fields from it through a ResearchReader. On the way out toJson() builds the map that both
 * toFirestore() and toString() start from. Nested rows have their own fromJson() and toJson(),
 * applied to whole lists by two small templates. Keys are spelled out separately for reading,
 * writing and text output, so a renamed or added field has to be changed in each of those places.
 */
#include "features/premium_content/weeklyrecords.h"

#include "core/firebase/documentsnapshot.h"
#include "features/premium_content/researchfields.h"
#include "features/premium_content/researchformat.h"

namespace tessaron {

namespace {

// Works for any row type with a const toJson(). The order is kept, and an empty list gives an
// empty list, so the key is still written.
template <typename Row> QVariantList rowMaps(const QList<Row> &rows)
{
    QVariantList out;
    out.reserve(rows.size());
    for (const Row &row : rows)
        out.append(row.toJson());
    return out;
}

// The counterpart of rowMaps(): Row needs a static fromJson(). Whatever maps the reader returns
// for the key become rows, in the same order and with no filtering here.
template <typename Row> QList<Row> readRows(const ResearchReader &r, const char *key)
{
    QList<Row> rows;
    for (const QVariantMap &map : r.maps(key))
        rows.append(Row::fromJson(map));
    return rows;
}

} // namespace

// ---- Weekly summaries

StockSummary StockSummary::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "StockSummary");
    StockSummary row;
    row.symbol = r.text("symbol");
    row.name = r.text("name");
    row.change = r.number("change");
    row.changePercent = r.number("changePercent");
    // A missing key yields an invalid QVariant, which is also null, so a missing and a null price
    // both leave ltp unset. The test has to come first, because r.number() returns a plain number
    // that would fill the optional.
    if (!json.value(QStringLiteral("ltp")).isNull())
        row.ltp = r.number("ltp");
    return row;
}

QVariantMap StockSummary::toJson() const
{
    // An unset ltp is written as a null under its key, which fromJson() reads back as unset.
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("name"), name}, {QStringLiteral("change"), change},
        {QStringLiteral("changePercent"), changePercent}, {QStringLiteral("ltp"), ltp ? QVariant(*ltp) : QVariant()}};
}

SectorPerformance SectorPerformance::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "SectorPerformance");
    // Filled by position, in the order the struct declares its fields. Swapping the two numbers
    // would still compile.
    return {r.text("sectorName"), r.number("change"), r.number("changePercent")};
}

QVariantMap SectorPerformance::toJson() const
{
    return {{QStringLiteral("sectorName"), sectorName}, {QStringLiteral("change"), change},
        {QStringLiteral("changePercent"), changePercent}};
}

WeeklySummaryModel WeeklySummaryModel::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "WeeklySummaryModel");
    WeeklySummaryModel m;
    m.id = r.text("id");
    m.weekStartDate = r.date("weekStartDate");
    m.weekEndDate = r.date("weekEndDate");
    m.nepseIndexChange = r.number("nepseIndexChange");
    m.nepseIndexChangePercent = r.number("nepseIndexChangePercent");
    m.closingIndex = r.number("closingIndex");
    m.weeklyTurnover = r.number("weeklyTurnover");
    // Each list is read row by row through the row type's own fromJson(), so a change to a row's
    // keys belongs there.
    m.sectorPerformance = readRows<SectorPerformance>(r, "sectorPerformance");
    m.topGainers = readRows<StockSummary>(r, "topGainers");
    m.topLosers = readRows<StockSummary>(r, "topLosers");
    m.majorNews = r.text("majorNews");
    m.fullAnalysis = r.optionalText("fullAnalysis");
    // The publishing and authorship fields are not assigned by name in this function; the shared
    // call gets the model and the reader for them. putPublishing() is its counterpart in toJson().
    readPublishing(m, r);
    return m;
}

WeeklySummaryModel WeeklySummaryModel::fromFirestore(const DocumentSnapshot &document)
{
    // Lists the keys that hold dates, updatedAt included. A new date field needs its key here and
    // in toFirestore(), besides its line in fromJson() and toJson().
    return fromJson(researchDocumentMap(document, {"weekStartDate", "weekEndDate", "createdAt", "updatedAt"}));
}

QVariantMap WeeklySummaryModel::toJson() const
{
    // Dates go in as text from isoText() and nested rows as lists of maps, so the result holds no
    // record types of its own.
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("weekStartDate"), isoText(weekStartDate)},
        {QStringLiteral("weekEndDate"), isoText(weekEndDate)}, {QStringLiteral("nepseIndexChange"), nepseIndexChange},
        {QStringLiteral("nepseIndexChangePercent"), nepseIndexChangePercent},
        {QStringLiteral("closingIndex"), closingIndex}, {QStringLiteral("weeklyTurnover"), weeklyTurnover},
        {QStringLiteral("sectorPerformance"), rowMaps(sectorPerformance)},
        {QStringLiteral("topGainers"), rowMaps(topGainers)}, {QStringLiteral("topLosers"), rowMaps(topLosers)},
        {QStringLiteral("majorNews"), majorNews}, {QStringLiteral("fullAnalysis"), optionalText(fullAnalysis)}};
    // Has to run before the map is handed on, since toFirestore() and toString() name keys such as
    // createdAt that are not set above.
    putPublishing(json, *this);
    return json;
}

QVariantMap WeeklySummaryModel::toFirestore() const
{
    // Starts from the ISO texts of toJson() and names the date keys again. updatedAt goes in a
    // list of its own, being the one date here that the model may leave unset.
    return researchDocumentFields(toJson(), {"weekStartDate", "weekEndDate", "createdAt"}, {"updatedAt"});
}

QString WeeklySummaryModel::toString() const
{
    // A QVariantMap sorts its keys by name, so this list is what carries the order of the fields.
    // Being static, it is built on the first call and reused.
    static const QStringList keys {QStringLiteral("id"), QStringLiteral("weekStartDate"), QStringLiteral("weekEndDate"),
        QStringLiteral("nepseIndexChange"), QStringLiteral("nepseIndexChangePercent"), QStringLiteral("closingIndex"),
        QStringLiteral("weeklyTurnover"), QStringLiteral("sectorPerformance"), QStringLiteral("topGainers"),
        QStringLiteral("topLosers"), QStringLiteral("majorNews"), QStringLiteral("fullAnalysis"),
        QStringLiteral("isPublished"), QStringLiteral("createdAt"), QStringLiteral("updatedAt"),
        QStringLiteral("createdBy")};
    return researchText("WeeklySummaryModel", toJson(), keys);
}

QString weekRangeText(const QDateTime &start, const QDateTime &end)
{
    // Fixed English names, so the text does not change with the system's locale.
    static const char *const months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Must come before the month lookup: an invalid date has month 0, which would read index -1.
    if (!start.isValid() || !end.isValid())
        return {};
    const QDate last = end.date();
    // Months count from 1 and the array from 0: an end of 10 January 2025 has month 1 and picks
    // index 0, "Jan". The start adds only its day.
    return QStringLiteral("%1 %2 - %3, %4")
        .arg(QLatin1String(months[last.month() - 1]))
        .arg(start.date().day())
        .arg(last.day())
        .arg(last.year());
}

QString WeeklySummaryModel::weekRangeDisplay() const
{
    return weekRangeText(weekStartDate, weekEndDate);
}

namespace {

// Differs from StockSummary::toJson() in how it shows a missing price: ltp is a number in each
// row, and hasLtp tells whether it is real. An unset price and a stored 0 both give 0, so check
// the flag before showing it.
QVariantList stockRows(const QList<StockSummary> &rows)
{
    QVariantList out;
    for (const StockSummary &row : rows) {
        out.append(QVariantMap {{QStringLiteral("symbol"), row.symbol}, {QStringLiteral("name"), row.name},
            {QStringLiteral("change"), row.change}, {QStringLiteral("changePercent"), row.changePercent},
            {QStringLiteral("hasLtp"), row.ltp.has_value()}, {QStringLiteral("ltp"), row.ltp.value_or(0)}});
    }
    return out;
}

} // namespace

// Built anew from topGainers on each read of the property, so the rows are copies and editing them
// leaves the record as it was.
QVariantList WeeklySummaryModel::gainerRows() const
{
    return stockRows(topGainers);
}
QVariantList WeeklySummaryModel::loserRows() const
{
    return stockRows(topLosers);
}
QVariantList WeeklySummaryModel::sectorRows() const
{
    // Sector rows have no optional field, so the map used for storage serves QML as it is.
    return rowMaps(sectorPerformance);
}

// ---- Weekly watchlists

const QStringList &triggerTypeNames()
{
    // Kept in the order of TriggerType, whose value is the index: technical is 3 and reads the
    // fourth name. These are also the texts toJson() writes, so changing one changes stored data.
    static const QStringList names {QStringLiteral("breakout"), QStringLiteral("sectorStrength"),
        QStringLiteral("newsTrigger"), QStringLiteral("technical"), QStringLiteral("accumulation")};
    return names;
}

TriggerType triggerTypeFromString(const QString &text)
{
    // The helper works with plain indexes, so the fallback goes in as an int and the result is
    // cast back to the enum.
    return TriggerType(memberFromString(text, triggerTypeNames(), int(TriggerType::technical)));
}

WatchlistStock WatchlistStock::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "WatchlistStock");
    WatchlistStock row;
    row.symbol = r.text("symbol");
    row.name = r.text("name");
    row.currentPrice = r.number("currentPrice");
    row.reason = r.text("reason");
    // Uses the same names and the same fallback as triggerTypeFromString(); keep the two in step.
    row.triggerType = TriggerType(r.member("triggerType", triggerTypeNames(), int(TriggerType::technical)));
    row.supportLevel = r.number("supportLevel");
    row.resistanceLevel = r.number("resistanceLevel");
    return row;
}

QVariantMap WatchlistStock::toJson() const
{
    // The trigger is written as its name, not its number, so stored rows do not depend on the
    // enum's numbering.
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("name"), name},
        {QStringLiteral("currentPrice"), currentPrice}, {QStringLiteral("reason"), reason},
        {QStringLiteral("triggerType"), triggerTypeNames()[int(triggerType)]},
        {QStringLiteral("supportLevel"), supportLevel}, {QStringLiteral("resistanceLevel"), resistanceLevel}};
}

QString WeeklyWatchlistModel::weekRangeDisplay() const
{
    return weekRangeText(weekStartDate, weekEndDate);
}

WeeklyWatchlistModel WeeklyWatchlistModel::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "WeeklyWatchlistModel");
    WeeklyWatchlistModel m;
    m.id = r.text("id");
    m.weekStartDate = r.date("weekStartDate");
    m.weekEndDate = r.date("weekEndDate");
    m.stocks = readRows<WatchlistStock>(r, "stocks");
    m.summary = r.optionalText("summary");
    readPublishing(m, r);
    return m;
}

WeeklyWatchlistModel WeeklyWatchlistModel::fromFirestore(const DocumentSnapshot &document)
{
    // Not const, because the nested stocks are rewritten in this map before fromJson() reads it.
    QVariantMap map = researchDocumentMap(document, {"weekStartDate", "weekEndDate", "createdAt", "updatedAt"});
    const auto stocks = map.find(QStringLiteral("stocks"));
    // A missing field, or one that isn't a list, is left untouched for fromJson() to deal with.
    if (stocks != map.end() && stocks->typeId() == QMetaType::QVariantList) {
        QVariantList rows = stocks->toList();
        for (QVariant &row : rows) {
            // Entries that aren't maps stay in the list as they are, so the other rows keep their
            // positions.
            if (row.typeId() != QMetaType::QVariantMap)
                continue;
            // toMap() returns a copy, as toList() does above, so the changed map must be put back
            // into the row and the list back into the map, or the work is lost.
            QVariantMap pick = row.toMap();
            // The trigger sits inside each pick, so it is handled row by row, before
            // WatchlistStock::fromJson() reads it.
            normaliseMember(pick, "triggerType", triggerTypeNames(), int(TriggerType::technical));
            row = pick;
        }
        *stocks = rows;
    }
    return fromJson(map);
}

QVariantMap WeeklyWatchlistModel::toJson() const
{
    // Each stock passes through WatchlistStock::toJson(), so the list holds maps with the trigger
    // as text.
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("weekStartDate"), isoText(weekStartDate)},
        {QStringLiteral("weekEndDate"), isoText(weekEndDate)}, {QStringLiteral("stocks"), rowMaps(stocks)},
        {QStringLiteral("summary"), optionalText(summary)}};
    putPublishing(json, *this);
    return json;
}

QVariantMap WeeklyWatchlistModel::toFirestore() const
{
    // The names cover the top level only; the stock rows have no date fields.
    return researchDocumentFields(toJson(), {"weekStartDate", "weekEndDate", "createdAt"}, {"updatedAt"});
}

QString WeeklyWatchlistModel::toString() const
{
    // Sets the field order for the text, as in the weekly summary. The stocks appear under a
    // single key, after the dates.
    static const QStringList keys {QStringLiteral("id"), QStringLiteral("weekStartDate"), QStringLiteral("weekEndDate"),
        QStringLiteral("stocks"), QStringLiteral("summary"), QStringLiteral("isPublished"), QStringLiteral("createdAt"),
        QStringLiteral("updatedAt"), QStringLiteral("createdBy")};
    return researchText("WeeklyWatchlistModel", toJson(), keys);
}

} // namespace tessaron

#include "moc_weeklyrecords.cpp"
