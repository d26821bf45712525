/*
 * Checks how a signal document is read into a head object with optional sections, lists of rows
 * and a few answers derived from them. The tests pass the full fixture document or a short inline
 * one to StockSignals::fromJson and then question the result. Reading is lenient: a section that
 * is not an object is absent and a list that is not an array is empty, so one bad part does not
 * spoil the others. Expected values such as a score of 64 come from the fixture file and have to
 * change with it. The last test reads the same data by property name, as QML does.
 */
#include "market/models/stocksignals.h"
#include "signalsfixture.h"

#include <QJsonArray>
#include <QMetaProperty>

using namespace tessaron;
using tessaron::test::object;
using tessaron::test::signalsFixture;

namespace {

// The keys serve twice, as JSON keys and as names for hasSection. The dow and candlestick parts
// are missing here because they are lists, which are empty rather than absent.
const char *const SectionKeys[] = {"pva", "sr", "pivot", "fibonacci", "volume", "channel", "trend", "strongTrend",
    "consolidation", "technicalSummary", "rsi", "macd", "bollinger", "ema", "live", "seasonality", "candlePredict",
    "capitalization", "lastCandle", "series"};

// Whether the head holds the section of that key.
bool hasSection(const StockSignals &s, const QString &key)
{
    // A new section needs an entry here as well as in SectionKeys, since at() throws for a key the
    // map does not hold.
    const std::map<QString, bool> present {
        {"pva", s.pva().has_value()},
        {"sr", s.sr().has_value()},
        {"pivot", s.pivot().has_value()},
        {"fibonacci", s.fibonacci().has_value()},
        {"volume", s.volume().has_value()},
        {"channel", s.channel().has_value()},
        {"trend", s.trend().has_value()},
        {"strongTrend", s.strongTrend().has_value()},
        {"consolidation", s.consolidation().has_value()},
        {"technicalSummary", s.technicalSummary().has_value()},
        {"rsi", s.rsi().has_value()},
        {"macd", s.macd().has_value()},
        {"bollinger", s.bollinger().has_value()},
        {"ema", s.ema().has_value()},
        {"live", s.live().has_value()},
        {"seasonality", s.seasonality().has_value()},
        {"candlePredict", s.candlePredict().has_value()},
        {"capitalization", s.capitalization().has_value()},
        {"lastCandle", s.lastCandle().has_value()},
        {"series", s.series().has_value()},
    };
    return present.at(key);
}

} // namespace

TEST(StockSignals, FromJson_FullDocument_ReadsHeadAndEverySection)
{
    const QJsonObject json = signalsFixture();
    const StockSignals s = StockSignals::fromJson(json);

    EXPECT_EQ(s.symbol(), "NABIL");
    EXPECT_EQ(s.companyName(), "Nabil Bank Limited");
    EXPECT_DOUBLE_EQ(s.ltp(), 512.5);
    EXPECT_DOUBLE_EQ(s.changePct(), 1.49); // sent as text
    EXPECT_EQ(s.asOfDate(), "2025-03-05");
    EXPECT_EQ(s.raw(), json);
    EXPECT_EQ(s.raw().value("sector").toString(), "Commercial Banks");

    for (const char *key : SectionKeys)
        EXPECT_TRUE(hasSection(s, key)) << key;
    // The section's view hands back its whole JSON object, so keys without an accessor of their
    // own stay reachable.
    EXPECT_EQ(s.technicalSummary()->map(), json.value("technicalSummary").toObject());

    // Object items only; "range" is null.
    EXPECT_EQ(s.dow(DowKind::level).size(), 1);
    EXPECT_EQ(s.dow(DowKind::level).first().map().value("signal").toString(), "breakout");
    EXPECT_EQ(s.dow(DowKind::swing).size(), 1);
    EXPECT_TRUE(s.dow(DowKind::trendline).isEmpty());
    EXPECT_TRUE(s.dow(DowKind::range).isEmpty());
    // Counts kinds, not signals: all four are present even when their lists are empty. The signal
    // count below adds up the lists, 1 level and 1 swing.
    EXPECT_EQ(s.dow().size(), 4);
    EXPECT_EQ(s.dowSignalCount(), 2);

    EXPECT_EQ(s.candlestick().size(), 2); // the stray 42 is skipped
    EXPECT_TRUE(s.isLiveNow());
    EXPECT_TRUE(s.hasAnything());
}

