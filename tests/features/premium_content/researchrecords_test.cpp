/*
 * Tests how research records are read from documents and maps, written back, and turned into the
 * text that pages show. Base documents are plain maps that a helper copies with a few keys changed
 * or removed, so a case states just what differs. Reading a document is lenient about enumeration
 * texts and list elements, while reading a map is strict; both fail with ResearchDecodeError on
 * data they refuse. The formatting tests are tables of input and exact text. At the end, records
 * of eleven kinds are written and read back both ways.
 */
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/timestamp.h"
#include "core/time/markettime.h"
#include "features/premium_content/levelpicks.h"
#include "features/premium_content/picks.h"
#include "features/premium_content/researchfields.h"
#include "features/premium_content/researchformat.h"
#include "features/premium_content/tradeideas.h"
#include "features/premium_content/weeklyrecords.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

// 2025-03-07 04:15 UTC is 10:00 in Nepal.
const Timestamp Morning = Timestamp::fromDateTime(QDateTime(QDate(2025, 3, 7), QTime(4, 15), Qt::UTC));

// The record takes its id from the last part of the path. The collection name is a filler, since
// records of different kinds are read from this same one.
DocumentSnapshot document(const QString &id, const QVariantMap &data)
{
    return DocumentSnapshot(QStringLiteral("premium_content/k/items/") + id, true, data);
}

// Copies the base and applies the changes, so one base map can serve many cases. A value holding a
// nullptr, as Absent does, removes its key; any other value, an empty QVariant included, is stored
// under it.
QVariantMap with(QVariantMap base, const QVariantMap &changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it->metaType() == QMetaType::fromType<std::nullptr_t>())
            base.remove(it.key());
        else
            base.insert(it.key(), *it);
    }
    return base;
}

// Typed as a nullptr to be told apart from a plain QVariant(), which stands for a field that is
// present but null.
const QVariant Absent = QVariant::fromValue(nullptr);

// Levels are stored as int, qint64 and double on purpose, since a reader must accept each as a
// number. isPublished, supportType and nextSupport are left out to show their defaults.
QVariantMap supportDocument()
{
    return {{"date", QVariant::fromValue(Morning)}, {"createdAt", QVariant::fromValue(Morning)},
        {"stockSymbol", "SAGBL"}, {"stockName", "Sagarmatha Bank"}, {"immediateSupport", 450},
        {"immediateResistance", 480.5}, {"majorSupport", qint64(430)}, {"majorResistance", 500.0},
        {"createdBy", "admin"}};
}

} // namespace

