#include "standinprocess.h"

#include <QFile>
#include <QTcpSocket>

#include <gtest/gtest.h>

using tessaron::test::StandinProcess;

TEST(StandinProcess, SeededStart_AnswersHealthAndSignsInDemoUser_StopEndsIt)
{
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
    const QJsonObject session
        = standin.signIn(QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword());
    EXPECT_FALSE(session.value(QStringLiteral("idToken")).toString().isEmpty());
    EXPECT_EQ(standin.clientEnvironment().value(QStringLiteral("TESSARON_AUTH_EMULATOR_HOST")), standin.hostPort());

    const quint16 port = standin.port();
    standin.stop();
    EXPECT_FALSE(standin.isRunning());
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(probe.waitForConnected(2000)) << "the stand-in still accepts connections";
}

TEST(StandinProcess, Restart_KeepsTheDataFolder)
{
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
