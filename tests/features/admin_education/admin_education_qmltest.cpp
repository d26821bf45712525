// The education page's QML tests read a document database held in memory
// (three articles in "education", one a draft):
//   import Tessaron.AdminEducationTesting
//   EducationFixture.stored(path, field), EducationFixture.countWhere(field, text)
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// Owns the database that the page writes and the QML tests read back, so both sides see the same
// articles without a server.
class EducationFixture : public QObject {
    Q_OBJECT
public:
    static EducationFixture &instance()
    {
        // Built at the first call and kept until the process ends. What one QML test changes is
        // therefore still there for the next one that runs in the same process.
        static EducationFixture fixture;
        return fixture;
    }

    // A stored field as text ("" when the document or field is missing).
    Q_INVOKABLE QString stored(const QString &id, const QString &field) const
    {
        return db->document(QStringLiteral("education/") + id).value_or(QVariantMap()).value(field).toString();
    }
    // How many articles have the field's text.
    Q_INVOKABLE int countWhere(const QString &field, const QString &text) const
    {
        int n = 0;
        // paths() covers the whole database, so the prefix picks out the articles. A missing field
        // reads as "", so a count for an empty text includes articles that lack the field.
        for (const QString &path : db->paths()) {
            if (path.startsWith(QLatin1String("education/"))
                && db->document(path).value_or(QVariantMap()).value(field).toString() == text)
                ++n;
        }
        return n;
    }
    Q_INVOKABLE void failNextUpdate(const QString &message)
    {
        db->failNext(FakeFirestore::Operation::Update, QStringLiteral("permission-denied"), message);
    }

    // Must stay declared before db, whose initializer uses it: members are built in the order of
    // their declaration.
    test::FakeClock clock {QDateTime::currentDateTimeUtc()};
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);

private:
    EducationFixture()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The order also sets the age in days: "candles" (0) is created now, "volume" (1) a day
        // ago and "support" (2) two days ago. Sorting by order or by newest gives the same list.
        auto article = [&](const char *id, const char *title, int order, bool published) {
            db->putDocument(QStringLiteral("education/") + QLatin1String(id),
                {{"title", title}, {"content", "What the chart says."}, {"category", "Technical Analysis"},
                    {"imageUrl", ""}, {"order", order}, {"isPublished", published},
                    {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(now.addDays(-order)))}});
        };
        article("candles", "Reading candlesticks", 0, true);
        article("volume", "Volume tells the story", 1, false);
        article("support", "Support and resistance", 2, true);
    }
};

const test::QmlTestOverride education("features/admin_education", [](ProviderContainer &container) {
    EducationFixture &fixture = EducationFixture::instance();
    // The page gets the very database the fixture reads, which is what lets stored() and
    // countWhere() see its writes.
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    // The static makes the registration happen once, even when this function runs for several
    // containers. The engine gets a pointer to the fixture and does not own it.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminEducationTesting", 1, 0, "EducationFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_education_qmltest.moc"
