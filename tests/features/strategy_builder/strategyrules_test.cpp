/*
 * Checks strategy rules and whole strategies as values (labels, stored form, equality) and then
 * the store that keeps them per user. Parsing is lenient in parts: an unreadable rule is dropped,
 * but a strategy without an id or without a readable rule is refused. The store tests run on fake
 * sign-in and document services sharing one fake clock. They write documents directly to set up a
 * state, go through the store, and then look at both the loaded list and the raw documents.
 */
#include "features/strategy_builder/strategyrules.h"
#include "features/strategy_builder/strategystore.h"

#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Leaves "value" out altogether when none is given, because toJson is expected to do the same and
// the maps are compared whole.
QVariantMap rule(const QString &kind, const QString &option, QVariant value = {})
{
    QVariantMap json {{"kind", kind}, {"option", option}};
    if (value.isValid())
        json.insert("value", value);
    return json;
}

} // namespace

TEST(StrategyRule, LabelsAndShortLabels_ByOptionAndValue)
{
    // A whole number is shown without decimals and others with one, so 15.0 gives "15" but 15.04
    // gives "15.0". Without a value the option's default appears, such as 30 for pe_above. An
    // unknown option falls back to the name of its kind in both labels.
    struct Case {
        StrategyRule rule;
        QString label, shortLabel;
    } cases[] = {
        {{RuleKind::fundamental, "pe_below", 15.0}, "P/E below 15", "PE < 15"},
        {{RuleKind::fundamental, "pe_below", 15.04}, "P/E below 15.0", "PE < 15.0"},
        {{RuleKind::fundamental, "pe_below", 12.5}, "P/E below 12.5", "PE < 12.5"},
        {{RuleKind::fundamental, "pe_above", {}}, "P/E above 30", "PE > 30"},
        {{RuleKind::movingAverage, "bullish_9_20", {}}, "EMA 9 above EMA 20", "EMA 9>20"},
        {{RuleKind::macd, "bullish", {}}, "MACD above its signal line", "MACD bull"},
        {{RuleKind::pivot, "nowhere", {}}, "Pivot Point", "Pivot Point"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.rule.label(), c.label);
        EXPECT_EQ(c.rule.shortLabel(), c.shortLabel);
    }
}

TEST(StrategyRule, Json_StoredKeysOnly_AndAValueOnlyWhenNumeric)
{
    const auto ma = StrategyRule::fromJson(rule("ma", "golden_cross"));
    ASSERT_TRUE(ma);
    EXPECT_EQ(ma->kind, RuleKind::movingAverage);
    EXPECT_FALSE(StrategyRule::fromJson(rule("movingAverage", "golden_cross"))) << "the stored key is \"ma\"";
    EXPECT_FALSE(StrategyRule::fromJson(rule("RSI", "oversold"))) << "kinds are case-sensitive";
    EXPECT_FALSE(StrategyRule::fromJson(rule("rsi", "golden_cross"))) << "an option is looked up within its kind";
    EXPECT_FALSE(StrategyRule::fromJson({{"kind", "rsi"}}));

    // A number stored as text is ignored, but the rule itself is kept: its value is empty and the
    // label shows the default of 20, not 15.
    const auto text = StrategyRule::fromJson(rule("pe", "pe_below", QString("15")));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->value);
    EXPECT_EQ(text->label(), "P/E below 20");
    // Integers must be accepted too; the stored 15 is read as the double 15.0.
    const auto number = StrategyRule::fromJson(rule("pe", "pe_below", qint64(15)));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->value, 15.0);

    EXPECT_EQ(StrategyRule({RuleKind::fundamental, "pe_below", 25.0}).toJson(), rule("pe", "pe_below", 25.0));
    EXPECT_EQ(StrategyRule({RuleKind::rsi, "oversold", {}}).toJson(), rule("rsi", "oversold"));
}

