#include "standinprocess.h"

#include <QFile>
#include <QTcpSocket>

#include <gtest/gtest.h>

using tessaron::test::StandinProcess;

TEST(StandinProcess, SeededStart_AnswersHealthAndSignsInDemoUser_StopEndsIt)
{
    // Seeding creates the demo account; without it the sign-in below would have no user to find.
    StandinProcess::Options options;
    options.seed = true;
    StandinProcess standin(options);
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    EXPECT_TRUE(standin.isRunning());
    EXPECT_GT(standin.port(), 0);
    EXPECT_EQ(standin.baseUrl().toString(), QStringLiteral("http://127.0.0.1:%1").arg(standin.port()));
    EXPECT_TRUE(QFile::exists(standin.dataDir() + QStringLiteral("/auth.sqlite")));

    const auto health = standin.request("GET", QStringLiteral("/health"));
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.json().value(QStringLiteral("status")).toString(), QStringLiteral("ok"));
    // A failed sign-in gives an empty object, so the missing idToken reads as an empty string and
    // fails the check without a crash.
    const QJsonObject session
        = standin.signIn(QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword());
    EXPECT_FALSE(session.value(QStringLiteral("idToken")).toString().isEmpty());
    EXPECT_EQ(standin.clientEnvironment().value(QStringLiteral("TESSARON_AUTH_EMULATOR_HOST")), standin.hostPort());

    // Read before stop(), so the probe targets the port the server really used, whatever port()
    // returns afterwards.
    const quint16 port = standin.port();
    standin.stop();
    EXPECT_FALSE(standin.isRunning());
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    // A refused connection and a timeout both give false; 2000 ms is the longest the probe waits.
    EXPECT_FALSE(probe.waitForConnected(2000)) << "the stand-in still accepts connections";
}

TEST(StandinProcess, Restart_KeepsTheDataFolder)
{
    // No seed here: the account signed up below can only be found after the restart if the data
    // folder survived it.
    StandinProcess standin;
    ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
    const auto signUp = standin.postJson(QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k"),
        {{QStringLiteral("email"), QStringLiteral("kept@example.com")},
            {QStringLiteral("password"), QStringLiteral("secret-1")}});
    ASSERT_EQ(signUp.status, 200);

    ASSERT_TRUE(standin.restart()) << standin.errorString().toStdString();
    EXPECT_FALSE(standin.signIn(QStringLiteral("kept@example.com"), QStringLiteral("secret-1")).isEmpty());
}

TEST(StandinProcess, ChildThatCannotStart_ReportsWhyWithItsLog)
{
    StandinProcess::Options options;
    options.extraArguments = {QStringLiteral("--no-such-option")};
    StandinProcess standin(options);
    EXPECT_FALSE(standin.start());
    EXPECT_FALSE(standin.isRunning());
    EXPECT_TRUE(standin.errorString().contains(QStringLiteral("no-such-option")))
        << standin.errorString().toStdString();
}

TEST(StandinProcess, AClockStartedAtAMoment_RunsOnFromThere_AndTheMarketFollowsIt)
{
    // Monday 15 March 2027, 12:00 in Nepal: a session day, an hour in.
    const QDateTime monday(QDate(2027, 3, 15), QTime(6, 15), Qt::UTC);
    struct Case {
        const char *name;
        QStringList arguments;
        QByteArray environment;
        QDateTime expected;
    };
    // A moment without an offset is read as Nepal time, UTC+05:45, so 12:00 becomes 06:15 UTC. The
    // last case gives two different days, and the 15th from the argument must win over the 20th
    // from the environment.
    const Case cases[] = {
        {"--now in Nepal time", {QStringLiteral("--now"), QStringLiteral("2027-03-15T12:00")}, {}, monday},
        {"--now with an offset", {QStringLiteral("--now=2027-03-15T06:15:00Z")}, {}, monday},
        {"the environment", {}, "2027-03-20T12:00:00+05:45", QDateTime(QDate(2027, 3, 20), QTime(6, 15), Qt::UTC)},
        {"--now over the environment", {QStringLiteral("--now"), QStringLiteral("2027-03-15T12:00")},
            "2027-03-20T12:00", monday},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The child picks the variable up when it starts, so it is set before start(). It is
        // removed before the ASSERT, which could otherwise return and leave it set for later
        // tests.
        qputenv("TESSARON_STANDIN_NOW", c.environment);
        StandinProcess::Options options;
        options.extraArguments = c.arguments;
        StandinProcess standin(options);
        const bool started = standin.start();
        qunsetenv("TESSARON_STANDIN_NOW");
        ASSERT_TRUE(started) << standin.errorString().toStdString();
        const QJsonObject market = standin.request("GET", QStringLiteral("/__standin/market")).json();
        const QDateTime now = QDateTime::fromString(market[u"now"].toString(), Qt::ISODateWithMs);
        // The clock keeps running after the start, so the answer is checked against a window: for
        // 06:15:00 anything from there up to, but not including, 06:16:00 passes.
        EXPECT_GE(now, c.expected);
        EXPECT_LT(now, c.expected.addSecs(60));
        // Saturday 20 March has no session: the market day is the Thursday before.
        const bool saturday = c.expected.date().dayOfWeek() == Qt::Saturday;
        EXPECT_EQ(market[u"open"].toBool(), !saturday);
        EXPECT_EQ(market[u"marketDay"].toString(), saturday ? u"2027-03-18" : u"2027-03-15");
    }
}

TEST(StandinProcess, AMomentThatIsNotOne_StopsTheStartWithWhy)
{
    // A date without a time, a plain word, and a well-formed text naming a day that does not
    // exist, as February 2027 has 28 days.
    for (const QString &moment :
        {QStringLiteral("2027-03-15"), QStringLiteral("tomorrow"), QStringLiteral("2027-02-30T12:00")}) {
        StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--now"), moment};
        StandinProcess standin(options);
        EXPECT_FALSE(standin.start()) << moment.toStdString();
        EXPECT_TRUE(standin.errorString().contains(QStringLiteral("not an ISO-8601 moment")))
            << standin.errorString().toStdString();
    }
}
