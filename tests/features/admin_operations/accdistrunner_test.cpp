/*
 * Exercises the calculation runner against a functions fake whose calls stay open until the test
 * answers or fails them by index, so the state between a request and its reply can be checked. The
 * fixture hands the fake to the runner and collects the reports it signals; the tests start runs
 * with run or runAll, settle the calls in the order they need, then read results, running flags
 * and reports. Call indices count from zero within one test, so an index passed to answer or fail
 * has to match the order in which the runs were started.
 */
#include "features/admin_operations/accdistrunner.h"

#include "core/firebase/firebasefunctions.h"
#include "core/firebase/functionsexception.h"

#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The calculation's calls, answered when the test says.
class HeldFunctions : public FirebaseFunctions {
public:
    QCoro::Task<QVariant> call(QString name, QVariant args, HttpsCallableOptions options) override
    {
        // Name, arguments and timeout are noted before the call is left open, so the same index
        // finds them in the three lists and in calls. Arguments that were not a map would be noted
        // as an empty one.
        names.append(name);
        arguments.append(args.toMap());
        timeouts.append(options.timeout);
        return calls.call();
    }

    test::HeldCalls<QVariant> calls;
    QStringList names;
    QList<QVariantMap> arguments;
    QList<std::chrono::milliseconds> timeouts;
};

struct Reported {
    bool success;
    QString message;
};

class AccDistRunnerTest : public ::testing::Test {
protected:
    // Connected before a test body runs, so a report from the very first run is caught.
    void SetUp() override
    {
        QObject::connect(&runner, &AccDistRunner::reported, [this](bool success, const QString &message) {
            reports.append({success, message});
        });
    }
    // The call must already have been made: at() accepts no index past the end of the list, which
    // is why the tests assert the count first.
    QString timeframeOf(int call) const { return functions.arguments.at(call).value("timeframe").toString(); }

    // Declared before the runner, which is built from it, and therefore destroyed after it.
    HeldFunctions functions;
    AccDistRunner runner {functions};
    QList<Reported> reports;
};

} // namespace

TEST_F(AccDistRunnerTest, OneWeek_SendsTheTimeframeAndForce_WithTheLongTimeout)
{
    runner.run(QStringLiteral("1_week"));
    ASSERT_EQ(functions.calls.count(), 1);
    EXPECT_EQ(functions.names.first(), QStringLiteral("calculate_accumulation_distribution"));
    // The whole map is compared, so an extra argument fails the test as surely as a missing one.
    EXPECT_EQ(functions.arguments.first(), (QVariantMap {{"timeframe", "1_week"}, {"force", true}}));
    // Compared across units: 600 seconds equals a recorded 600000 milliseconds.
    EXPECT_EQ(functions.timeouts.first(), std::chrono::seconds(600));
    EXPECT_TRUE(runner.anyRunning());
}

TEST_F(AccDistRunnerTest, Replies_WithTheirDefaults_BecomeTheResultAndTheSnackBar)
{
    struct Case {
        const char *name;
        QVariant reply;
        const char *result;
        bool success;
        const char *snack;
    };
    // A missing count is read as 0 and a missing success as a refusal, but a value of the wrong
    // kind is an error. 12.5 is not rounded to 12, and the text "true" is not taken for a flag
    // although QVariant could convert it.
    const Case cases[] = {
        {"counted", QVariantMap {{"success", true}, {"entries_count", qint64(1250)}}, "Success: 1250 entries processed",
            true, "1 Day: 1250 entries processed"},
        {"no count", QVariantMap {{"success", true}}, "Success: 0 entries processed", true,
            "1 Day: 0 entries processed"},
        {"refused without a message", QVariantMap {{"success", false}}, "Failed: Unknown result", false,
            "1 Day: Unknown result"},
        {"no success", QVariantMap {{"message", "Still running"}}, "Failed: Still running", false,
            "1 Day: Still running"},
        {"decimal count", QVariantMap {{"success", true}, {"entries_count", 12.5}},
            "Error: \"entries_count\" of the reply is not a whole number", false,
            "1 Day: Error - \"entries_count\" of the reply is not a whole number"},
        {"success as text", QVariantMap {{"success", "true"}}, "Error: \"success\" of the reply is not a flag", false,
            "1 Day: Error - \"success\" of the reply is not a flag"},
        {"not a map", QVariant(QVariantList {1, 2}), "Error: the reply is not a map", false,
            "1 Day: Error - the reply is not a map"},
    };
    // The fake keeps its calls through the whole loop, so the index runs on from case to case
    // while the reports start afresh.
    int call = 0;
    for (const Case &c : cases) {
        reports.clear();
        runner.run(QStringLiteral("1_day"));
        // The test does not wait after this: result, report and cleared running flag must be in
        // place when answer returns.
        functions.calls.answer(call++, c.reply);
        EXPECT_EQ(runner.result(AccDistTimeframe::oneDay), QString::fromUtf8(c.result)) << c.name;
        ASSERT_EQ(reports.size(), 1) << c.name;
        EXPECT_EQ(reports.first().success, c.success) << c.name;
        EXPECT_EQ(reports.first().message, QString::fromUtf8(c.snack)) << c.name;
        EXPECT_FALSE(runner.anyRunning()) << c.name;
    }
}

