/*
 * Turns four kinds of stock research picks into and out of variant maps, database documents and
 * printable text. A database document is first reshaped into a map by levelDocumentMap and then
 * read by the same fromJson that takes plain JSON, so the field rules of a kind live in one place.
 * The way back mirrors this: toJson builds the map, and toFirestore and toString both start from
 * it. No state is kept between calls apart from constant lists built on first use. A field
 * therefore needs the same key in fromJson, in toJson and in the key list of toString.
 */
#include "features/premium_content/levelpicks.h"

#include "core/firebase/documentsnapshot.h"
#include "features/premium_content/researchfields.h"
#include "features/premium_content/researchformat.h"

namespace tessaron {

namespace {

// Names the date keys once for the four kinds, so their fromFirestore functions differ only in the
// fromJson they call. A new date field in one of the models needs its key here and in
// levelDocumentFields.
QVariantMap levelDocumentMap(const DocumentSnapshot &document)
{
    return researchDocumentMap(document, {"date", "publishedAt", "createdAt", "updatedAt"});
}

// Takes the output of toJson, where dates are already text. The two lists split the keys that
// levelDocumentMap names: date and createdAt go in the first, publishedAt and updatedAt in the
// second. Keep a key in the list it is in, as the helper receives them as separate arguments.
QVariantMap levelDocumentFields(const QVariantMap &json)
{
    return researchDocumentFields(json, {"date", "createdAt"}, {"publishedAt", "updatedAt"});
}

} // namespace

// ---- Support setups

StocksNearSupportModel StocksNearSupportModel::fromJson(const QVariantMap &json)
{
    // The reader holds the map together with the model's name, and the reads below go through it
    // rather than through the map itself.
    const ResearchReader r(json, "StocksNearSupportModel");
    StocksNearSupportModel m;
    m.id = r.text("id");
    m.date = r.date("date");
    m.stockSymbol = r.text("stockSymbol");
    m.stockName = r.text("stockName");
    // The four immediate and major levels use the plain number read, while the next levels further
    // down use numberOr. The choice belongs to the kind and not to the key: nextSupport is read
    // with number in StrongConsolidationModel and BreakoutStockModel. Check it before copying a
    // line between models.
    m.immediateSupport = r.number("immediateSupport");
    m.immediateResistance = r.number("immediateResistance");
    m.majorSupport = r.number("majorSupport");
    m.majorResistance = r.number("majorResistance");
    m.nextSupport = r.numberOr("nextSupport");
    m.nextResistance = r.numberOr("nextResistance");
    m.supportType = r.textOr("supportType");
    m.trendDirection = r.textOr("trendDirection");
    m.entryPrice = r.numberOr("entryPrice");
    // Fills the fields inherited from ResearchPublishing from the same reader. Its counterpart in
    // toJson is putPublishing; a model that called just one of them would lose those fields on a
    // round trip.
    readPublishing(m, r);
    return m;
}

StocksNearSupportModel StocksNearSupportModel::fromFirestore(const DocumentSnapshot &document)
{
    return fromJson(levelDocumentMap(document));
}

QVariantMap StocksNearSupportModel::toJson() const
{
    // The date is stored as text by isoText, while prices stay numbers. QVariantMap sorts by key,
    // so the order written here does not survive in the map.
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("date"), isoText(date)},
        {QStringLiteral("stockSymbol"), stockSymbol}, {QStringLiteral("stockName"), stockName},
        {QStringLiteral("immediateSupport"), immediateSupport},
        {QStringLiteral("immediateResistance"), immediateResistance}, {QStringLiteral("majorSupport"), majorSupport},
        {QStringLiteral("majorResistance"), majorResistance}, {QStringLiteral("nextSupport"), nextSupport},
        {QStringLiteral("nextResistance"), nextResistance}, {QStringLiteral("supportType"), supportType},
        {QStringLiteral("trendDirection"), trendDirection}, {QStringLiteral("entryPrice"), entryPrice}};
    // Adds the inherited publishing fields after the model's own, so toFirestore and toString get
    // them from this map as well.
    putPublishing(json, *this);
    return json;
}

QVariantMap StocksNearSupportModel::toFirestore() const
{
    // Builds on toJson, so a field added there reaches the database without a change here, unless
    // it is a date, which must also be listed in levelDocumentFields.
    return levelDocumentFields(toJson());
}

