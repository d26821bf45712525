#include "standintest.h"

#include <iostream>

namespace tessaron::test {

StandinProcess::Options StandinTest::seededOptions()
{
    StandinProcess::Options options;
    options.seed = true;
    // Closed whatever the hour, so a suite reads the seeded market and inbox
    // even while the real market is open (live ticks fire the seeded alerts);
    // a suite that needs a live session asks for it.
    options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
    return options;
}

bool StandinTest::startStandin(const StandinProcess::Options &options)
{
    s_standin = std::make_unique<StandinProcess>(options);
    s_startError.clear();
    if (!s_standin->start())
        s_startError = s_standin->errorString();
    return s_startError.isEmpty();
}

void StandinTest::stopStandin()
{
    s_standin.reset();
}

void StandinTest::SetUp()
{
    ASSERT_TRUE(s_standin) << "no stand-in was started for this suite";
    ASSERT_TRUE(s_startError.isEmpty()) << s_startError.toStdString();
    ASSERT_TRUE(s_standin->isRunning()) << "the stand-in stopped:\n" << s_standin->log().right(4000).toStdString();
    ASSERT_TRUE(s_standin->clearFaults());
}

void StandinTest::TearDown()
{
    if (HasFailure() && s_standin)
        std::cerr << "stand-in log:\n" << s_standin->log().right(8000).toStdString() << std::endl;
}

QJsonObject StandinTest::signInDemo()
{
    const QJsonObject session
        = s_standin->signIn(QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword());
    EXPECT_FALSE(session.isEmpty()) << "the demo account could not sign in";
    return session;
}

void OpenMarketStandinTest::SetUpTestSuite()
{
    StandinProcess::Options options;
    options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
    if (startStandin(options))
        standin().applyToEnvironment();
}

} // namespace tessaron::test