TEST(StockSignals, FromJson_EmptyDocument_GivesDefaultsAndNothingToShow)
{
    const StockSignals s = StockSignals::fromJson(QJsonObject());
    EXPECT_EQ(s.symbol(), QString());
    EXPECT_EQ(s.ltp(), 0.0);
    EXPECT_EQ(s.changePct(), 0.0);
    for (const char *key : SectionKeys)
        EXPECT_FALSE(hasSection(s, key)) << key;
    // The four kinds are there without any input, so a caller can look up each one without
    // checking for it first.
    EXPECT_EQ(s.dow().keys(), QList<DowKind>({DowKind::level, DowKind::swing, DowKind::trendline, DowKind::range}));
    EXPECT_EQ(s.dowSignalCount(), 0);
    EXPECT_TRUE(s.candlestick().isEmpty());
    EXPECT_FALSE(s.isLiveNow());
    EXPECT_FALSE(s.hasAnything());
    // A default head holds the four kinds too.
    EXPECT_EQ(StockSignals().dow().size(), 4);
}

TEST(StockSignals, FromJson_WronglyTypedSections_AreAbsentOrEmpty)
{
    for (const char *badValue : {"[1,2]", "\"text\"", "12", "true", "null"}) {
        QJsonObject json = signalsFixture();
        // A Qt JSON document has an object or an array at its top, so the bare value is wrapped in
        // an array and taken out again.
        const QJsonValue bad = QJsonDocument::fromJson(QByteArray("[") + badValue + "]").array().at(0);
        for (const char *key : SectionKeys)
            json.insert(key, bad);
        json.insert("candlestick", bad);
        json.insert("dow", bad);
        // The price gets the bad value too, but it is not compared in this loop because 12 is a
        // valid price.
        json.insert("ltp", bad);
        const StockSignals s = StockSignals::fromJson(json);
        for (const char *key : SectionKeys)
            EXPECT_FALSE(hasSection(s, key)) << key << " = " << badValue;
        EXPECT_TRUE(s.candlestick().isEmpty()) << badValue;
        EXPECT_EQ(s.dow().size(), 4) << badValue;
        EXPECT_EQ(s.dowSignalCount(), 0) << badValue;
        // The symbol and company name are still in the document, so they alone do not count as
        // something to show.
        EXPECT_FALSE(s.hasAnything()) << badValue;
    }

    // Here the contents are plausible but the container is wrong. A single object is not taken as
    // a list of one, and a list is not unwrapped into a section. In swing the inner [] is dropped
    // and the object kept, which leaves 1.
    const StockSignals s = StockSignals::fromJson(object(R"({"ltp": "abc", "candlestick": {"date": "2025-03-05"},
        "rsi": [{"value": 50}], "dow": {"level": {"signal": "x"}, "swing": [[], {"signal": "y"}]}})"));
    EXPECT_EQ(s.ltp(), 0.0);
    EXPECT_TRUE(s.candlestick().isEmpty());
    EXPECT_FALSE(s.rsi().has_value());
    EXPECT_TRUE(s.dow(DowKind::level).isEmpty());
    EXPECT_EQ(s.dow(DowKind::swing).size(), 1);
}

TEST(StockSignals, HasAnything_CountsOnlyTheSectionsScreensShow)
{
    // These eight sections and the twelve in the loop below make up SectionKeys, so a new section
    // belongs in one of the two groups. A live session is not counted either, though isLiveNow
    // still reports it.
    const StockSignals notCounted = StockSignals::fromJson(object(R"({"channel": {}, "trend": {}, "strongTrend": {},
        "consolidation": {}, "live": {"isLive": true}, "capitalization": {}, "lastCandle": {}, "series": {}})"));
    EXPECT_FALSE(notCounted.hasAnything());
    EXPECT_TRUE(notCounted.isLiveNow());

    for (const char *key : {"pva", "sr", "pivot", "fibonacci", "volume", "technicalSummary", "rsi", "macd", "bollinger",
             "ema", "seasonality", "candlePredict"}) {
        // An empty object is enough, since the presence of the section counts and not its
        // contents.
        EXPECT_TRUE(StockSignals::fromJson(QJsonObject {{key, QJsonObject()}}).hasAnything()) << key;
    }
    // Lists count by their items: one empty object makes a row, while an empty list adds nothing.
    EXPECT_TRUE(StockSignals::fromJson(object(R"({"candlestick": [{}]})")).hasAnything());
    EXPECT_TRUE(StockSignals::fromJson(object(R"({"dow": {"range": [{}]}})")).hasAnything());
    EXPECT_FALSE(StockSignals::fromJson(object(R"({"candlestick": [], "dow": {"level": []}})")).hasAnything());
}

