// The lock-in console's QML tests read a document database held in memory
// with two records, one still locked and one that ended, relative to today:
//   import Tessaron.AdminLockInTesting
//   LockInFixture.stored(id, field), LockInFixture.failNextDelete()
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

std::shared_ptr<FakeFirestore> lockInDatabase()
{
    // Static so that the clock outlives this call, as the returned database does.
    static test::FakeClock clock(QDateTime::currentDateTimeUtc());
    auto db = std::make_shared<FakeFirestore>(clock);
    // The dates are counted from the real current time, so the 40 days left and the 3 days past
    // hold whenever the tests run.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Both records share their share counts and an allotment 300 days ago. They differ in symbol,
    // type and end date, and a negative endDays puts the end in the past.
    auto put = [&](const char *id, const char *symbol, const char *type, int endDays) {
        db->putDocument(QStringLiteral("promoter_unlocks/") + QLatin1String(id),
            {{"symbol", symbol}, {"name", QLatin1String(symbol) + QStringLiteral(" Limited")}, {"totalShare", 1234567},
                {"lockedShare", 400000}, {"type", type},
                {"allotmentDate", QVariant::fromValue(Timestamp::fromDateTime(now.addDays(-300)))},
                {"lockInEndDate", QVariant::fromValue(Timestamp::fromDateTime(now.addDays(endDays)))}});
    };
    put("locked", "NABIL", "promoter", 40);
    put("ended", "NIBLPF", "mutual_fund", -3);
    return db;
}

class LockInFixture : public QObject {
    Q_OBJECT
public:
    static LockInFixture &instance()
    {
        // Built when the override below first asks for it, together with its database.
        static LockInFixture fixture;
        return fixture;
    }
    // A stored field as text ("" when missing).
    Q_INVOKABLE QString stored(const QString &id, const QString &field) const
    {
        return db->document(QStringLiteral("promoter_unlocks/") + id).value_or(QVariantMap()).value(field).toString();
    }
    // The id of the record with that symbol, "" when none.
    Q_INVOKABLE QString idOf(const QString &symbol) const
    {
        // Lets a test find a record added through the page, whose id it can't know beforehand. The
        // first match wins if a symbol is stored twice.
        for (const QString &path : db->paths()) {
            if (path.startsWith(QStringLiteral("promoter_unlocks/"))
                && db->document(path).value_or(QVariantMap()).value(QStringLiteral("symbol")).toString() == symbol)
                return path.section(QLatin1Char('/'), 1);
        }
        return QString();
    }
    Q_INVOKABLE void failNextDelete()
    {
        // Armed for the next delete alone, so a second try can succeed.
        db->failNext(FakeFirestore::Operation::Delete, QStringLiteral("permission-denied"), QStringLiteral("denied"));
    }

    // Shared with the provider, so stored() and idOf() read the documents the page has changed.
    std::shared_ptr<FakeFirestore> db = lockInDatabase();
};

const test::QmlTestOverride lockIns("features/admin_lockin", [](ProviderContainer &container) {
    LockInFixture &fixture = LockInFixture::instance();
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    // Static, so the singleton is registered once even if the callback runs for more than one
    // container.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminLockInTesting", 1, 0, "LockInFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_lockin_qmltest.moc"
