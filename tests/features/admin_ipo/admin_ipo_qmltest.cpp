// The IPO pipeline editor's QML tests read a document database held in
// memory with two records, and can make its next read or delete fail:
//   import Tessaron.AdminIpoTesting
//   IpoFixture.stored(path, field), IpoFixture.countWhere(field, text),
//   IpoFixture.failNextRead(), IpoFixture.failNextDelete()
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// 06:15 UTC is noon in Nepal (UTC+5:45), so the record falls on the same calendar day in both
// zones.
QVariant day(int y, int m, int d)
{
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(y, m, d), QTime(6, 15), Qt::UTC)));
}

std::shared_ptr<FakeFirestore> pipelineDatabase()
{
    // Static so that the clock outlives this call, as the returned database does.
    static test::FakeClock clock(QDateTime::currentDateTimeUtc());
    auto db = std::make_shared<FakeFirestore>(clock);
    db->putDocument(QStringLiteral("ipo_pipeline/hidcl"),
        {{"symbol", "HIDCL"}, {"company", "Hydroelectricity Investment and Development Company"}, {"sector", "Hydro"},
            {"units", 500000}, {"amount", 1250000}, {"issueManager", "Global IME Capital Limited and Partners Group"},
            {"type", "rightShare"}, {"applicationDate", day(2025, 3, 5)}, {"dateOfSebon", day(2025, 1, 2)},
            {"openingDate", day(2025, 4, 1)}, {"closingDate", day(2025, 4, 5)}, {"eps", 12.5}});
    // The sparse one of the two: it has no opening or closing date, and its amount carries half a
    // rupee.
    db->putDocument(QStringLiteral("ipo_pipeline/nabil"),
        {{"symbol", "NABIL"}, {"company", "Nabil Bank"}, {"sector", "Banking"}, {"units", 1000}, {"amount", 1250000.5},
            {"issueManager", "NIBL Ace"}, {"type", "ipo"}, {"applicationDate", day(2025, 2, 1)},
            {"dateOfSebon", day(2025, 1, 1)}});
    return db;
}

class IpoFixture : public QObject {
    Q_OBJECT
public:
    static IpoFixture &instance()
    {
        // Built on first use, which is when the override below runs, so the database does not
        // exist before a container asks for it.
        static IpoFixture fixture;
        return fixture;
    }

    // A stored field as text ("" when the document or field is missing).
    Q_INVOKABLE QString stored(const QString &path, const QString &field) const
    {
        return db->document(path).value_or(QVariantMap()).value(field).toString();
    }
    Q_INVOKABLE bool has(const QString &path, const QString &field) const
    {
        // A field stored as null counts as absent here. stored() can't tell a missing field from
        // one holding empty text, as both give "".
        const auto document = db->document(path);
        return document && document->contains(field) && !document->value(field).isNull();
    }
    // How many records have the field's text.
    Q_INVOKABLE int countWhere(const QString &field, const QString &text) const
    {
        // The text must match exactly, case included. A record without the field reads as "", so
        // asking for "" counts those records too.
        int n = 0;
        for (const QString &path : db->paths()) {
            if (path.startsWith(QLatin1String("ipo_pipeline/"))
                && db->document(path).value_or(QVariantMap()).value(field).toString() == text)
                ++n;
        }
        return n;
    }
    Q_INVOKABLE void failNextRead() { db->failNext(FakeFirestore::Operation::Query, "unavailable", "offline"); }
    Q_INVOKABLE void failNextDelete()
    {
        db->failNext(FakeFirestore::Operation::Delete, "permission-denied", "Missing or insufficient permissions.");
    }

    // The provider gets this same object, so the tests see what the page wrote and the page meets
    // the failures armed here.
    std::shared_ptr<FakeFirestore> db = pipelineDatabase();
};

// The callback puts the fixture's database behind firestoreProvider. Should it run for several
// containers, they share one fixture, so records changed through one stay changed for the next.
const test::QmlTestOverride pipeline("features/admin_ipo", [](ProviderContainer &container) {
    IpoFixture &fixture = IpoFixture::instance();
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    // A static initialiser runs once, so the QML singleton is registered a single time however
    // often the callback is called.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminIpoTesting", 1, 0, "IpoFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_ipo_qmltest.moc"
