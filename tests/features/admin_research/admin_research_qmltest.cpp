// The research editors' QML tests read a document database held in memory
// (a published and a draft item of each kind the tests open):
//   import Tessaron.AdminResearchTesting
//   ResearchFixture.stored(id, field), ResearchFixture.count(), ResearchFixture.failNextRead()
//   ResearchFixture.storedIn(kind, id, field), ResearchFixture.idsIn(kind, key, value)
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "qmltestoverrides.h"
#include "research_kinds_seed.h"

#include <QtQml/qqml.h>

#include <functional>

namespace tessaron {

namespace {

// No slash at the end, so callers add one before an id; itemsOf() returns the same kind of path
// with the slash already on.
const QString Items = QStringLiteral("premium_content/weekly_trade_setup/items");

// One instance serves the whole test process and holds the database, so documents written by one
// test are still there for the next. The methods without a kind read weekly_trade_setup;
// storedIn() and idsIn() take the kind as their first argument.
class ResearchFixture : public QObject {
    Q_OBJECT
public:
    // The constructor is private, so this is the way to the object. The first call builds and
    // seeds it, and it then lives until the process ends, which outlasts the QML engines that hold
    // a pointer to it.
    static ResearchFixture &instance()
    {
        static ResearchFixture fixture;
        return fixture;
    }

    // A stored field as text ("" when the document or field is missing).
    Q_INVOKABLE QString stored(const QString &id, const QString &field) const
    {
        return db->document(Items + QLatin1Char('/') + id).value_or(QVariantMap()).value(field).toString();
    }
    // Whether the stored field holds a value.
    Q_INVOKABLE bool isSet(const QString &id, const QString &field) const
    {
        // Unlike stored(), this tells an empty text from no value: the draft's riskRewardRatio of
        // "" counts as set, while its publishedAt, which was not seeded, does not.
        const QVariant value = db->document(Items + QLatin1Char('/') + id).value_or(QVariantMap()).value(field);
        return value.isValid() && !value.isNull();
    }
    // The ids of the stored setups whose symbol is given.
    Q_INVOKABLE QStringList idsOf(const QString &symbol) const
    {
        QStringList out;
        for (const QString &path : db->paths()) {
            // The database holds the documents of every kind, so the path is checked before the
            // symbol. NABIL, for example, is also seeded under investment_stocks and must not be
            // counted here.
            if (path.startsWith(Items + QLatin1Char('/'))
                && db->document(path).value_or(QVariantMap()).value("stockSymbol").toString() == symbol)
                out << path.section(QLatin1Char('/'), -1);
        }
        return out;
    }
    // The same over any kind's items ("weekly_summary", ...).
    Q_INVOKABLE QVariant storedIn(const QString &kind, const QString &id, const QString &field) const
    {
        // Hands back the raw value rather than text, so QML can look at numbers and lists as they
        // were stored.
        return db->document(itemsOf(kind) + id).value_or(QVariantMap()).value(field);
    }
    Q_INVOKABLE QStringList idsIn(const QString &kind, const QString &key, const QString &value) const
    {
        QStringList out;
        for (const QString &path : db->paths()) {
            // The field is compared as it is stored, without the toString() that idsOf() applies
            // first.
            if (path.startsWith(itemsOf(kind)) && db->document(path).value_or(QVariantMap()).value(key) == value)
                out << path.section(QLatin1Char('/'), -1);
        }
        return out;
    }
    // A running total for the shared database, so a test should compare the figure before and
    // after a step rather than expect a fixed number.
    Q_INVOKABLE int writes() const { return int(db->writes().size()); }
    Q_INVOKABLE void failNextRead() { db->failNext(FakeFirestore::Operation::Query, "unavailable", "Store is down"); }
    Q_INVOKABLE void failNextWrite()
    {
        // Arms the Update operation, whereas failNextRead() arms Query; the code and message are
        // what the editor gets to see.
        db->failNext(FakeFirestore::Operation::Update, "permission-denied", "Missing or insufficient permissions.");
    }

