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
    void SetUp() override
    {
        QObject::connect(&runner, &AccDistRunner::reported, [this](bool success, const QString &message) {
            reports.append({success, message});
        });
    }
    QString timeframeOf(int call) const { return functions.arguments.at(call).value("timeframe").toString(); }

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
    EXPECT_EQ(functions.arguments.first(), (QVariantMap {{"timeframe", "1_week"}, {"force", true}}));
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
    int call = 0;
    for (const Case &c : cases) {
        reports.clear();
        runner.run(QStringLiteral("1_day"));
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
    EXPECT_TRUE(result.startsWith(QStringLiteral("Error: "))) << result.toStdString();
    EXPECT_TRUE(result.contains(QStringLiteral("Admins only")));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().message.startsWith(QStringLiteral("3 Months: Error - ")));
}

TEST_F(AccDistRunnerTest, RunAll_GoesThroughEveryPeriodInOrder_PastAFailure_AndLocksEveryRunMeanwhile)
{
    runner.runAll();
    const QStringList order {"1_day", "3_day", "1_week", "1_month", "3_month", "6_month", "1_year"};
    for (int i = 0; i < order.size(); ++i) {
        ASSERT_EQ(functions.calls.count(), i + 1) << "one call at a time";
        EXPECT_EQ(timeframeOf(i), order.at(i));
        EXPECT_TRUE(runner.anyRunning());
        // A tap on another card, or on Run All, waits for the sequence.
        runner.run(QStringLiteral("1_year"));
        runner.runAll();
        EXPECT_EQ(functions.calls.count(), i + 1) << "no second call while one runs";
        if (i == 2)
            functions.calls.fail(i, FunctionsException(QStringLiteral("deadline-exceeded"), QStringLiteral("late")));
        else
            functions.calls.answer(i, QVariantMap {{"success", true}, {"entries_count", qint64(10 * i)}});
    }
    EXPECT_FALSE(runner.anyRunning());
    EXPECT_EQ(reports.size(), 7);
    EXPECT_TRUE(runner.result(AccDistTimeframe::oneWeek).startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(runner.result(AccDistTimeframe::oneYear), QStringLiteral("Success: 60 entries processed"));

    // Idle again: a card runs.
    runner.run(QStringLiteral("1_week"));
    EXPECT_EQ(functions.calls.count(), 8);
    EXPECT_TRUE(runner.result(AccDistTimeframe::oneWeek).isEmpty()) << "a new run clears the old result";
}

TEST_F(AccDistRunnerTest, ThePageClosingMidCall_DropsTheOutcome)
{
    auto closing = std::make_unique<AccDistRunner>(functions);
    bool reported = false;
    QObject::connect(closing.get(), &AccDistRunner::reported, [&reported] { reported = true; });
    closing->run(QStringLiteral("1_day"));
    closing.reset();
    functions.calls.answer(0, QVariantMap {{"success", true}});
    EXPECT_FALSE(reported);
}