QString StocksNearSupportModel::toString() const
{
    // Built on the first call and shared by later ones; C++ makes that first initialisation of a
    // local static thread-safe. The list follows the order in which the fields are declared, with
    // the inherited publishing keys last, an order the sorted map cannot supply.
    static const QStringList keys
        = QStringList {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("stockSymbol"),
              QStringLiteral("stockName"), QStringLiteral("immediateSupport"), QStringLiteral("immediateResistance"),
              QStringLiteral("majorSupport"), QStringLiteral("majorResistance"), QStringLiteral("nextSupport"),
              QStringLiteral("nextResistance"), QStringLiteral("supportType"), QStringLiteral("trendDirection"),
              QStringLiteral("entryPrice")}
        + publishingKeys();
    return researchText("StocksNearSupportModel", toJson(), keys);
}

QString StocksNearSupportModel::dateDisplay() const
{
    return research::dayText(date);
}

// ---- Next breakouts

BreakableResistanceModel BreakableResistanceModel::fromJson(const QVariantMap &json)
{
    // This kind has one resistance level that is read with number, three lists of levels, and a
    // set of single levels read with numberOr.
    const ResearchReader r(json, "BreakableResistanceModel");
    BreakableResistanceModel m;
    m.id = r.text("id");
    m.date = r.date("date");
    m.stockSymbol = r.text("stockSymbol");
    m.stockName = r.text("stockName");
    m.breakableResistanceLevel = r.number("breakableResistanceLevel");
    // The lists are read whole and keep no link to each other: nothing here requires equal lengths
    // or a sorted order, so code using them must not pair entries by index on the strength of this
    // function.
    m.targetLevels = r.numbers("targetLevels");
    m.keySupportLevels = r.numbers("keySupportLevels");
    m.keyResistanceLevels = r.numbers("keyResistanceLevels");
    m.closingResistance = r.numberOr("closingResistance");
    m.nextResistance = r.numberOr("nextResistance");
    m.closingSupport = r.numberOr("closingSupport");
    m.nextSupport = r.numberOr("nextSupport");
    m.entryPrice = r.numberOr("entryPrice");
    readPublishing(m, r);
    return m;
}

BreakableResistanceModel BreakableResistanceModel::fromFirestore(const DocumentSnapshot &document)
{
    return fromJson(levelDocumentMap(document));
}

QVariantMap BreakableResistanceModel::toJson() const
{
    // QList<double> has no implicit conversion to QVariant, so the three level lists pass through
    // numberValues before they can sit in the map. The single levels convert by themselves.
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("date"), isoText(date)},
        {QStringLiteral("stockSymbol"), stockSymbol}, {QStringLiteral("stockName"), stockName},
        {QStringLiteral("breakableResistanceLevel"), breakableResistanceLevel},
        {QStringLiteral("targetLevels"), numberValues(targetLevels)},
        {QStringLiteral("keySupportLevels"), numberValues(keySupportLevels)},
        {QStringLiteral("keyResistanceLevels"), numberValues(keyResistanceLevels)},
        {QStringLiteral("closingResistance"), closingResistance}, {QStringLiteral("nextResistance"), nextResistance},
        {QStringLiteral("closingSupport"), closingSupport}, {QStringLiteral("nextSupport"), nextSupport},
        {QStringLiteral("entryPrice"), entryPrice}};
    putPublishing(json, *this);
    return json;
}

QVariantMap BreakableResistanceModel::toFirestore() const
{
    return levelDocumentFields(toJson());
}

QString BreakableResistanceModel::toString() const
{
    // The lists of levels are named here like the single values, since researchText gets the
    // finished map from toJson and not the model's fields.
    static const QStringList keys
        = QStringList {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("stockSymbol"),
              QStringLiteral("stockName"), QStringLiteral("breakableResistanceLevel"), QStringLiteral("targetLevels"),
              QStringLiteral("keySupportLevels"), QStringLiteral("keyResistanceLevels"),
              QStringLiteral("closingResistance"), QStringLiteral("nextResistance"), QStringLiteral("closingSupport"),
              QStringLiteral("nextSupport"), QStringLiteral("entryPrice")}
        + publishingKeys();
    return researchText("BreakableResistanceModel", toJson(), keys);
}

QString BreakableResistanceModel::dateDisplay() const
{
    return research::dayText(date);
}

// ---- Consolidating picks

StrongConsolidationModel StrongConsolidationModel::fromJson(const QVariantMap &json)
{
    // Here both next levels use the plain number read, in contrast to the two kinds above; only
    // the entry price uses numberOr.
    const ResearchReader r(json, "StrongConsolidationModel");
    StrongConsolidationModel m;
    m.id = r.text("id");
    m.date = r.date("date");
    m.stockSymbol = r.text("stockSymbol");
    m.stockName = r.text("stockName");
    m.consolidationRangeUpper = r.number("consolidationRangeUpper");
    m.consolidationRangeLower = r.number("consolidationRangeLower");
    m.nextSupport = r.number("nextSupport");
    m.nextResistance = r.number("nextResistance");
    // Days and touches are whole numbers held as int, so they use count and not number.
    m.consolidationDays = r.count("consolidationDays");
    m.upperRangeTouches = r.count("upperRangeTouches");
    m.lowerRangeTouches = r.count("lowerRangeTouches");
    m.entryPrice = r.numberOr("entryPrice");
    readPublishing(m, r);
    return m;
}