TEST(ResearchRecords, SupportSetupDocuments_ReadWithTheDocumentIdAndTheirDefaults_OrFailOnARequiredKey)
{
    struct Case {
        const char *name;
        QVariantMap changes;
        bool reads;
        // Does nothing by default, so a row that expects a failure can leave it out.
        std::function<void(const StocksNearSupportModel &)> check = [](const StocksNearSupportModel &) {};
    };
    // Each row changes the same base document. Optional times that can't be read become none,
    // while a bad required time, level or flag fails the whole record. ISO text without a zone
    // counts as Nepal time: 10:00 becomes 04:15 UTC.
    const Case cases[] = {
        {"integers read as doubles, absent optional levels are 0", {}, true,
            [](const StocksNearSupportModel &m) {
                EXPECT_EQ(m.id, "doc-1");
                EXPECT_EQ(m.immediateSupport, 450.0);
                EXPECT_EQ(m.majorSupport, 430.0);
                EXPECT_EQ(m.nextSupport, 0.0);
                EXPECT_EQ(m.supportType, "");
                EXPECT_FALSE(m.isPublished);
                EXPECT_FALSE(m.remarks.has_value());
                EXPECT_EQ(m.dateDisplay(), "Mar 7, 2025");
                EXPECT_EQ(m.date.time(), QTime(10, 0)) << "times read in Nepal time";
            }},
        {"a stored id loses to the document's", {{"id", "other"}}, true,
            [](const StocksNearSupportModel &m) { EXPECT_EQ(m.id, "doc-1"); }},
        {"an unreadable optional time is none", {{"publishedAt", "not a date"}, {"updatedAt", 12}}, true,
            [](const StocksNearSupportModel &m) {
                EXPECT_FALSE(m.publishedAt.has_value());
                EXPECT_FALSE(m.updatedAt.has_value());
            }},
        {"an ISO text time reads like a timestamp", {{"publishedAt", "2025-03-07T10:00:00"}}, true,
            [](const StocksNearSupportModel &m) { EXPECT_EQ(m.publishedAt->toUTC().time(), QTime(4, 15)); }},
        {"a malformed research date fails", {{"date", "yesterday"}}, false},
        {"a malformed creation time fails", {{"createdAt", "soon"}}, false},
        {"text in a level fails", {{"majorSupport", "430"}}, false},
        {"a missing required level fails", {{"immediateResistance", Absent}}, false},
        {"a flag that is not a boolean fails", {{"isPublished", "yes"}}, false},
        {"a missing author fails", {{"createdBy", Absent}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const DocumentSnapshot doc = document("doc-1", with(supportDocument(), c.changes));
        if (c.reads)
            c.check(StocksNearSupportModel::fromFirestore(doc));
        else
            EXPECT_THROW(StocksNearSupportModel::fromFirestore(doc), ResearchDecodeError);
    }
}

TEST(ResearchRecords, Writing_LeavesTheIdOut_StoresTimesAsTimestamps_AndReadsBackTheSameRecord)
{
    StocksNearSupportModel m = StocksNearSupportModel::fromFirestore(document("doc-1", supportDocument()));
    // An optional field is set so that the comparison after the round trip covers a value and not
    // just defaults.
    m.remarks = QStringLiteral("Holding the 450 zone");
    const QVariantMap fields = m.toFirestore();
    EXPECT_FALSE(fields.contains("id"));
    EXPECT_EQ(fields.value("date").value<Timestamp>(), Morning);
    // An unset time is written as a null under its key and not left out, and the reader takes that
    // null as none.
    EXPECT_TRUE(fields.contains("publishedAt"));
    EXPECT_TRUE(fields.value("publishedAt").isNull());
    EXPECT_EQ(StocksNearSupportModel::fromFirestore(document("doc-1", fields)), m);
    // The text form shows the time with Nepal's offset: 04:15 UTC appears as 10:00 with +05:45.
    EXPECT_TRUE(m.toString().startsWith("StocksNearSupportModel(id: doc-1, date: 2025-03-07T10:00:00.000+05:45"));

    m.updatedAt = m.createdAt;
    EXPECT_EQ(m.toFirestore().value("updatedAt").value<Timestamp>(), Morning);
}

TEST(ResearchRecords, EnumerationTexts_AreReadInAnyCaseFromDocuments_ButOnlyExactlyFromMaps)
{
    // Leaves tradeType out; the loop below adds it with the text of each case, or keeps it absent.
    const QVariantMap setup {{"id", "s1"}, {"date", "2025-03-07T10:00:00"}, {"createdAt", "2025-03-07T10:00:00"},
        {"stockSymbol", "DEUBL"}, {"stockName", "Deurali"}, {"minorSupport", 1}, {"minorResistance", 2},
        {"majorSupport", 3}, {"majorResistance", 4}, {"riskRewardRatio", "1:2.5"}, {"keyObservations", ""},
        {"createdBy", ""}};
    struct Case {
        QVariant stored;
        TradeType fromDocument;
        bool mapReads;
    };
    // From a document, case is ignored and an unknown or empty text falls back to swing. From a
    // map, just the exact name is taken. A missing key is fine for both and means swing.
    const Case cases[] = {
        {"positional", TradeType::positional, true},
        {"POSITIONAL", TradeType::positional, false},
        {"Positional", TradeType::positional, false},
        {"", TradeType::swing, false},
        {"intraday", TradeType::swing, false},
        {Absent, TradeType::swing, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        const QVariantMap map = with(setup, {{"tradeType", c.stored}});
        const WeeklyTradeSetupModel read = WeeklyTradeSetupModel::fromFirestore(document("s1", map));
        EXPECT_EQ(read.tradeType, c.fromDocument);
        // Writing uses the standard name, so "POSITIONAL" goes back as "positional". The names are
        // looked up by the enumerator's number, so their list has to follow the order of the
        // enumeration.
        EXPECT_EQ(read.toFirestore().value("tradeType"), tradeTypeNames()[int(c.fromDocument)]);
        if (c.mapReads)
            EXPECT_NO_THROW(WeeklyTradeSetupModel::fromJson(map));
        else
            EXPECT_THROW(WeeklyTradeSetupModel::fromJson(map), ResearchDecodeError);
    }
    // The fallback covers unknown text, not another type: a number fails even in the lenient
    // reading.
    EXPECT_THROW(
        WeeklyTradeSetupModel::fromFirestore(document("s1", with(setup, {{"tradeType", 3}}))), ResearchDecodeError)
        << "a number is no trade type";

    // Ignoring case is the whole leniency. "TARGETHIT" matches targetHit, but the underscore in
    // "target_hit" makes it an unknown text, which falls back to active.
    EXPECT_EQ(alertStatusFromString("TARGETHIT"), AlertStatus::targetHit);
    EXPECT_EQ(alertStatusFromString("target_hit"), AlertStatus::active);
    EXPECT_EQ(riskLevelFromString(""), RiskLevel::medium);
    EXPECT_EQ(impactTypeFromString("Negative"), ImpactType::negative);
    EXPECT_EQ(triggerTypeFromString("NEWSTRIGGER"), TriggerType::newsTrigger);
    EXPECT_EQ(triggerTypeFromString("momentum"), TriggerType::technical);
}

TEST(ResearchRecords, WeeklyDocuments_ReadTheirRowsAndWeekRange)
{
    // sectorPerformance is null and topLosers is absent; both must read as empty lists. The first
    // gainer has no ltp and the second has one, so the optional price is seen both ways.
    const QVariantMap summary {{"weekStartDate", "2025-01-30T00:00:00"}, {"weekEndDate", "2025-02-03T00:00:00"},
        {"nepseIndexChange", -32.5}, {"nepseIndexChangePercent", -1.234}, {"closingIndex", qint64(2650)},
        {"weeklyTurnover", 25000000}, {"majorNews", ""}, {"createdAt", "2025-02-03T16:00:00"}, {"createdBy", ""},
        {"topGainers",
            QVariantList {QVariantMap {{"symbol", "SAGBL"}, {"name", "S"}, {"change", 12}, {"changePercent", 4.56}},
                QVariantMap {{"symbol", "PHEBL"}, {"name", "P"}, {"change", 1}, {"changePercent", 1}, {"ltp", 300}}}},
        {"sectorPerformance", QVariant()}};
    const WeeklySummaryModel m = WeeklySummaryModel::fromFirestore(document("w1", summary));
    EXPECT_EQ(m.weekRangeDisplay(), "Feb 30 - 3, 2025") << "month and year come from the week's end";
    EXPECT_EQ(m.closingIndex, 2650.0);
    ASSERT_EQ(m.topGainers.size(), 2);
    EXPECT_FALSE(m.topGainers[0].ltp.has_value());
    EXPECT_EQ(m.topGainers[1].ltp, 300.0);
    EXPECT_TRUE(m.sectorPerformance.isEmpty());
    EXPECT_TRUE(m.topLosers.isEmpty());
    EXPECT_TRUE(m.toFirestore().value("updatedAt").isNull());

    // The copy gets one row without a symbol. The summary fails as a whole, so a reader isn't
    // shown a list with a row silently missing.
    QVariantMap badRow = summary;
    badRow.insert("topLosers", QVariantList {QVariantMap {{"name", "no symbol"}, {"change", 1}, {"changePercent", 1}}});
    EXPECT_THROW(WeeklySummaryModel::fromFirestore(document("w1", badRow)), ResearchDecodeError);

    // The two stocks carry a trigger in capitals and an empty one. The empty one reads as
    // technical and is written back under that name, so the stored text changes after a round
    // trip.
    const QVariantMap watchlist {{"weekStartDate", "2025-12-29T00:00:00"}, {"weekEndDate", "2026-01-02T00:00:00"},
        {"createdAt", "2026-01-02T00:00:00"}, {"createdBy", ""},
        {"stocks",
            QVariantList {QVariantMap {{"symbol", "DEUBL"}, {"name", "D"}, {"currentPrice", 450}, {"reason", "r"},
                              {"triggerType", "NEWSTRIGGER"}, {"supportLevel", 440}, {"resistanceLevel", 470}},
                QVariantMap {{"symbol", "SAGBL"}, {"name", "S"}, {"currentPrice", 1.5}, {"reason", "r"},
                    {"triggerType", ""}, {"supportLevel", 1}, {"resistanceLevel", 2}}}}};
    const WeeklyWatchlistModel w = WeeklyWatchlistModel::fromFirestore(document("ww", watchlist));
    EXPECT_EQ(w.stockCount(), 2);
    EXPECT_EQ(w.stocks[0].triggerType, TriggerType::newsTrigger);
    EXPECT_EQ(w.stocks[1].triggerType, TriggerType::technical);
    EXPECT_EQ(w.toFirestore().value("stocks").toList()[1].toMap().value("triggerType"), "technical");
    // The document had no summary, yet the key is written, as with an unset publishedAt.
    EXPECT_TRUE(w.toFirestore().contains("summary"));
}

TEST(ResearchRecords, SipReasons_TakeEachStoredElementsTextForm_AndCountsTruncate)
{
    // The reasons mix text, a number and a null. From a document each is turned into text, the
    // null into the word "null", so the list keeps its three elements.
    const QVariantMap sip {{"stockSymbol", "PHEBL"}, {"stockName", "P"}, {"suggestedSipAmount", 4999.6},
        {"targetPrice", 0}, {"targetDuration", "3 years"}, {"createdAt", "2025-03-07T10:00:00"}, {"createdBy", ""},
        {"reasons", QVariantList {"steady", qint64(5), QVariant()}}};
    const SipStockModel s = SipStockModel::fromFirestore(document("p1", sip));
    EXPECT_EQ(s.reasons, (QStringList {"steady", "5", "null"}));
    // 4999.6 is shown in whole rupees and rounds up to 5,000.
    EXPECT_EQ(s.suggestedSipAmountDisplay(), "Rs 5,000/month");
    EXPECT_EQ(s.targetPriceDisplay(), "Rs 0.00");
    // From a map a reason has to be text already: the number 5, accepted above, fails here.
    EXPECT_THROW(
        SipStockModel::fromJson(with(sip, {{"id", "p1"}, {"reasons", QVariantList {5}}})), ResearchDecodeError);

    const QVariantMap range {{"date", "2025-03-07T10:00:00"}, {"createdAt", "2025-03-07T10:00:00"},
        {"stockSymbol", "DEUBL"}, {"stockName", "D"}, {"consolidationRangeUpper", 440},
        {"consolidationRangeLower", 380}, {"nextSupport", 360}, {"nextResistance", 460}, {"consolidationDays", 12.9},
        {"createdBy", ""}};
    const StrongConsolidationModel c = StrongConsolidationModel::fromFirestore(document("c1", range));
    // 12.9 days becomes 12 and not 13, as a count is cut off where an amount would be rounded.
    EXPECT_EQ(c.consolidationDays, 12);
    // The width is taken against the lower bound: 440 - 380 is 60, and 60 / 380 is 15.79%. Against
    // the upper bound it would be 13.64%.
    EXPECT_EQ(c.rangeWidthDisplay(), "15.79%");
    EXPECT_EQ(c.consolidationRangeDisplay(), "Rs 380.00 - Rs 440.00");
}

TEST(ResearchFormat, Figures_RoundHalfAwayFromZero_WithTheirSignsAndUnits)
{
    struct Case {
        QString got, want;
    };
    // Digits group the Indian way, the last three and then pairs: 12,34,567. 0.125 is exact in
    // binary, so it is a true half and shows the rounding to 0.13. A lakh (L) is 100,000 and a
    // crore (Cr) 10,000,000, so 25,000,000 is 2.50 Cr, and 99,999 rounds to 1.00 L. A small loss
    // that rounds to zero, such as -0.004, shows no sign at all.
    const Case cases[] = {
        {research::rupees(1234.5), "Rs 1,234.50"},
        {research::rupees(1234567.5), "Rs 12,34,567.50"},
        {research::rupees(-0.1), "-Rs 0.10"},
        {research::rupees(0.125), "Rs 0.13"},
        {research::rupees(4999.6, 0), "Rs 5,000"},
        {research::rupees(25000, 0), "Rs 25,000"},
        {research::signedPercent(0), "+0.00%"}, // no change reads as a gain
        {research::signedPercent(-0.004), "0.00%"},
        {research::signedPercent(0.005), "+0.01%"},
        {research::signedPercent(-2.104), "-2.10%"},
        {research::turnover(99999), "Rs 1.00 L"},
        {research::turnover(100000), "Rs 1.00 L"},
        {research::turnover(25000000), "Rs 2.50 Cr"},
        {research::turnover(3450000000.0), "Rs 345.00 Cr"},
        {research::turnover(0), "Rs 0"},
        {research::dayText(QDateTime(QDate(2024, 12, 1), QTime(9, 0))), "Dec 1, 2024"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(ResearchFormat, LevelMeasure_AgainstAReferencePrice)
{
    struct Case {
        double level, reference;
        bool support;
        QString text;
        bool reached;
    };
    // The text is the level's distance from the price, so 525 against 500 is +5.00%. A support is
    // reached once the price is at it or below, a resistance once the price is at it or above;
    // equality counts for both. A level of 0 is not reached, and without a price there is no
    // percentage, just a dash.
    const Case cases[] = {
        {525, 500, false, "+5.00%", false},
        {480, 500, true, "-4.00%", false},
        {500, 500, true, "+0.00%", true},
        {500, 500, false, "+0.00%", true},
        {520, 500, true, "+4.00%", true}, // the price is below the support
        {0, 500, true, "-100.00%", false},
        {480, 0, true, "-", false},
    };
    for (const Case &c : cases) {
        const research::LevelMeasure m = research::measureLevel(c.level, c.reference, c.support);
        EXPECT_EQ(m.text, c.text) << c.level << " against " << c.reference;
        EXPECT_EQ(m.reached, c.reached) << c.level << " against " << c.reference;
    }
}

TEST(ResearchRecords, BreakoutAlertFigures_AreRelativeToTheBuyLevel_AndADashWithoutOne)
{
    BreakoutAlertModel a;
    // Profit goes by the first target: 110 over 100 is +10.0%. The stop of 95 risks 5.0%, and 10
    // against 5 gives 1:2.0. Later targets have their own percentage but don't change the ratio.
    a.buyLevel = 100;
    a.stopLoss = 95;
    a.targets = {110, 120};
    QVariantMap f = a.figures();
    EXPECT_EQ(f.value("profit"), "+10.0%");
    EXPECT_EQ(f.value("loss"), "-5.0%");
    EXPECT_EQ(f.value("ratio"), "1:2.0");
    EXPECT_EQ(f.value("targets").toList()[1].toMap().value("percent"), "+20.0%");
    EXPECT_EQ(a.firstTargetDisplay(), "Rs 110.00");

    // No target and a stop equal to the buy level leave both profit and risk at 0. The ratio would
    // then be 0 / 0, and 1:0.0 is expected in its place. The loss keeps its minus sign even at
    // zero.
    a.targets.clear();
    a.stopLoss = 100;
    f = a.figures();
    EXPECT_EQ(f.value("profit"), "+0.0%");
    EXPECT_EQ(f.value("loss"), "-0.0%");
    EXPECT_EQ(f.value("ratio"), "1:0.0");
    EXPECT_EQ(a.firstTargetDisplay(), "N/A");
    EXPECT_EQ(a.publishedDateDisplay(), "Not published");

    // A buy level of 0 would divide by zero: its figures read "-".
    a.buyLevel = 0;
    // A target is put back so that its own percentage is checked too; with the list empty there
    // would be no entry to read.
    a.targets = {110};
    f = a.figures();
    EXPECT_EQ(f.value("profit"), "-");
    EXPECT_EQ(f.value("ratio"), "-");
    EXPECT_EQ(f.value("targets").toList()[0].toMap().value("percent"), "-");
}

namespace {

// Noon in Nepal is 06:15 UTC. A reader that dropped the offset would come back with another
// moment, and the comparison would fail.
const QDateTime Noon(QDate(2025, 3, 7), QTime(12, 0), QTimeZone(MarketTime::NepalOffsetSeconds));

// The publishing keys every kind shares, set away from their defaults.
template <typename Record> Record published(Record record)
{
    // Must match the id under which expectReadsBack makes its document. The support record shows
    // that toFirestore leaves the id out, so it returns through the document's path and would
    // differ if these two did.
    record.id = QStringLiteral("r1");
    record.isPublished = true;
    record.createdAt = Noon;
    // A day after createdAt, so that the two can't be swapped on the way without being noticed.
    record.updatedAt = Noon.addDays(1);
    record.createdBy = QStringLiteral("admin");
    return record;
}

// Sends one record through both forms and expects an equal one back. The kind is put in the trace
// because the same lines run for each record type, and a failure would not say which one it was.
template <typename Record> void expectReadsBack(const char *kind, const Record &record)
{
    SCOPED_TRACE(kind);
    const QVariantMap json = record.toJson();
    // These two look at the map itself, so they would still catch a missing or renamed key if
    // reading and writing agreed with each other on the mistake.
    EXPECT_EQ(json.value("createdBy"), "admin");
    EXPECT_TRUE(json.value("isPublished").toBool());
    // The map goes through the strict reader, so this also proves that toJson writes enumeration
    // names in the exact form which that reader demands.
    EXPECT_EQ(Record::fromJson(json), record);
    EXPECT_EQ(Record::fromFirestore(document("r1", record.toFirestore())), record);
}

} // namespace

TEST(ResearchRecords, EveryKind_ReadsBackItsOwnMapAndDocument_WithItsPublishingKeys)
{
    // Each block fills the kind's own dates and a few optional or list fields, then sends the
    // record both ways. A field that is left at its default proves little, since a reader that
    // lost it would give the same value, so a new field is best set here.
    StocksNearSupportModel support = published(StocksNearSupportModel {});
    support.date = Noon;
    support.remarks = QStringLiteral("watch 450");
    support.publishedAt = Noon;
    expectReadsBack("support setup", support);

    BreakableResistanceModel next = published(BreakableResistanceModel {});
    next.date = Noon;
    // Two levels and not one, so that their number and order are part of the comparison.
    next.targetLevels = {510, 530};
    expectReadsBack("next breakout", next);

    StrongConsolidationModel range = published(StrongConsolidationModel {});
    range.date = Noon;
    range.consolidationDays = 9;
    range.publishedAt = Noon;
    expectReadsBack("consolidation", range);

    BreakoutStockModel breakout = published(BreakoutStockModel {});
    breakout.date = Noon;
    breakout.emaConfirmation = true;
    breakout.remarks = QStringLiteral("volume");
    expectReadsBack("tradable breakout", breakout);

    WeeklyTradeSetupModel setup = published(WeeklyTradeSetupModel {});
    setup.date = Noon;
    // Positional and not swing: swing is what a missing trade type reads as, so its loss would go
    // unseen.
    setup.tradeType = TradeType::positional;
    setup.publishedAt = Noon;
    expectReadsBack("weekly setup", setup);

    SipStockModel sip = published(SipStockModel {});
    // Plain text, as the strict map reader refuses a reason that is not text.
    sip.reasons = {QStringLiteral("steady")};
    sip.remarks = QStringLiteral("monthly");
    expectReadsBack("SIP pick", sip);

    InvestmentStockModel investment = published(InvestmentStockModel {});
    investment.publishedAt = Noon;
    expectReadsBack("investment pick", investment);

    NepseNewsModel news = published(NepseNewsModel {});
    news.publishedDate = Noon;
    // Goes out as text and has to come back as the same enumerator through the strict reading as
    // well as the lenient one.
    news.impactType = ImpactType::negative;
    expectReadsBack("market news", news);

    BreakoutAlertModel alert = published(BreakoutAlertModel {});
    alert.publishedAt = Noon;
    // A week after publishedAt, so the two times differ and can't stand in for each other
    // unnoticed.
    alert.expiresAt = Noon.addDays(7);
    alert.targets = {110};
    expectReadsBack("breakout alert", alert);

    WeeklySummaryModel summary = published(WeeklySummaryModel {});
    summary.weekStartDate = Noon;
    // The week's two ends are four days apart, so a reader that took both from one key would fail
    // the comparison.
    summary.weekEndDate = Noon.addDays(4);
    summary.fullAnalysis = QStringLiteral("calm");
    expectReadsBack("weekly summary", summary);

    WeeklyWatchlistModel watchlist = published(WeeklyWatchlistModel {});
    watchlist.weekStartDate = Noon;
    watchlist.weekEndDate = Noon.addDays(4);
    // Optional here, as the watchlist document read earlier has none; setting it shows that its
    // text survives and not just its key.
    watchlist.summary = QStringLiteral("five names");
    expectReadsBack("weekly watchlist", watchlist);
}
