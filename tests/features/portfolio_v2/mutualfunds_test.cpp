/*
 * Checks how mutual fund holdings are read from stored maps and fetched from Firestore. The
 * holding test calls fromJson and toJson directly; the repository test uses Store, which joins a
 * fake clock, database and login. Documents written by put lie under the signed-in user's path and
 * come back through getFunds, so signIn has to run before put.
 */
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "features/portfolio_v2/mutualfunds.h"
#include "market/models/jsonreaderror.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

Decimal fundDec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

QVariant stamp(int y, int m, int d)
{
    return QVariant::fromValue(Timestamp::fromDateTime(QDateTime(QDate(y, m, d), QTime(6, 0), Qt::UTC)));
}

// Declaration order matters: the clock goes into both fakes and the fakes into the repository, and
// members are built in the order they are written.
struct Store {
    test::FakeClock clock;
    FakeFirestore firestore {clock};
    FakeFirebaseAuth auth {clock};
    MutualFundRepository repository {firestore, auth};

    void signIn()
    {
        const FirebaseUser user = auth.addUser(QStringLiteral("mf@example.com"), QStringLiteral("secret-pass"));
        auth.signInAs(user.uid);
        uid = user.uid;
    }
    void put(const QString &id, const QVariantMap &fields)
    {
        firestore.putDocument(QStringLiteral("users/%1/mutualFunds/%2").arg(uid, id), fields);
    }
    QString uid;
};

} // namespace

// An absent or unreadable date gives a holding without one, whereas a wrong type for a number or a
// text throws JsonReadError. A date given as text becomes midnight in Nepal, 20700 seconds ahead
// of UTC.
TEST(MutualFundHolding, ReadsEachStoredForm)
{
    struct Case {
        const char *name;
        QVariantMap json;
        MutualFundHolding expected;
    };
    MutualFundHolding whole;
    whole.units = fundDec("5");
    whole.navAsOf = QDateTime(QDate(2024, 1, 15), QTime(0, 0), QTimeZone(20700));
    MutualFundHolding epoch;
    epoch.createdAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    MutualFundHolding full;
    full.id = QStringLiteral("f1");
    full.portfolioId = QStringLiteral("p1");
    full.fundName = QStringLiteral("Growth Fund");
    full.schemeCode = QStringLiteral("GF1");
    full.units = fundDec("120.5");
    full.avgCost = fundDec("10.25");
    full.manualNav = fundDec("11.4");
    full.createdAt = QDateTime(QDate(2025, 2, 1), QTime(6, 0), Qt::UTC);
    const Case cases[] = {
        {"whole units and a text date", {{"units", 5}, {"navAsOf", QStringLiteral("2024-01-15")}}, whole},
        {"unreadable date text is absent", {{"navAsOf", QStringLiteral("soon")}, {"createdAt", QVariant()}}, {}},
        {"epoch as a whole number", {{"createdAt", 0}}, epoch},
        {"every field",
            {{"id", "f1"}, {"portfolioId", "p1"}, {"fundName", "Growth Fund"}, {"schemeCode", "GF1"}, {"units", 120.5},
                {"avgCost", 10.25}, {"manualNav", 11.4}, {"createdAt", stamp(2025, 2, 1)}},
            full},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MutualFundHolding::fromJson(c.json), c.expected) << c.name;
    // 120.5 units at an average cost of 10.25 make 1235.125, and at the manual NAV of 11.4 they
    // make 1373.7.
    EXPECT_EQ(full.investment(), fundDec("1235.125"));
    EXPECT_EQ(full.currentValue(), fundDec("1373.7"));
    EXPECT_THROW(MutualFundHolding::fromJson({{"units", "5"}}), JsonReadError) << "a text where a number belongs";
    EXPECT_THROW(MutualFundHolding::fromJson({{"fundName", 3}}), JsonReadError) << "a number where a text belongs";

    // An optional without a value is left out of the map, not written as null. QVariantMap sorts
    // its keys, so the expected list is alphabetical.
    MutualFundHolding bare = full;
    bare.schemeCode.reset();
    bare.createdAt.reset();
    EXPECT_EQ(bare.toJson().keys(), (QStringList {"avgCost", "fundName", "id", "manualNav", "portfolioId", "units"}));
    EXPECT_EQ(MutualFundHolding::fromJson(full.toJson()), full);
}

TEST(MutualFundRepository, ReadsThePortfolioNewestFirstUnderTheDocumentId)
{
    Store store;
    EXPECT_TRUE(test::waitFor(store.repository.getFunds(QStringLiteral("p1"))).isEmpty()) << "signed out";

    store.signIn();
    store.put(QStringLiteral("old"), {{"portfolioId", "p1"}, {"fundName", "Old"}, {"createdAt", stamp(2024, 1, 1)}});
    // The id field inside the document says stale; the result has to carry the document's own id,
    // new.
    store.put(QStringLiteral("new"),
        {{"portfolioId", "p1"}, {"fundName", "New"}, {"id", "stale"}, {"createdAt", stamp(2025, 1, 1)}});
    // Without createdAt the holding sorts last instead of being dropped.
    store.put(QStringLiteral("undated"), {{"portfolioId", "p1"}, {"fundName", "Undated"}});
    store.put(QStringLiteral("other"), {{"portfolioId", "p2"}, {"fundName", "Other"}});
    const auto funds = test::waitFor(store.repository.getFunds(QStringLiteral("p1")));
    QStringList ids;
    for (const MutualFundHolding &fund : funds)
        ids << fund.id;
    EXPECT_EQ(ids, (QStringList {"new", "old", "undated"}));

    // A failed query has to reach the caller, since an empty list would look like a portfolio
    // without funds.
    store.firestore.failNext(FakeFirestore::Operation::Query, QStringLiteral("unavailable"));
    EXPECT_ANY_THROW(test::waitFor(store.repository.getFunds(QStringLiteral("p1"))));
}

} // namespace tessaron
