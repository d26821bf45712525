/*
 * Calls the accumulation and distribution calculation by name through a function registry, with
 * and without an admin caller, and reads back what it wrote to a document store. Refusals arrive
 * before the call returns, but a real run finishes over the event loop, so its answer lands later
 * in a shared Outcome that the test waits for with settle. While a period runs, a second call for
 * it is turned away; afterwards the period can run again over its old rows.
 */
#include "backendfixture.h"

#include "standin/admin/accdistfunction.h"
#include "standin/core/functionregistry.h"
#include "standin/firestore/documentstore.h"
#include "standin/market/marketservice.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

const QString Root = QStringLiteral("projects/p/databases/(default)/documents");

// The calculation over the simulated market, writing into a store of its own.
class AccDistFunction : public BackendFixture {
protected:
    // The market needs the backend from the base setup, and the calculation is handed both the
    // market and the store, so it is built last and then registered.
    void SetUp() override
    {
        BackendFixture::SetUp();
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
        store = std::make_unique<DocumentStore>(dir.filePath(QStringLiteral("aggregates.sqlite")), clock);
        QString error;
        ASSERT_TRUE(store->open(&error)) << error.toStdString();
        calculation = std::make_unique<AccDistCalculation>(*market, *store, Root, clock);
        calculation->registerIn(registry);
    }
    // Takes things down in the reverse order of SetUp: the calculation was given references to the
    // store and the market, and the market was built on the backend.
    void TearDown() override
    {
        calculation.reset();
        store.reset();
        market.reset();
        BackendFixture::TearDown();
    }

    // answered separates a call still under way from one that ended, as the other two members look
    // the same before an answer and after an empty one.
    struct Outcome {
        bool answered = false;
        QJsonObject result;
        std::optional<QString> refusal;
    };
    // The callback holds its own share of the outcome, so an answer that comes after the test has
    // let go still has somewhere to write.
    std::shared_ptr<Outcome> call(const QJsonValue &data, const std::optional<AuthClaims> &caller)
    {
        auto outcome = std::make_shared<Outcome>();
        registry.call(QStringLiteral("calculate_accumulation_distribution"), data, caller,
            [outcome](const QJsonValue &result, const std::optional<FunctionsError> &refusal) {
                outcome->answered = true;
                outcome->result = result.toObject();
                if (refusal)
                    outcome->refusal = refusal->status();
            });
        return outcome;
    }
    static QJsonObject week() { return {{QStringLiteral("timeframe"), QStringLiteral("1_week")}, {"force", true}}; }
    static AuthClaims person(bool admin)
    {
        AuthClaims claims;
        claims.uid = admin ? QStringLiteral("admin-uid") : QStringLiteral("demo-uid");
        claims.admin = admin;
        return claims;
    }
    QList<StoredDocument> stored(const QString &timeframe) const
    {
        QString error;
        return store->collection(
            *ResourcePath::fromRelative(QStringLiteral("broker_aggregates/data"), &error), timeframe, false);
    }
    // The turns are bounded so that a run which never answers fails the test instead of hanging
    // it. Callers must still check the outcome afterwards.
    void settle(const std::shared_ptr<Outcome> &outcome)
    {
        for (int i = 0; i < 10000 && !outcome->answered; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<MarketService> market;
    std::unique_ptr<DocumentStore> store;
    std::unique_ptr<AccDistCalculation> calculation;
    // A new fixture object is made for each test, so the function is registered once per registry.
    FunctionRegistry registry;
};

} // namespace

TEST_F(AccDistFunction, OnlyASignedInAdmin_WithAKnownTimeframe_StartsIt)
{
    // "1 Week" is the label used in messages, not the accepted key "1_week". No row needs settle,
    // as the refusal must be there when the call returns.
    const struct {
        const char *name;
        QJsonValue data;
        std::optional<AuthClaims> caller;
        const char *refusal;
    } cases[] = {
        {"signed out", week(), std::nullopt, "UNAUTHENTICATED"},
        {"no claim", week(), person(false), "PERMISSION_DENIED"},
        {"another period", QJsonObject {{"timeframe", "2_week"}}, person(true), "INVALID_ARGUMENT"},
        {"its label", QJsonObject {{"timeframe", "1 Week"}}, person(true), "INVALID_ARGUMENT"},
        {"not a text", QJsonObject {{"timeframe", 7}}, person(true), "INVALID_ARGUMENT"},
        {"no timeframe", QJsonObject {}, person(true), "INVALID_ARGUMENT"},
    };
    for (const auto &c : cases) {
        const auto outcome = call(c.data, c.caller);
        ASSERT_TRUE(outcome->answered) << c.name;
        EXPECT_EQ(outcome->refusal.value_or(QString()), QString::fromLatin1(c.refusal)) << c.name;
    }
    EXPECT_TRUE(stored(QStringLiteral("1_week")).isEmpty()) << "nothing written";
}

TEST_F(AccDistFunction, AWeek_WritesEveryBrokersFlows_AndASecondRunWaitsForTheFirst)
{
    const auto first = call(week(), person(true));
    EXPECT_FALSE(first->answered) << "written over the event loop";
    EXPECT_TRUE(calculation->isRunning(QStringLiteral("1_week")));

    // Made before the event loop has turned, so the first run cannot have ended. It is answered at
    // once as an ordinary result with success false, not as an error, and it is not queued.
    const auto second = call(week(), person(true));
    ASSERT_TRUE(second->answered);
    EXPECT_FALSE(second->refusal.has_value());
    EXPECT_FALSE(second->result.value(u"success").toBool());
    EXPECT_EQ(second->result.value(u"message").toString(), QStringLiteral("The 1 Week calculation is still running."));

    settle(first);
    ASSERT_TRUE(first->answered);
    EXPECT_TRUE(first->result.value(u"success").toBool());
    const QList<StoredDocument> documents = stored(QStringLiteral("1_week"));
    ASSERT_FALSE(documents.isEmpty());
    EXPECT_EQ(first->result.value(u"entries_count").toInteger(), documents.size());
    for (const StoredDocument &document : documents) {
        // An integer is stored as a text and a double as a JSON number, so the lambda reads
        // whichever one the field holds.
        auto number = [&document](const char *field) {
            const QJsonObject value = document.fields.value(QLatin1String(field)).toObject();
            return value.contains(u"integerValue") ? value.value(u"integerValue").toString().toDouble()
                                                   : value.value(u"doubleValue").toDouble();
        };
        // Amounts may be off by about a hundredth, while the quantities below are whole units and
        // must match exactly.
        EXPECT_NEAR(number("acc_amt"), number("buy_amt") - number("sell_amt"), 0.011);
        EXPECT_EQ(number("acc_qty"), number("buy_qty") - number("sell_qty"));
    }

    // Once it ended, the period runs again and replaces its rows.
    const auto again = call(week(), person(true));
    settle(again);
    EXPECT_TRUE(again->result.value(u"success").toBool());
    // The same count after a second run shows that the rows were replaced, not added to.
    EXPECT_EQ(stored(QStringLiteral("1_week")).size(), documents.size());
    EXPECT_FALSE(calculation->isRunning(QStringLiteral("1_week")));
}
