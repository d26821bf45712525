// Items of the level and alert kinds for the research editors' QML tests,
// stored beside the weekly trade setups:
//   import Tessaron.AdminResearchTesting
//   ResearchKinds.stored(kind, id, field), ResearchKinds.idsOf(kind, symbol)
#include "research_kinds_seed.h"

#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

namespace tessaron::test {

namespace {

// The closing slash lets an id be appended directly, and keeps a prefix match from catching a kind
// whose name merely begins the same way.
QString itemsOf(const QString &kind)
{
    return QStringLiteral("premium_content/") + kind + QStringLiteral("/items/");
}

// Lets QML read the database as plain text, flags and ids. Nothing is cached: each call looks the
// document up again, so a value saved a moment ago is seen.
class ResearchKinds : public QObject {
    Q_OBJECT
public:
    explicit ResearchKinds(FakeFirestore &db) : m_db(db) { }

    // A stored field as text ("" when the document or field is missing).
    Q_INVOKABLE QString stored(const QString &kind, const QString &id, const QString &field) const
    {
        const QVariant value = m_db.document(itemsOf(kind) + id).value_or(QVariantMap()).value(field);
        // A QVariantList has no text form of its own and would read as "", so its parts are joined
        // here: a stored {450, 480} reads "450, 480".
        if (value.typeId() == QMetaType::QVariantList) {
            QStringList parts;
            for (const QVariant &part : value.toList())
                parts << part.toString();
            return parts.join(QStringLiteral(", "));
        }
        return value.toString();
    }
    // Separates what stored() shows alike: a missing or null field gives false, while an empty
    // list, which also reads as "", counts as set.
    Q_INVOKABLE bool isSet(const QString &kind, const QString &id, const QString &field) const
    {
        const QVariant value = m_db.document(itemsOf(kind) + id).value_or(QVariantMap()).value(field);
        return value.isValid() && !value.isNull();
    }
    // The ids of the stored items of that kind whose symbol is given.
    Q_INVOKABLE QStringList idsOf(const QString &kind, const QString &symbol) const
    {
        QStringList out;
        // Goes through the paths of the whole database and keeps those under the kind's prefix.
        // Level kinds keep the symbol in "stockSymbol" and alerts in "symbol", so both are
        // compared. A missing field reads as "", so the symbol passed in must not be empty.
        for (const QString &path : m_db.paths()) {
            const QVariantMap item = m_db.document(path).value_or(QVariantMap());
            if (path.startsWith(itemsOf(kind))
                && (item.value("stockSymbol").toString() == symbol || item.value("symbol").toString() == symbol))
                out << path.section(QLatin1Char('/'), -1);
        }
        return out;
    }

private:
    // Not owned: the database must live as long as this object is used from QML.
    FakeFirestore &m_db;
};

} // namespace

void seedResearchKinds(FakeFirestore &db)
{
    // Counts back from the real current time in UTC, so at(1) is this time yesterday and the
    // seeded dates move with the day the tests run.
    const auto at = [](int days) {
        return QVariant::fromValue(Timestamp::fromDateTime(QDateTime::currentDateTimeUtc().addDays(-days)));
    };
    // Adds the fields shared by all kinds to its own copy of the map. A draft gets a null
    // publishedAt, so isSet() is false for it, while a published item was created four days ago
    // and published yesterday.
    const auto put = [&](const char *kind, const char *id, QVariantMap fields, bool published) {
        fields.insert("isPublished", published);
        fields.insert("createdAt", at(4));
        fields.insert("createdBy", "staff");
        fields.insert("publishedAt", published ? at(1) : QVariant());
        db.putDocument(itemsOf(QLatin1String(kind)) + QLatin1String(id), fields);
    };
    put("stocks_near_support", "published",
        {{"date", at(1)}, {"stockSymbol", "NABIL"}, {"stockName", "Nabil Bank Limited"}, {"immediateSupport", 500},
            {"immediateResistance", 540.5}, {"majorSupport", 480}, {"majorResistance", 600}, {"nextSupport", 0},
            {"nextResistance", 650}, {"supportType", "Swing Low Support"}, {"trendDirection", "Uptrend"},
            {"entryPrice", 520}},
        true);
    // Leaves out entryPrice, which the published item has, while nextSupport is a stored 0. Tests
    // can so tell a missing number from a zero one.
    put("stocks_near_support", "draft",
        {{"date", at(2)}, {"stockSymbol", "HIDCL"}, {"stockName", "Hydroelectricity Investment"},
            {"immediateSupport", 250}, {"immediateResistance", 270}, {"majorSupport", 240}, {"majorResistance", 300},
            {"nextSupport", 0}, {"nextResistance", 0}, {"supportType", ""}, {"trendDirection", "Sideways"}},
        false);
    put("breakable_resistance", "published",
        {{"date", at(1)}, {"stockSymbol", "NICA"}, {"stockName", "NIC Asia Bank"}, {"breakableResistanceLevel", 410},
            {"closingResistance", 410}, {"nextResistance", 450.25}, {"closingSupport", 380}, {"nextSupport", 360},
            {"entryPrice", 395}, {"targetLevels", QVariantList {450, 480}}},
        true);
    // The levels are stored zeros, and entryPrice and targetLevels are absent altogether.
    put("breakable_resistance", "draft",
        {{"date", at(2)}, {"stockSymbol", "UPPER"}, {"stockName", "Upper Tamakoshi"}, {"breakableResistanceLevel", 0},
            {"closingResistance", 0}, {"nextResistance", 0}, {"closingSupport", 0}, {"nextSupport", 0}},
        false);
    put("strong_consolidation", "published",
        {{"date", at(1)}, {"stockSymbol", "SHIVM"}, {"stockName", "Shivam Cements"}, {"consolidationRangeLower", 520},
            {"consolidationRangeUpper", 560.5}, {"nextSupport", 500}, {"nextResistance", 600},
            {"consolidationDays", 18}, {"upperRangeTouches", 4}, {"lowerRangeTouches", 3}},
        true);
    // consolidationDays is a stored 0 but lowerRangeTouches is missing, so the two cases stand
    // side by side in one item.
    put("strong_consolidation", "draft",
        {{"date", at(2)}, {"stockSymbol", "API"}, {"stockName", "API Power"}, {"consolidationRangeLower", 200},
            {"consolidationRangeUpper", 220}, {"nextSupport", 0}, {"nextResistance", 0}, {"consolidationDays", 0},
            {"upperRangeTouches", 2}},
        false);
    put("breakout_stock", "published",
        {{"date", at(1)}, {"stockSymbol", "NTC"}, {"stockName", "Nepal Telecom"}, {"breakoutLevel", 900},
            {"nextResistance", 960}, {"closingSupport", 880}, {"breakoutType", "Fresh Breakout"},
            {"volumeConfirmation", true}, {"candleClosingConfirmation", true}, {"emaConfirmation", true},
            {"keySupportLevels", QVariantList {880, 860}}, {"nextSupport", 860}},
        true);
    // Has none of the three confirmation flags and no keySupportLevels, unlike the published item,
    // where the flags are true.
    put("breakout_stock", "draft",
        {{"date", at(2)}, {"stockSymbol", "CHCL"}, {"stockName", "Chilime Hydropower"}, {"breakoutLevel", 0},
            {"nextResistance", 0}, {"closingSupport", 0}, {"nextSupport", 0}, {"breakoutType", "Retest Done"}},
        false);
    // Alerts name their symbol field "symbol" and carry no "date". NABIL and HIDCL are also used
    // by stocks_near_support, so a search by symbol must keep to its kind.
    put("breakout_alerts", "published",
        {{"symbol", "NABIL"}, {"stockName", "Nabil Bank Limited"}, {"pattern", "Cup and Handle"}, {"buyLevel", 380.6},
            {"stopLoss", 350}, {"targets", QVariantList {400, 420.5}}, {"riskLevel", "low"},
            {"reasoning", "Volume surge"}, {"status", "active"}},
        true);
    // The empty targets list is stored, not left out: stored() gives "" for it and isSet() gives
    // true.
    put("breakout_alerts", "draft",
        {{"symbol", "HIDCL"}, {"stockName", "Hydroelectricity Investment"}, {"pattern", "Flag"}, {"buyLevel", 250},
            {"stopLoss", 230}, {"targets", QVariantList {}}, {"riskLevel", "high"}, {"reasoning", "Trend"},
            {"status", "stoppedOut"}},
        false);

    // Built once, on the first call, and bound to that call's database. A later call with another
    // database fills that one but leaves the singleton reading the first, so the first must
    // outlive the QML tests.
    static ResearchKinds kinds(db);
    // The static makes the registration run once per process however often the function is called.
    // It has to happen before an engine loads QML that imports the module.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminResearchTesting", 1, 0, "ResearchKinds", &kinds);
    Q_UNUSED(registered);
}

} // namespace tessaron::test

#include "research_kinds_qmltest.moc"
