// The research editors' QML tests read a document database held in memory
// (a published and a draft weekly trade setup):
//   import Tessaron.AdminResearchTesting
//   ResearchFixture.stored(id, field), ResearchFixture.count(), ResearchFixture.failNextRead()
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "qmltestoverrides.h"
#include "research_kinds_seed.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

const QString Items = QStringLiteral("premium_content/weekly_trade_setup/items");

class ResearchFixture : public QObject {
    Q_OBJECT
public:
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
        const QVariant value = db->document(Items + QLatin1Char('/') + id).value_or(QVariantMap()).value(field);
        return value.isValid() && !value.isNull();
    }
    // The ids of the stored setups whose symbol is given.
    Q_INVOKABLE QStringList idsOf(const QString &symbol) const
    {
        QStringList out;
        for (const QString &path : db->paths()) {
            if (path.startsWith(Items + QLatin1Char('/'))
                && db->document(path).value_or(QVariantMap()).value("stockSymbol").toString() == symbol)
                out << path.section(QLatin1Char('/'), -1);
        }
        return out;
    }
    Q_INVOKABLE int writes() const { return int(db->writes().size()); }
    Q_INVOKABLE void failNextRead() { db->failNext(FakeFirestore::Operation::Query, "unavailable", "Store is down"); }
    Q_INVOKABLE void failNextWrite()
    {
        db->failNext(FakeFirestore::Operation::Update, "permission-denied", "Missing or insufficient permissions.");
    }

    test::FakeClock clock {QDateTime::currentDateTimeUtc()};
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);

private:
    ResearchFixture()
    {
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
        test::seedResearchKinds(*db);
    }
};

const test::QmlTestOverride research("features/admin_research", [](ProviderContainer &container) {
    ResearchFixture &fixture = ResearchFixture::instance();
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminResearchTesting", 1, 0, "ResearchFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_research_qmltest.moc"