    // Must stay above db: members are initialised in the order they are declared, and the database
    // is constructed with this clock.
    test::FakeClock clock {QDateTime::currentDateTimeUtc()};
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);

private:
    // The closing slash lets an id be appended directly, and keeps the prefix test in idsIn() from
    // matching a kind whose name merely begins the same way.
    static QString itemsOf(const QString &kind) { return QStringLiteral("premium_content/") + kind + "/items/"; }
    void seedKinds(const std::function<QVariant(int)> &at)
    {
        const QVariantMap published {{"isPublished", true}, {"createdAt", at(2)}, {"createdBy", "staff"}};
        const QVariantMap draft {{"isPublished", false}, {"createdAt", at(3)}, {"createdBy", ""}};
        // Merges the shared publication fields into a kind's own fields. QMap::insert(map)
        // overwrites equal keys, so base wins if both name one.
        const auto put = [&](const QString &kind, const QString &id, const QVariantMap &base, QVariantMap fields) {
            fields.insert(base);
            db->putDocument(itemsOf(kind) + id, fields);
        };
        put("investment_stocks", "published", published,
            {{"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank Limited"}, {"eps", 32.456}, {"pe", 15},
                {"divYield", 2.456}, {"reason", "Steady dividends and a strong deposit base"}, {"publishedAt", at(1)}});
        // Negative, zero and empty values sit in the draft, beside a published item with three
        // decimals. Here, as in the sip_stocks draft, publishedAt is left out rather than stored
        // as null.
        put("investment_stocks", "draft", draft,
            {{"stockSymbol", "HIDCL"}, {"stockName", "Hydroelectricity Investment"}, {"eps", -1.5}, {"pe", 0},
                {"divYield", 0}, {"reason", ""}});
        put("sip_stocks", "published", published,
            {{"stockSymbol", "NICA"}, {"stockName", "NIC Asia Bank"}, {"suggestedSipAmount", 2500.6},
                {"targetPrice", 750}, {"targetDuration", "3 years"},
                {"reasons", QVariantList {"Growing deposits", "Low NPL", "Bonus history", "Fair price", "Leader"}},
                {"publishedAt", at(1)}});
        put("sip_stocks", "draft", draft,
            {{"stockSymbol", "UPPER"}, {"stockName", "Upper Tamakoshi"}, {"suggestedSipAmount", 1000},
                {"targetPrice", 300}, {"targetDuration", ""}, {"reasons", QVariantList {"Hydro", "Cheap", "Big"}}});
        // Empty lists and a null fullAnalysis are stored here, while the draft below leaves those
        // keys out, so both forms of "nothing" are present. The percentage is 0 although the index
        // change is 25.5.
        put("weekly_summary", "published", published,
            {{"weekStartDate", at(6)}, {"weekEndDate", at(2)}, {"nepseIndexChange", 25.5},
                {"nepseIndexChangePercent", 0}, {"closingIndex", 2134.5}, {"weeklyTurnover", 12500000000.0},
                {"sectorPerformance", QVariantList()}, {"topGainers", QVariantList()}, {"topLosers", QVariantList()},
                {"majorNews", "Policy rate cut lifts banks"}, {"fullAnalysis", QVariant()}});
        put("weekly_summary", "draft", draft,
            {{"weekStartDate", at(13)}, {"weekEndDate", at(9)}, {"nepseIndexChange", -30},
                {"nepseIndexChangePercent", -1.234}, {"closingIndex", 2100}, {"weeklyTurnover", 9000000000.0},
                {"majorNews", "Profit booking"}});
        put("nepse_news", "published", published,
            {{"title", "Policy rate cut"}, {"content", "The central bank cut its policy rate."},
                {"marketImpact", "Banks and finance may gain on cheaper funds"}, {"impactType", "positive"},
                {"affectedSectors", QVariantList {"Banking"}}, {"affectedStocks", QVariantList {"NABIL"}},
                {"sourceUrl", "https://example.com/rates"}, {"publishedDate", at(1)}});
        // publishedDate belongs to the news item itself, so this draft has one even though
        // isPublished is false.
        put("nepse_news", "draft", draft,
            {{"title", "Hydro tariff review"}, {"content", "Tariffs under review."},
                {"marketImpact", "Hydro stocks may swing"}, {"impactType", "negative"}, {"publishedDate", at(2)}});
        // Builds one watchlist entry with the resistance 20 above the price: row("NABIL", 540)
        // gives a resistanceLevel of 560 and a supportLevel of 0.
        const auto row = [](const char *symbol, double price) {
            return QVariantMap {{"symbol", symbol}, {"name", QString(symbol) + " Limited"}, {"currentPrice", price},
                {"reason", "Volume breakout"}, {"triggerType", "breakout"}, {"supportLevel", 0},
                {"resistanceLevel", price + 20}};
        };
        put("weekly_watchlist", "published", published,
            {{"weekStartDate", at(6)}, {"weekEndDate", at(2)},
                {"stocks", QVariantList {row("NABIL", 540), row("NICA", 700), row("UPPER", 180)}},
                {"summary", "Banks lead"}});
        put("weekly_watchlist", "draft", draft,
            {{"weekStartDate", at(13)}, {"weekEndDate", at(9)}, {"stocks", QVariantList {row("HIDCL", 250)}}});
    }

    ResearchFixture()
    {
        // Gives the moment that many days ago, so at(1) is yesterday. The time is read anew on
        // each call, so two at(1) values can differ slightly and should not be compared for
        // equality.
        const auto at = [](int days) {
            return QVariant::fromValue(Timestamp::fromDateTime(QDateTime::currentDateTimeUtc().addDays(-days)));
        };
        db->putDocument(Items + "/published",
            {{"date", at(1)}, {"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank Limited"}, {"minorSupport", 120},
                {"minorResistance", 540.5}, {"majorSupport", 0}, {"majorResistance", 600}, {"riskRewardRatio", "1:2"},
                {"tradeType", "positional"}, {"keyObservations", "Higher lows on rising volume"}, {"isPublished", true},
                {"publishedAt", at(1)}, {"createdAt", at(2)}, {"createdBy", "staff"}});
        db->putDocument(Items + "/draft",
            {{"date", at(3)}, {"stockSymbol", "HIDCL"}, {"stockName", "Hydroelectricity Investment"},
                {"minorSupport", 250}, {"minorResistance", 270}, {"majorSupport", 240}, {"majorResistance", 300},
                {"riskRewardRatio", ""}, {"tradeType", "swing"}, {"keyObservations", ""}, {"isPublished", false},
                {"createdAt", at(3)}, {"createdBy", ""}});
        seedKinds(at);
        test::seedResearchKinds(*db);
    }
};

// A namespace-scope object, so its constructor hands over the folder name and the callback during
// static initialisation, before main() runs.
const test::QmlTestOverride research("features/admin_research", [](ProviderContainer &container) {
    ResearchFixture &fixture = ResearchFixture::instance();
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    // The static local makes the registration happen once, however many times the callback runs
    // for new containers.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminResearchTesting", 1, 0, "ResearchFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_research_qmltest.moc"