TEST(StrategyRule, EqualityAndRuleSets_ComparedByValueInOrder)
{
    const StrategyRule pe20 {RuleKind::fundamental, "pe_below", 20.0};
    const StrategyRule peNone {RuleKind::fundamental, "pe_below", {}};
    const StrategyRule rsi {RuleKind::rsi, "oversold", {}};
    // Both rules read "P/E below 20", yet they must stay different, since equality compares the
    // stored value and not the bound in effect.
    EXPECT_NE(pe20, peNone) << "a value of 20 is not an absent value";
    EXPECT_EQ(pe20, (StrategyRule {RuleKind::fundamental, "pe_below", 20.0}));
    EXPECT_EQ(qHash(pe20), qHash(StrategyRule {RuleKind::fundamental, "pe_below", 20.0}));
    EXPECT_EQ(RuleSet({pe20, rsi}), RuleSet({pe20, rsi}));
    // Equal sets built separately must give equal keys, or each new copy of a rule list would get
    // its own provider entry.
    EXPECT_EQ(providerKey(RuleSet({pe20, rsi})), providerKey(RuleSet({pe20, rsi})));
    EXPECT_NE(providerKey(RuleSet({pe20, rsi})), providerKey(RuleSet({rsi, pe20}))) << "order matters";
    EXPECT_NE(providerKey(RuleSet({pe20})), providerKey(RuleSet({peNone})));
    // Pins the size of the catalog, so adding or removing an option means changing this number
    // too.
    EXPECT_EQ(RuleCatalog::optionCount(), 21);
}

TEST(Strategy, FromJson_SkipsWhatCannotBeRead)
{
    // Of these four entries the unknown kind and the plain text are dropped, which leaves two
    // rules in their original order.
    const QVariantList rules {rule("rsi", "oversold"), rule("nope", "x"), QString("junk"), rule("pe", "pe_above")};
    const auto strategy = Strategy::fromJson({{"id", 42}, {"name", "Dip"}, {"rules", rules}, {"color", 4288675327.9},
        {"createdAt", "2025-01-05T10:30:00.123"}});
    ASSERT_TRUE(strategy);
    EXPECT_EQ(strategy->id, "42");
    ASSERT_EQ(strategy->rules.size(), 2);
    EXPECT_EQ(strategy->rules[1].option, "pe_above");
    // The fraction is cut off, not rounded: 4288675327.9 becomes 4288675327.
    EXPECT_EQ(strategy->colorValue, 4288675327u);
    ASSERT_TRUE(strategy->createdAt);
    EXPECT_EQ(storedStrategyTime(*strategy->createdAt), "2025-01-05T10:30:00.123") << "Nepal wall time both ways";

    EXPECT_FALSE(Strategy::fromJson({{"id", "a"}, {"name", "x"}, {"rules", QVariantList {rule("zz", "y")}}}));
    EXPECT_FALSE(Strategy::fromJson({{"name", "x"}, {"rules", rules}}));
    const auto plain = Strategy::fromJson({{"id", "a"}, {"name", "x"}, {"rules", rules}, {"color", "red"}});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->colorValue);
    // A color that isn't a number leaves colorValue empty, and color() then supplies the default.
    EXPECT_EQ(plain->color(), QColor::fromRgba(0xFF009E72));
}

namespace {

// Members are built in the order they are declared, so the clock must come first and the store,
// which takes the other three, last. A test starts signed out until it calls signIn.
struct StoreFixture {
    test::FakeClock clock;
    FakeFirebaseAuth auth {clock};
    FakeFirestore firestore {clock};
    StrategyStore store {firestore, auth, clock};

    QString signIn()
    {
        const FirebaseUser user = auth.addUser("demo@example.com", "secret1");
        auth.signInAs(user.uid);
        return user.uid;
    }
};

Strategy sample(const QString &id, const QDateTime &created)
{
    return {id, "Name " + id, {{RuleKind::rsi, "oversold", {}}}, 0xFF00C896, created};
}

} // namespace