StrongConsolidationModel StrongConsolidationModel::fromFirestore(const DocumentSnapshot &document)
{
    return fromJson(levelDocumentMap(document));
}

QVariantMap StrongConsolidationModel::toJson() const
{
    // The bounds are stored as two separate numbers. The width and the range text are worked out
    // on request and are not part of the map, so they cannot go stale in storage.
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("date"), isoText(date)},
        {QStringLiteral("stockSymbol"), stockSymbol}, {QStringLiteral("stockName"), stockName},
        {QStringLiteral("consolidationRangeUpper"), consolidationRangeUpper},
        {QStringLiteral("consolidationRangeLower"), consolidationRangeLower},
        {QStringLiteral("nextSupport"), nextSupport}, {QStringLiteral("nextResistance"), nextResistance},
        {QStringLiteral("consolidationDays"), consolidationDays},
        {QStringLiteral("upperRangeTouches"), upperRangeTouches},
        {QStringLiteral("lowerRangeTouches"), lowerRangeTouches}, {QStringLiteral("entryPrice"), entryPrice}};
    putPublishing(json, *this);
    return json;
}

QVariantMap StrongConsolidationModel::toFirestore() const
{
    return levelDocumentFields(toJson());
}

QString StrongConsolidationModel::toString() const
{
    static const QStringList keys
        = QStringList {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("stockSymbol"),
              QStringLiteral("stockName"), QStringLiteral("consolidationRangeUpper"),
              QStringLiteral("consolidationRangeLower"), QStringLiteral("nextSupport"),
              QStringLiteral("nextResistance"), QStringLiteral("consolidationDays"),
              QStringLiteral("upperRangeTouches"), QStringLiteral("lowerRangeTouches"), QStringLiteral("entryPrice")}
        + publishingKeys();
    return researchText("StrongConsolidationModel", toJson(), keys);
}

QString StrongConsolidationModel::dateDisplay() const
{
    return research::dayText(date);
}

// Puts the lower bound first, although the fields are declared and stored upper first. Both bounds
// use the default precision of research::rupees.
QString StrongConsolidationModel::consolidationRangeDisplay() const
{
    return research::rupees(consolidationRangeLower) + QStringLiteral(" - ")
        + research::rupees(consolidationRangeUpper);
}

// Gives the height of the range as a percentage of its lower bound, not of its middle or upper
// bound. A range from 400 to 420 gives 20 / 400 * 100 = 5.
QString StrongConsolidationModel::rangeWidthDisplay() const
{
    // The test keeps the division away from a zero lower bound, which is what a model filled with
    // defaults has. Such a model, or one with a negative bound, shows a width of 0.
    const double width = consolidationRangeLower > 0
        ? (consolidationRangeUpper - consolidationRangeLower) / consolidationRangeLower * 100
        : 0;
    return research::fixed(width, 2) + QLatin1Char('%');
}

// ---- Tradable breakouts

const QStringList &BreakoutStockModel::breakoutTypes()
{
    // The returned reference stays valid for the rest of the program, because the list is static.
    // These strings are the wording itself, not keys, so code that compares breakoutType with them
    // depends on the exact spelling and capitals.
    static const QStringList types {QStringLiteral("Fresh Breakout"), QStringLiteral("Retest Done"),
        QStringLiteral("Pullback in Progress"), QStringLiteral("Extended After Breakout")};
    return types;
}