TEST(StockSignals, IsLiveNow_OnlyForTheBooleanTrue)
{
    // The text "true" and the number 1 are not converted, so a session counts as live only when
    // the document says so with a JSON boolean.
    const struct {
        const char *json;
        bool expected;
    } cases[] = {
        {R"({"live": {"isLive": true}})", true},
        {R"({"live": {"isLive": "true"}})", false},
        {R"({"live": {"isLive": 1}})", false},
        {R"({"live": {}})", false},
        {R"({"live": {"isLive": false}})", false},
        {R"({})", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StockSignals::fromJson(object(c.json)).isLiveNow(), c.expected) << c.json;
}

TEST(StockSignals, Views_KeepTheirOwnCopyOfTheDocument)
{
    QJsonObject json = signalsFixture();
    const StockSignals s = StockSignals::fromJson(json);
    // toObject gives a separate value, so the changed summary has to be inserted back before json
    // itself changes.
    QJsonObject summary = json.value("technicalSummary").toObject();
    summary.insert("score", 3);
    json.insert("technicalSummary", summary);
    json.insert("symbol", "HIDCL");
    // The head still gives the fixture's score and symbol, so later edits to the caller's object
    // do not reach it.
    EXPECT_EQ(s.technicalSummary()->score(), 64);
    EXPECT_EQ(s.raw().value("symbol").toString(), "NABIL");
}

TEST(StockSignals, Properties_ExposeSectionsAndViewsToQml)
{
    const StockSignals s = StockSignals::fromJson(signalsFixture());
    const QMetaObject &head = StockSignals::staticMetaObject;
    // The gadget pointer carries no type, so the caller must pass the meta object that belongs to
    // it. A misspelled or unregistered property gives index -1 and is reported by name.
    const auto read = [](const QMetaObject &meta, const void *gadget, const char *name) {
        const int index = meta.indexOfProperty(name);
        EXPECT_GE(index, 0) << name;
        return meta.property(index).readOnGadget(gadget);
    };

    EXPECT_EQ(read(head, &s, "symbol").toString(), "NABIL");
    EXPECT_TRUE(read(head, &s, "hasAnything").toBool());
    const QVariant summary = read(head, &s, "technicalSummary");
    // The lines below treat the variant's storage as a TechnicalSummary, so the test has to stop
    // if it holds another type.
    ASSERT_EQ(summary.metaType(), QMetaType::fromType<TechnicalSummary>());
    EXPECT_EQ(read(TechnicalSummary::staticMetaObject, summary.constData(), "score").toLongLong(), 64);
    EXPECT_EQ(read(TechnicalSummary::staticMetaObject, summary.constData(), "signalList").toList().size(), 4);
    EXPECT_EQ(
        read(TechnicalSummary::staticMetaObject, summary.constData(), "map").toJsonObject().value("bias"), "bullish");

    const QVariant rsi = read(head, &s, "rsi");
    EXPECT_DOUBLE_EQ(read(RsiRead::staticMetaObject, rsi.constData(), "value").toDouble(), 56.4);
    const StockSignals empty = StockSignals::fromJson({});
    // An absent section reads as an invalid variant, which QML sees as undefined.
    EXPECT_FALSE(read(head, &empty, "rsi").isValid());
    // QML passes the kind by name. An unknown name gives an empty list instead of an error.
    EXPECT_EQ(s.dowRows("level").size(), 1);
    EXPECT_TRUE(s.dowRows("sideways").isEmpty());
}
