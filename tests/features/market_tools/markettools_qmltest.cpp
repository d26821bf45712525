// The market tools' QML tests read a document database held in memory,
// dated from today in Nepal: promoter lock-ins that ended three days ago,
// end today and in 3 and 20 days, one mutual fund's in 5 days; two
// education articles and two tradable stocks (one note with markup and
// entities, drawn without them). Who is signed in is the test's choice:
//   import Tessaron.MarketToolsTesting
//   MarketToolsFixture.signIn("admin" | "textClaim" | "")
#include "core/base/detached.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "features/market_tools/education.h"
#include "features/market_tools/promoterunlocknotifier.h"
#include "qmltestoverrides.h"

#include <QTimeZone>
#include <QtQml/qqml.h>

namespace tessaron {

namespace {

const QTimeZone NepalZone(20700);

QVariant nepalDay(int fromToday)
{
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(NepalZone).date();
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(today.addDays(fromToday), QTime(0, 0), NepalZone)));
}

std::shared_ptr<FakeFirestore> toolsDatabase()
{
    // The server's times of the test's own writes are now, after the seeded ones.
    static test::FakeClock clock(QDateTime::currentDateTimeUtc());
    auto db = std::make_shared<FakeFirestore>(clock);
    auto lock = [&](const char *id, const char *symbol, int endsIn, const char *type, qint64 locked) {
        db->putDocument(QStringLiteral("promoter_unlocks/") + QLatin1String(id),
            {{"symbol", QLatin1String(symbol).toString()}, {"name", QStringLiteral("%1 <i>Limited</i>").arg(symbol)},
                {"totalShare", qint64(10'000'000)}, {"lockedShare", locked}, {"allotmentDate", nepalDay(endsIn - 1095)},
                {"lockInEndDate", nepalDay(endsIn)}, {"type", QLatin1String(type).toString()}});
    };
    lock("ended", "ENDED", -3, "promoter", 3'000'000);
    lock("today", "TODAY", 0, "promoter", 2'500'000);
    lock("soon", "SOON", 3, "promoter", 4'000'000);
    lock("later", "LATER", 20, "promoter", 1'200'000);
    lock("fund", "FUND", 5, "mutual_fund", 40'000);

    auto article = [&](const char *id, const char *title, const char *category, int order) {
        db->putDocument(QStringLiteral("education/") + QLatin1String(id),
            {{"title", QLatin1String(title).toString()}, {"content", "Line one.\nLine <b>two</b>."},
                {"category", QLatin1String(category).toString()}, {"imageUrl", ""}, {"order", order},
                {"isPublished", true}, {"createdAt", nepalDay(-order)}});
    };
    article("a1", "What is a <b>share</b>?", "Basics", 1);
    article("a2", "Support and resistance", "Technical Analysis", 2);

    db->putDocument(QStringLiteral("tradeable_stocks/t1"),
        {{"symbol", "NABIL"}, {"note", "Breakout <b>on volume</b>&nbsp;&amp;\nretest"}, {"createdAt", nepalDay(-1)},
            {"createdBy", "staff"}, {"isActive", true}});
    db->putDocument(QStringLiteral("tradeable_stocks/t2"),
        {{"symbol", "NTC"}, {"note", "Steady accumulation"}, {"createdAt", nepalDay(-2)}, {"createdBy", "staff"},
            {"isActive", true}});
    return db;
}

class MarketToolsFixture : public QObject {
    Q_OBJECT
public:
    static MarketToolsFixture &instance()
    {
        static MarketToolsFixture fixture;
        return fixture;
    }

    // "admin" holds the claim true, "textClaim" the text "true"; "" signs out.
    Q_INVOKABLE void signIn(const QString &who)
    {
        if (who.isEmpty()) {
            startDetached(auth->signOut());
            return;
        }
        auth->signInAs(who == QLatin1String("admin") ? m_admin : m_textClaim);
    }

    std::shared_ptr<FakeFirestore> db = toolsDatabase();
    std::shared_ptr<FakeFirebaseAuth> auth;

private:
    MarketToolsFixture()
    {
        static test::FakeClock clock;
        auth = std::make_shared<FakeFirebaseAuth>(clock);
        m_admin = auth->addUser(QStringLiteral("admin@example.com"), QStringLiteral("admin-pass-123")).uid;
        m_textClaim = auth->addUser(QStringLiteral("text@example.com"), QStringLiteral("text-pass-123")).uid;
        auth->setCustomClaims(m_admin, {{QStringLiteral("admin"), true}});
        auth->setCustomClaims(m_textClaim, {{QStringLiteral("admin"), QStringLiteral("true")}});
    }
    QString m_admin;
    QString m_textClaim;
};

const test::QmlTestOverride marketTools("features/market_tools", [](ProviderContainer &container) {
    MarketToolsFixture &fixture = MarketToolsFixture::instance();
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, fixture.auth);
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.MarketToolsTesting", 1, 0, "MarketToolsFixture", &fixture);
    Q_UNUSED(registered);
});

// The desktop shell's tests read the lock-ins and the articles from the same
// database; the shell's other pages keep running without one.
const test::QmlTestOverride shellTools("desktop/shell", [](ProviderContainer &container) {
    container.overrideProvider<EducationRepository>(educationRepositoryProvider,
        [](Ref &) { return std::make_shared<EducationRepository>(MarketToolsFixture::instance().db); });
    container.overrideProvider<PromoterUnlockRepository>(promoterUnlockRepositoryProvider,
        [](Ref &) { return std::make_shared<PromoterUnlockRepository>(MarketToolsFixture::instance().db); });
});

} // namespace

} // namespace tessaron

#include "markettools_qmltest.moc"