BreakoutStockModel BreakoutStockModel::fromJson(const QVariantMap &json)
{
    // The reader is given the name with a leading underscore, while toString prints it without
    // one. The two strings are separate, so changing one does not change the other.
    const ResearchReader r(json, "_BreakoutStockModel");
    BreakoutStockModel m;
    m.id = r.text("id");
    m.date = r.date("date");
    m.stockSymbol = r.text("stockSymbol");
    m.stockName = r.text("stockName");
    m.keySupportLevels = r.numbers("keySupportLevels");
    m.keyResistanceLevels = r.numbers("keyResistanceLevels");
    m.nextSupport = r.number("nextSupport");
    m.nextResistance = r.number("nextResistance");
    // From here to majorSupport the levels use numberOr. That includes the major levels, which
    // StocksNearSupportModel reads with number.
    m.breakoutLevel = r.numberOr("breakoutLevel");
    m.dayLow = r.numberOr("dayLow");
    m.dayHigh = r.numberOr("dayHigh");
    m.closingSupport = r.numberOr("closingSupport");
    m.entryPrice = r.numberOr("entryPrice");
    m.majorResistance = r.numberOr("majorResistance");
    m.majorSupport = r.numberOr("majorSupport");
    // The stage is kept as text and is not matched here against breakoutTypes, so a filter should
    // allow for a value outside the four.
    m.breakoutType = r.textOr("breakoutType");
    // These five flags are the ones confirmationCount adds up. A sixth would have to be added
    // there too, besides the map and the key list.
    m.volumeConfirmation = r.flag("volumeConfirmation");
    m.candleClosingConfirmation = r.flag("candleClosingConfirmation");
    m.emaConfirmation = r.flag("emaConfirmation");
    m.pullbackConfirmation = r.flag("pullbackConfirmation");
    m.trendConfirmation = r.flag("trendConfirmation");
    readPublishing(m, r);
    return m;
}

BreakoutStockModel BreakoutStockModel::fromFirestore(const DocumentSnapshot &document)
{
    return fromJson(levelDocumentMap(document));
}

QVariantMap BreakoutStockModel::toJson() const
{
    // The five confirmations are stored separately and their count is not, so the count after a
    // reload is worked out again from the flags.
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("date"), isoText(date)},
        {QStringLiteral("stockSymbol"), stockSymbol}, {QStringLiteral("stockName"), stockName},
        {QStringLiteral("keySupportLevels"), numberValues(keySupportLevels)},
        {QStringLiteral("keyResistanceLevels"), numberValues(keyResistanceLevels)},
        {QStringLiteral("nextSupport"), nextSupport}, {QStringLiteral("nextResistance"), nextResistance},
        {QStringLiteral("breakoutLevel"), breakoutLevel}, {QStringLiteral("dayLow"), dayLow},
        {QStringLiteral("dayHigh"), dayHigh}, {QStringLiteral("closingSupport"), closingSupport},
        {QStringLiteral("entryPrice"), entryPrice}, {QStringLiteral("majorResistance"), majorResistance},
        {QStringLiteral("majorSupport"), majorSupport}, {QStringLiteral("breakoutType"), breakoutType},
        {QStringLiteral("volumeConfirmation"), volumeConfirmation},
        {QStringLiteral("candleClosingConfirmation"), candleClosingConfirmation},
        {QStringLiteral("emaConfirmation"), emaConfirmation},
        {QStringLiteral("pullbackConfirmation"), pullbackConfirmation},
        {QStringLiteral("trendConfirmation"), trendConfirmation}};
    putPublishing(json, *this);
    return json;
}

QVariantMap BreakoutStockModel::toFirestore() const
{
    return levelDocumentFields(toJson());
}

QString BreakoutStockModel::toString() const
{
    static const QStringList keys
        = QStringList {QStringLiteral("id"), QStringLiteral("date"), QStringLiteral("stockSymbol"),
              QStringLiteral("stockName"), QStringLiteral("keySupportLevels"), QStringLiteral("keyResistanceLevels"),
              QStringLiteral("nextSupport"), QStringLiteral("nextResistance"), QStringLiteral("breakoutLevel"),
              QStringLiteral("dayLow"), QStringLiteral("dayHigh"), QStringLiteral("closingSupport"),
              QStringLiteral("entryPrice"), QStringLiteral("majorResistance"), QStringLiteral("majorSupport"),
              QStringLiteral("breakoutType"), QStringLiteral("volumeConfirmation"),
              QStringLiteral("candleClosingConfirmation"), QStringLiteral("emaConfirmation"),
              QStringLiteral("pullbackConfirmation"), QStringLiteral("trendConfirmation")}
        + publishingKeys();
    return researchText("BreakoutStockModel", toJson(), keys);
}

int BreakoutStockModel::confirmationCount() const
{
    // A bool converts to 0 or 1, so the sum runs from 0 to 5. With only the volume and trend flags
    // set it is 1 + 0 + 0 + 0 + 1 = 2. The flags weigh the same, and the sum does not tell which
    // ones were set.
    return int(volumeConfirmation) + int(candleClosingConfirmation) + int(emaConfirmation) + int(pullbackConfirmation)
        + int(trendConfirmation);
}

QString BreakoutStockModel::dateDisplay() const
{
    return research::dayText(date);
}

} // namespace tessaron

#include "moc_levelpicks.cpp"
