/*
 * Tests the limits on device codes by calling the registered functions directly as one account.
 * The fixture wires a document store in a temporary directory, an outbox and a movable clock into
 * the functions; a thrown error becomes an Outcome, and the outbox yields both the number of codes
 * mailed and the newest code. Expected limits come from the same rules object that is passed at
 * registration, so the tests follow its values.
 */
#include "fakeclock.h"
#include "standin/core/functionregistry.h"
#include "standin/core/outbox.h"
#include "standin/firestore/devicesessionfunctions.h"
#include "standin/firestore/documentstore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tessaron::standin {
namespace {

struct Outcome {
    QString status; // empty when the call succeeded
    QString message;
    QJsonObject details;
};

// The callables over a fresh store, called without HTTP by one signed-in account.
class DeviceCodeLimitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        ASSERT_TRUE(m_store.open(&error)) << error.toStdString();
        registerDeviceSessionFunctions(m_functions, m_store, m_outbox, m_clock, m_rules);
        m_caller.uid = QStringLiteral("u1");
        m_caller.email = QStringLiteral("someone@example.com");
    }

    Outcome call(const char *name, QJsonObject data)
    {
        try {
            // The function's result is dropped; the callers only need to know whether it threw.
            m_functions.call(QString::fromLatin1(name), data, m_caller);
            return {};
        } catch (const FunctionsError &error) {
            return {error.status(), error.message(), error.details().toObject()};
        }
    }
    static QJsonObject device(const QString &id)
    {
        return {{QStringLiteral("deviceId"), id}, {QStringLiteral("name"), QStringLiteral("Device ") + id},
            {QStringLiteral("platform"), QStringLiteral("linux")}};
    }
    Outcome askForCode(const QString &deviceId)
    {
        QJsonObject data = device(deviceId);
        data.insert(QStringLiteral("forceEmail"), true);
        return call("begin_device_session", data);
    }
    Outcome guess(const QString &deviceId, const QString &code)
    {
        QJsonObject data = device(deviceId);
        data.insert(QStringLiteral("code"), code);
        return call("verify_device_otp", data);
    }
    qsizetype mailedCodes() const { return m_outbox.messages().size(); }
    QString newestCode() const
    {
        const QJsonArray messages = m_outbox.messages();
        return messages.isEmpty() ? QString() : messages.last().toObject().value(QStringLiteral("oobCode")).toString();
    }
    // Five wrong codes from the device; how many the server judged (rather than refused unread).
    int guessWrong(const QString &deviceId)
    {
        int judged = 0;
        for (int i = 0; i < 5; ++i) {
            // Guesses are zero-padded to six digits, so 7 becomes 000007. The counter runs on
            // across calls, so no number is tried twice, and a guess that hits the newest code is
            // swapped for the next number, which cannot equal it.
            QString wrong = QStringLiteral("%1").arg(m_nextGuess++, 6, 10, QLatin1Char('0'));
            if (wrong == newestCode())
                wrong = QStringLiteral("%1").arg(m_nextGuess++, 6, 10, QLatin1Char('0'));
            const Outcome outcome = guess(deviceId, wrong);
            EXPECT_FALSE(outcome.status.isEmpty()) << "a wrong code was taken";
            if (outcome.status == QLatin1String("INVALID_ARGUMENT"))
                ++judged;
        }
        return judged;
    }

    // Declared first because the store and outbox take their paths from it. Members are destroyed
    // in reverse order, so the directory is removed only after both are gone.
    QTemporaryDir m_dir;
    tessaron::test::FakeClock m_clock; // 2025-01-05 04:00 UTC, 09:45 in Nepal
    DocumentStore m_store {m_dir.filePath(QStringLiteral("firestore.sqlite")), m_clock};
    Outbox m_outbox {m_dir.filePath(QStringLiteral("outbox"))};
    FunctionRegistry m_functions;
    DeviceSlotRules m_rules;
    AuthClaims m_caller;
    int m_nextGuess = 0;
};

TEST_F(DeviceCodeLimitsTest, AlternatingDeviceIds_GetOneCodeAndItsTriesPerWait)
{
    int judged = 0;
    // The clock stands still for all 20 rounds, so 100 wrong guesses are sent while only the first
    // request is granted. Switching ids must gain neither a code nor tries: the guesses judged
    // over both ids add up to one code's allowance.
    for (int round = 0; round < 20; ++round) {
        const QString id = round % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B");
        const Outcome asked = askForCode(id);
        if (round == 0) {
            ASSERT_TRUE(asked.status.isEmpty()) << asked.message.toStdString();
        } else {
            EXPECT_EQ(asked.status, QStringLiteral("RESOURCE_EXHAUSTED")) << "round " << round;
            const qint64 retry = asked.details.value(QStringLiteral("retryAfterSeconds")).toInteger();
            EXPECT_GT(retry, 0);
            EXPECT_LE(retry, m_rules.resendAfter.count());
        }
        judged += guessWrong(id);
    }
    EXPECT_EQ(mailedCodes(), 1);
    EXPECT_EQ(judged, m_rules.codeAttempts);

    // Once the wait is over the other device's code replaces the first, with its own tries.
    m_clock.advance(m_rules.resendAfter);
    ASSERT_TRUE(askForCode(QStringLiteral("B")).status.isEmpty());
    EXPECT_EQ(mailedCodes(), 2);
    // The first code's tries were used up above, so success here shows that the new code does not
    // inherit them.
    EXPECT_TRUE(guess(QStringLiteral("B"), newestCode()).status.isEmpty());
}

TEST_F(DeviceCodeLimitsTest, CodesOfADay_AreCappedForTheAccount_UntilMidnightInNepal)
{
    for (int round = 0; round < m_rules.codesPerDay; ++round) {
        const Outcome asked = askForCode(round % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        ASSERT_TRUE(asked.status.isEmpty()) << "round " << round << ": " << asked.message.toStdString();
        // Moving past the wait after each grant, the last included, leaves the daily cap as the
        // reason for the refusals that follow.
        m_clock.advance(m_rules.resendAfter);
    }
    // C has not asked for a code before, so its refusal shows that the cap belongs to the account
    // and not to the device.
    for (const char *id : {"A", "B", "C"}) {
        const Outcome refused = askForCode(QString::fromLatin1(id));
        EXPECT_EQ(refused.status, QStringLiteral("RESOURCE_EXHAUSTED")) << id;
        // Nepal is 5 hours 45 minutes ahead of UTC, so its midnight falls at 18:15 UTC; at 17:15
        // UTC the expected wait would be 3600 seconds.
        EXPECT_EQ(refused.details.value(QStringLiteral("retryAfterSeconds")).toInteger(),
            m_clock.now().secsTo(QDateTime(QDate(2025, 1, 5), QTime(18, 15), Qt::UTC)))
            << "midnight in Nepal";
    }
    EXPECT_EQ(mailedCodes(), m_rules.codesPerDay);

    // Exactly midnight, not a second later: the first instant of the new day must already allow a
    // code again.
    m_clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(18, 15), Qt::UTC));
    EXPECT_TRUE(askForCode(QStringLiteral("C")).status.isEmpty()) << "a new day";
    EXPECT_EQ(mailedCodes(), m_rules.codesPerDay + 1);
}

} // namespace
} // namespace tessaron::standin