TEST(StrategyStore, SignedOut_LoadsNothing_DeletesNothing_AndRefusesToSave)
{
    StoreFixture f;
    EXPECT_TRUE(test::waitFor(f.store.load()).isEmpty());
    // Removing while signed out finishes quietly, whereas the save below has to throw; neither may
    // leave a write behind.
    test::waitFor(f.store.remove("x"));
    try {
        test::waitFor(f.store.save(sample("s1", f.clock.now())));
        FAIL() << "saved while signed out";
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "not_signed_in");
    }
    EXPECT_TRUE(f.firestore.writes().isEmpty());
}

TEST(StrategyStore, SavesWhole_NewestFirst_AndTheIdFromTheDocument)
{
    StoreFixture f;
    const QString uid = f.signIn();
    const QString root = "users/" + uid + "/strategies/";
    const QDateTime t0 = QDateTime::fromString("2025-03-01T04:00:00Z", Qt::ISODate);
    f.firestore.putDocument(root + "old",
        {{"name", "Old"}, {"rules", QVariantList {rule("ma", "golden_cross")}},
            {"createdAt", "2025-02-01T09:45:00.000"}, {"extra", true}});
    // The stored "id" disagrees with the document's own name on purpose; load must return "third".
    f.firestore.putDocument(root + "third",
        {{"name", "Third"}, {"id", "forged"}, {"rules", QVariantList {rule("ma", "golden_cross")}},
            {"createdAt", "2025-02-01T09:45:00.000"}});
    f.firestore.putDocument(root + "unreadable",
        {{"name", "Gone"}, {"rules", QVariantList {rule("zz", "y")}}, {"createdAt", "2025-02-02T09:45:00.000"}});
    test::waitFor(f.store.save(sample("new", t0)));
    test::waitFor(f.store.save(sample("old", t0.addSecs(60)))); // replaces the whole document

    const auto stored = f.firestore.document(root + "old");
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->contains("extra"));
    EXPECT_FALSE(stored->contains("id"));
    // t0 plus 60 seconds is 04:01 UTC, and Nepal is 5 hours 45 minutes ahead, which gives 09:46.
    EXPECT_EQ(stored->value("createdAt"), "2025-03-01T09:46:00.000");

    const QList<Strategy> list = test::waitFor(f.store.load());
    ASSERT_EQ(list.size(), 3) << "a strategy with no readable rule is skipped";
    // "old" now leads because the save replaced its February date with one a minute later than
    // that of "new".
    EXPECT_EQ(list[0].id, "old");
    EXPECT_EQ(list[1].id, "new");
    EXPECT_EQ(list[2].id, "third") << "the document id over a stored one";
    EXPECT_TRUE(f.firestore.document(root + "unreadable")) << "and its document stays";
}

TEST(StrategyStore, AnIdFromALinkReachesOnlyItsOwnDocument)
{
    StoreFixture f;
    f.signIn();
    f.firestore.putDocument("users/u2/strategies/theirs", {{"name", "Theirs"}});
    // Appended to the signed-in user's strategies path, the first id would climb two levels and
    // name the other user's document. A parent step alone, an id with a slash and an empty id are
    // refused as well, for both remove and save.
    for (const QString &id : {QString("../../u2/strategies/theirs"), QString(".."), QString("a/b"), QString()}) {
        EXPECT_ANY_THROW(test::waitFor(f.store.remove(id))) << qPrintable(id);
        EXPECT_ANY_THROW(test::waitFor(f.store.save(sample(id, f.clock.now())))) << qPrintable(id);
    }
    EXPECT_TRUE(f.firestore.document("users/u2/strategies/theirs"));
    // Documents placed with putDocument don't count as writes, so the list stays empty despite the
    // setup above.
    EXPECT_TRUE(f.firestore.writes().isEmpty());
}