TEST_F(AccDistRunnerTest, AFailedCall_IsAnError_WithTheCallsText)
{
    runner.run(QStringLiteral("3_month"));
    functions.calls.fail(0, FunctionsException(QStringLiteral("permission-denied"), QStringLiteral("Admins only")));
    const QString result = runner.result(AccDistTimeframe::threeMonth);
    // Only the prefix and the call's own text are pinned; the wording between them may change
    // without breaking the test.
    EXPECT_TRUE(result.startsWith(QStringLiteral("Error: "))) << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("Admins only")));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().message.startsWith(QStringLiteral("3 Months: Error - ")));
}

TEST_F(AccDistRunnerTest, RunAll_GoesThroughEveryPeriodInOrder_PastAFailure_AndIsLockedMeanwhile)
{
    runner.runAll();
    const QStringList order {"1_day", "3_day", "1_week", "1_month", "3_month", "6_month", "1_year"};
    for (int i = 0; i < order.size(); ++i) {
        // Call i+1 may start only once call i has settled. An assert, because the lines below use
        // i as an index into the recorded calls.
        ASSERT_EQ(functions.calls.count(), i + 1) << "one call at a time";
        EXPECT_EQ(timeframeOf(i), order.at(i));
        EXPECT_TRUE(runner.anyRunning());
        // Run All again, or the running period's own card, asks nothing.
        runner.runAll();
        runner.run(order.at(i));
        EXPECT_EQ(functions.calls.count(), i + 1) << "no second call of " << order.at(i).toStdString();
        // The third period, 1_week, fails. The count asserted at the top of the next round shows
        // that the sequence goes on to 1_month.
        if (i == 2)
            functions.calls.fail(i, FunctionsException(QStringLiteral("deadline-exceeded"), QStringLiteral("late")));
        else
            functions.calls.answer(i, QVariantMap {{"success", true}, {"entries_count", qint64(10 * i)}});
    }
    EXPECT_FALSE(runner.anyRunning());
    // Seven periods give seven reports, so the failed one is reported like the others.
    EXPECT_EQ(reports.size(), 7);
    EXPECT_TRUE(runner.result(AccDistTimeframe::oneWeek).startsWith(QStringLiteral("Error: ")));
    // 1_year is index 6 of the order, and its reply counted 10 * 6 = 60 entries.
    EXPECT_EQ(runner.result(AccDistTimeframe::oneYear), QStringLiteral("Success: 60 entries processed"));

    // Idle again: a card runs.
    runner.run(QStringLiteral("1_week"));
    // Seven calls of the sequence and this one.
    EXPECT_EQ(functions.calls.count(), 8);
    EXPECT_TRUE(runner.result(AccDistTimeframe::oneWeek).isEmpty()) << "a new run clears the old result";
}

TEST_F(AccDistRunnerTest, OnlyACardsOwnRunLocksIt_OtherCardsStartAtOnce_AlsoDuringRunAll)
{
    runner.run(QStringLiteral("1_day"));
    runner.run(QStringLiteral("1_year")); // beside it
    ASSERT_EQ(functions.calls.count(), 2);
    EXPECT_EQ(timeframeOf(1), QStringLiteral("1_year"));
    EXPECT_TRUE(runner.isRunning(AccDistTimeframe::oneDay));
    EXPECT_TRUE(runner.isRunning(AccDistTimeframe::oneYear));
    EXPECT_FALSE(runner.isRunning(AccDistTimeframe::oneWeek));
    runner.runAll();
    EXPECT_EQ(functions.calls.count(), 2) << "Run All waits until nothing runs";

    // Answered out of order, the second call before the first, so a reply has to reach the card
    // that asked for it.
    functions.calls.answer(1, QVariantMap {{"success", true}, {"entries_count", qint64(5)}});
    EXPECT_FALSE(runner.isRunning(AccDistTimeframe::oneYear));
    EXPECT_TRUE(runner.isRunning(AccDistTimeframe::oneDay)) << "each card keeps its own flag";
    EXPECT_EQ(runner.result(AccDistTimeframe::oneYear), QStringLiteral("Success: 5 entries processed"));
    functions.calls.answer(0, QVariantMap {{"success", true}});

    // A card the sequence has not reached yet runs at once, and again in turn.
    runner.runAll();
    ASSERT_EQ(functions.calls.count(), 3);
    EXPECT_EQ(timeframeOf(2), QStringLiteral("1_day"));
    runner.run(QStringLiteral("6_month"));
    ASSERT_EQ(functions.calls.count(), 4);
    EXPECT_EQ(timeframeOf(3), QStringLiteral("6_month"));
    // The 6_month reply comes while the sequence still waits for 1_day. It settles its own card
    // and must not move the sequence on.
    functions.calls.answer(3, QVariantMap {{"success", false}, {"message", "busy"}});
    EXPECT_EQ(runner.result(AccDistTimeframe::sixMonth), QStringLiteral("Failed: busy"));
    functions.calls.answer(2, QVariantMap {{"success", true}});
    // Calls 4 to 9 are the six periods left after 1_day: 3_day is 4, 1_week 5, 1_month 6, 3_month
    // 7, 6_month 8 and 1_year 9. The early 6_month run was call 3 and does not take the place of
    // call 8.
    for (int call = 4; call < 10; ++call) {
        ASSERT_EQ(functions.calls.count(), call + 1);
        functions.calls.answer(call, QVariantMap {{"success", true}});
    }
    EXPECT_EQ(timeframeOf(8), QStringLiteral("6_month")) << "run again in its turn";
    EXPECT_EQ(timeframeOf(9), QStringLiteral("1_year"));
    EXPECT_FALSE(runner.anyRunning());
}
