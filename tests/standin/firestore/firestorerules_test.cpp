/*
 * Checks access decisions as tables: each row holds a caller, a path and whatever else the rule
 * may look at, next to the answer expected. Reads are judged with the stored fields, writes with
 * the fields the document would hold afterwards, and lists with the query alone, so no store or
 * service is needed here. Paths go through path() and plain fields through ValueCodec before they
 * reach the rules. Rows don't depend on each other, and the EXPECT macros let the loop go on after
 * a failing row.
 */
#include "standin/firestore/firestorerules.h"
#include "standin/firestore/structuredquery.h"
#include "standin/firestore/valuecodec.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace tessaron::standin::test {
namespace {

using Write = FirestoreRules::Write;
using Decision = FirestoreRules::Decision;

// No sign-in is an empty optional, which is not the same as a Caller with an empty uid. The rows
// that pair it with an empty owner or sender check that the two are not taken for a match.
const std::optional<Caller> signedOut;
// The uid matters as much as the flag: rows repeat it as a path segment or as an owner value to
// say that something is the caller's own.
const std::optional<Caller> alice = Caller {QStringLiteral("alice"), false};
// The administrator's uid is root, so a row about the administrator's own submission has to carry
// root as the owner.
const std::optional<Caller> admin = Caller {QStringLiteral("root"), true};

// The text must be a valid relative path, because the result is dereferenced without a look at
// error. An empty text is used too, as the parent of root collections in the list table.
ResourcePath path(const char *text)
{
    QString error;
    return *ResourcePath::fromRelative(QString::fromUtf8(text), &error);
}

// Used in failure messages only. Any signed-in caller without the admin flag prints as alice, so a
// row with another user would need a branch of its own.
const char *who(const std::optional<Caller> &caller)
{
    return !caller ? "signed out" : (caller->admin ? "admin" : "alice");
}

// The admin flag does not open everything: root reads users/alice but not the portfolio beneath
// it, and secrets/s1 is refused to both signed-in callers. Public paths such as stocks/NABIL are
// tried signed out, the weakest case.
TEST(FirestoreRulesTest, Reads_FollowTheFixedRules)
{
    // Fields are passed in the encoded form, so the plain object is converted first. The two
    // reviews differ in userId alone, which makes ownership the one thing that can change alice's
    // answer.
    const QJsonObject ownReview
        = ValueCodec::fieldsFromPlain(QJsonObject {{QStringLiteral("userId"), QStringLiteral("alice")}});
    const QJsonObject otherReview
        = ValueCodec::fieldsFromPlain(QJsonObject {{QStringLiteral("userId"), QStringLiteral("bob")}});
    const struct {
        std::optional<Caller> caller;
        const char *path;
        // Null where the answer has to follow from caller and path; the app_reviews rows are the
        // ones that supply stored fields.
        const QJsonObject *fields;
        bool allowed;
    } cases[] = {
        {alice, "users/alice", nullptr, true},
        {alice, "users/alice/portfolios/p1/items/i1", nullptr, true},
        {alice, "users/bob", nullptr, false},
        {alice, "users/bob/portfolios/p1", nullptr, false},
        {signedOut, "users/alice", nullptr, false},
        {admin, "users/alice", nullptr, true},
        {admin, "users/alice/portfolios/p1", nullptr, false},
        {alice, "device_sessions/alice", nullptr, true},
        {alice, "device_sessions/bob", nullptr, false},
        {signedOut, "stocks/NABIL", nullptr, true},
        {signedOut, "app_config/promo_banners/items/b1", nullptr, true},
        {signedOut, "paper_leaderboard/bob", nullptr, true},
        {signedOut, "broker_aggregates/data/1W/b1", nullptr, true},
        {alice, "broadcast_notifications/n1", nullptr, false},
        {admin, "broadcast_notifications/n1", nullptr, true},
        {alice, "app_reviews/r1", &ownReview, true},
        {alice, "app_reviews/r2", &otherReview, false},
        {alice, "feedback/f1", nullptr, false},
        {signedOut, "app_reviews/r1", &ownReview, false},
        {admin, "app_reviews/r2", &otherReview, true},
        {alice, "secrets/s1", nullptr, false},
        {admin, "secrets/s1", nullptr, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FirestoreRules::canRead(c.caller, path(c.path), c.fields), c.allowed)
            << who(c.caller) << " reads " << c.path;
}

// Reading and writing rights differ. Alice may read device_sessions/alice but not update it, and
// devices/d1 is refused although it lies in her own tree. A feedback create must carry the
// caller's own uid, even for an administrator: root is refused with owner alice and accepted with
// owner root, yet may update a feedback document that alice owns.
TEST(FirestoreRulesTest, Writes_FollowTheFixedRules)
{
    // owner: the "userId" the write leaves in the document; none when null.
    const struct {
        std::optional<Caller> caller;
        const char *path;
        Write write;
        bool allowed;
        // The default lets a row stop after allowed. For a feedback create that is a case in
        // itself: a document without userId is refused.
        const char *owner = nullptr;
    } cases[] = {
        {alice, "users/alice", Write::Update, true},
        {alice, "users/alice/paper_settlements/s1", Write::Create, true},
        {alice, "users/bob/paper_settlements/s1", Write::Create, false},
        {admin, "users/bob", Write::Update, false},
        {signedOut, "users/alice", Write::Create, false},
        {alice, "device_sessions/alice", Write::Update, false},
        {alice, "users/alice/devices/d1", Write::Update, false},
        {alice, "device_sessions/bob", Write::Update, false},
        {alice, "paper_leaderboard/alice", Write::Update, true},
        {alice, "paper_leaderboard/bob", Write::Update, false},
        {alice, "app_config/settings", Write::Update, false},
        {admin, "app_config/settings", Write::Update, true},
        {admin, "premium_content/ipo/items/i1", Write::Create, true},
        {admin, "stocks/NABIL", Write::Update, true},
        {alice, "stocks/NABIL", Write::Update, false},
        {alice, "feedback/f1", Write::Create, true, "alice"},
        {alice, "feedback/f1", Write::Create, false, "bob"},
        {alice, "feedback/f1", Write::Create, false},
        {admin, "feedback/f1", Write::Create, false, "alice"},
        {admin, "feedback/f1", Write::Create, true, "root"},
        {signedOut, "feedback/f1", Write::Create, false, ""},
        {alice, "feedback/f1", Write::Update, false, "alice"},
        {admin, "feedback/f1", Write::Update, true, "alice"},
        {alice, "app_reviews/r1", Write::Create, true, "alice"},
        {alice, "app_reviews/r1", Write::Create, false, "bob"},
        {alice, "app_reviews/r1", Write::Delete, false},
        {admin, "broker_aggregates/data", Write::Update, false},
        {alice, "anything/else", Write::Create, false},
    };
    for (const auto &c : cases) {
        // The test is on the pointer, not on the text: an owner of "" still produces a userId
        // field holding an empty string, while null produces no fields at all.
        const QJsonObject after = c.owner
            ? ValueCodec::fieldsFromPlain(QJsonObject {{QStringLiteral("userId"), QString::fromUtf8(c.owner)}})
            : QJsonObject();
        EXPECT_EQ(FirestoreRules::canWrite(c.caller, path(c.path), c.write, after), c.allowed)
            << who(c.caller) << " writes " << c.path << " owned by " << (c.owner ? c.owner : "nobody");
    }
}

// A broadcast can be created but not changed or deleted, even by its sender. The row ending in
// n1/x/y shows that the right to create does not extend to documents nested below a broadcast.
TEST(FirestoreRulesTest, BroadcastRequests_OnlyAnAdministratorSendsThem_InTheirOwnName)
{
    const struct {
        std::optional<Caller> caller;
        const char *path;
        Write write;
        const char *sentBy; // none: the field is missing
        bool allowed;
    } cases[] = {
        {admin, "broadcast_notifications/n1", Write::Create, "root", true},
        {admin, "broadcast_notifications/n1", Write::Create, "alice", false},
        {admin, "broadcast_notifications/n1", Write::Create, "", false},
        {admin, "broadcast_notifications/n1", Write::Create, nullptr, false},
        {admin, "broadcast_notifications/n1", Write::Update, "root", false},
        {admin, "broadcast_notifications/n1", Write::Delete, nullptr, false},
        {admin, "broadcast_notifications/n1/x/y", Write::Create, "root", false},
        {alice, "broadcast_notifications/n1", Write::Create, "alice", false},
        {signedOut, "broadcast_notifications/n1", Write::Create, "", false},
    };
    for (const auto &c : cases) {
        // As in the write table, "" gives a sentBy field with an empty string and null leaves the
        // field out; both must be refused.
        const QJsonObject after = c.sentBy
            ? ValueCodec::fieldsFromPlain(QJsonObject {{QStringLiteral("sentBy"), QString::fromUtf8(c.sentBy)}})
            : QJsonObject();
        EXPECT_EQ(FirestoreRules::canWrite(c.caller, path(c.path), c.write, after), c.allowed)
            << who(c.caller) << " writes " << c.path << " sent by " << (c.sentBy ? c.sentBy : "nobody");
    }
    // A number is no user id.
    const QJsonObject numeric = ValueCodec::fieldsFromPlain(QJsonObject {{QStringLiteral("sentBy"), 7}});
    EXPECT_FALSE(FirestoreRules::canWrite(admin, path("broadcast_notifications/n1"), Write::Create, numeric));
}

// Builds a filter on userId, not on the sentBy field of broadcasts. The kind is left at its
// default, whereas composite() has to set it.
QueryFilter senderIs(const char *uid, QueryFilter::Op op = QueryFilter::Op::Equal)
{
    QueryFilter filter;
    filter.op = op;
    filter.field = FieldPath({QStringLiteral("userId")});
    // Filter values are held in encoded form, so the uid is wrapped in stringValue by hand.
    filter.value = QJsonObject {{QStringLiteral("stringValue"), QString::fromUtf8(uid)}};
    return filter;
}

// Filters nest, so a composite can itself be an entry in the list; one row puts an And inside an
// Or.
QueryFilter composite(QueryFilter::Op op, QList<QueryFilter> filters)
{
    QueryFilter filter;
    filter.kind = QueryFilter::Kind::Composite;
    filter.op = op;
    filter.filters = std::move(filters);
    return filter;
}

// No document is handed to canList, so it has to decide from what the query could return. For
// app_reviews an And is allowed as soon as one branch pins userId to the caller, but an Or needs
// it in each branch: Or(rating, own) could return another user's five-star review, while
// Or(And(rating, own), own) could not.
TEST(FirestoreRulesTest, Lists_AreDecidedByTheQueryAlone)
{
    using Op = QueryFilter::Op;
    // A filter that says nothing about the owner: it narrows the result but still lets other
    // users' reviews through.
    QueryFilter rating;
    rating.field = FieldPath({QStringLiteral("rating")});
    rating.value = ValueCodec::integer(5);
    const std::optional<QueryFilter> none;
    const struct {
        std::optional<Caller> caller;
        // The document the collection lies under; empty for a collection at the root.
        const char *parent;
        const char *collection;
        // True makes it a collection group query, which matches collections of that id at any
        // depth below the parent.
        bool allDescendants;
        std::optional<QueryFilter> where;
        Decision decision;
    } cases[] = {
        {alice, "users/alice", "transactions", false, none, Decision::Allow},
        {alice, "users/bob", "transactions", false, none, Decision::Deny},
        {signedOut, "users/alice", "transactions", false, none, Decision::Deny},
        {alice, "", "users", false, none, Decision::Deny},
        {admin, "", "users", false, none, Decision::Allow},
        {signedOut, "", "paper_leaderboard", false, none, Decision::Allow},
        {alice, "", "device_sessions", false, none, Decision::Deny},
        {admin, "", "feedback", false, none, Decision::Allow},
        {signedOut, "", "feedback", false, none, Decision::Deny},
        // Submissions: only a query pinned to the caller's own uid can never return another's.
        {alice, "", "app_reviews", false, none, Decision::Deny},
        {alice, "", "app_reviews", false, senderIs("alice"), Decision::Allow},
        {alice, "", "app_reviews", false, senderIs("bob"), Decision::Deny},
        {alice, "", "app_reviews", false, senderIs("alice", Op::NotEqual), Decision::Deny},
        {alice, "", "app_reviews", false, rating, Decision::Deny},
        {alice, "", "app_reviews", false, composite(Op::And, {rating, senderIs("alice")}), Decision::Allow},
        {alice, "", "app_reviews", false, composite(Op::Or, {rating, senderIs("alice")}), Decision::Deny},
        {alice, "", "app_reviews", false,
            composite(Op::Or, {composite(Op::And, {rating, senderIs("alice")}), senderIs("alice")}), Decision::Allow},
        {signedOut, "", "feedback", false, senderIs(""), Decision::Deny},
        // A collection group is readable only inside the caller's own tree, whatever it filters on.
        {alice, "users/alice", "holdings", true, none, Decision::Allow},
        {alice, "", "holdings", true, none, Decision::Deny},
        {alice, "", "app_reviews", true, senderIs("alice"), Decision::Deny},
        {alice, "users/bob", "holdings", true, none, Decision::Deny},
    };
    for (const auto &c : cases) {
        // The address taken is that of the filter inside the table row, which outlives the call. A
        // row without a filter passes null.
        EXPECT_EQ(FirestoreRules::canList(c.caller, path(c.parent), QString::fromUtf8(c.collection), c.allDescendants,
                      c.where ? &*c.where : nullptr),
            c.decision)
            << who(c.caller) << " lists " << c.parent << "/" << c.collection;
    }
}

} // namespace
} // namespace tessaron::standin::test
