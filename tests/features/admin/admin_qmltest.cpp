// The admin console's QML tests read a document database held in memory
// (22 users, newest "User 00", one of them unreadable) and sign in through a
// fake authentication client whose accounts hold the claim "admin" as the
// boolean true, as the text "true", or not at all; the account "changing"
// has its claim granted or withdrawn by the test:
//   import Tessaron.AdminTesting
//   AdminFixture.signIn("admin" | "textClaim" | "plain" | "changing" | "")
//   AdminFixture.setAdminClaim("changing", true)
//   AdminFixture.hold(); AdminFixture.release()   // reads wait until released
#include "core/base/detached.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

std::shared_ptr<FakeFirestore> consoleDatabase()
{
    static test::FakeClock clock(QDateTime::currentDateTimeUtc());
    auto db = std::make_shared<FakeFirestore>(clock);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int n = 0; n < 22; ++n) {
        const QString uid = QStringLiteral("u%1").arg(n, 2, 10, QLatin1Char('0'));
        QVariantMap user {{"uid", uid}, {"fullName", QStringLiteral("User %1").arg(n, 2, 10, QLatin1Char('0'))},
            {"email", QStringLiteral("user%1@example.com").arg(n)}, {"isEmailVerified", n % 2 == 0},
            {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(now.addDays(-n)))}};
        if (n == 3)
            user.insert("fullName", "<b>Bold</b> Name");
        if (n == 4)
            user.insert("phoneNumber", "+9779800000004");
        if (n == 21)
            user.insert("email", 42); // unreadable: skipped
        db->putDocument(QStringLiteral("users/") + uid, user);
    }
    db->putDocument(QStringLiteral("app_config/settings"),
        {{"appName", "Tessaron"}, {"appVersion", "0.1.0"}, {"privacyPolicyUrl", "https://tessaron.app/privacy"}});
    return db;
}

class AdminFixture : public QObject {
    Q_OBJECT
public:
    static AdminFixture &instance()
    {
        static AdminFixture fixture;
        return fixture;
    }

    Q_INVOKABLE void signIn(const QString &who)
    {
        if (who.isEmpty()) {
            startDetached(auth->signOut());
            return;
        }
        auth->signInAs(m_uids.value(who));
    }

    // What the next token of that account carries: the boolean claim or none.
    Q_INVOKABLE void setAdminClaim(const QString &who, bool admin)
    {
        auth->setCustomClaims(m_uids.value(who), admin ? QVariantMap {{QStringLiteral("admin"), true}} : QVariantMap());
    }

    // Reads and writes started while held wait until released.
    Q_INVOKABLE void hold() { db->hold(); }
    Q_INVOKABLE void release() { db->release(); }
    Q_INVOKABLE int pendingReads() const { return db->pendingOperations(); }

    // A stored field as text ("" when the document or field is missing).
    Q_INVOKABLE QString stored(const QString &path, const QString &field) const
    {
        return db->document(path).value_or(QVariantMap()).value(field).toString();
    }

    std::shared_ptr<FakeFirebaseAuth> auth;
    std::shared_ptr<FakeFirestore> db = consoleDatabase();

private:
    AdminFixture()
    {
        static test::FakeClock clock;
        auth = std::make_shared<FakeFirebaseAuth>(clock);
        const QVariantMap claims {{QStringLiteral("admin"), QVariantMap {{QStringLiteral("admin"), true}}},
            {QStringLiteral("textClaim"), QVariantMap {{QStringLiteral("admin"), QStringLiteral("true")}}},
            {QStringLiteral("plain"), QVariantMap()}, {QStringLiteral("changing"), QVariantMap()}};
        for (auto it = claims.begin(); it != claims.end(); ++it) {
            const QString uid
                = auth->addUser(it.key() + QStringLiteral("@example.com"), QStringLiteral("pass-123456")).uid;
            auth->setCustomClaims(uid, it.value().toMap());
            m_uids.insert(it.key(), uid);
        }
    }
    QHash<QString, QString> m_uids;
};

const test::QmlTestOverride admin("features/admin", [](ProviderContainer &container) {
    AdminFixture &fixture = AdminFixture::instance();
    container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, fixture.auth);
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    static const int registered = qmlRegisterSingletonInstance("Tessaron.AdminTesting", 1, 0, "AdminFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_qmltest.moc"
