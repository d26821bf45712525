/*
 * Checks how stored configuration text converts to bool and integer, and which value a fake client
 * returns when a key has a server value, a default or neither. The first test builds values
 * straight from text and needs no client. The second takes one client through defaults, a staged
 * server value and two fetches, so each check depends on the steps before it.
 */
#include "core/firebase/firebaseexception.h"
#include "core/firebase/remoteconfigvalue.h"
#include "core/firebase/testing/fakeremoteconfigclient.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(RemoteConfigValue, ConvertsStoredTextOrThrows)
{
    // An empty optional means that the conversion must throw. "1" therefore converts both ways,
    // while "12.5" has to throw for both.
    struct Case {
        const char *text;
        std::optional<bool> asBool;
        std::optional<qint64> asInt;
    };
    const Case cases[] = {
        {"true", true, std::nullopt},
        {"ON", true, std::nullopt},
        {"1", true, 1},
        {"0", false, 0},
        {"", false, std::nullopt},
        {"No", false, std::nullopt},
        {" 42 ", std::nullopt, 42},
        {"-2", std::nullopt, -2},
        {"12.5", std::nullopt, std::nullopt},
        {"maybe", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const RemoteConfigValue value(QString::fromLatin1(c.text), RemoteConfigSource::Remote);
        if (c.asBool)
            EXPECT_EQ(value.asBool(), *c.asBool);
        else
            EXPECT_THROW(value.asBool(), FirebaseException);
        if (c.asInt)
            EXPECT_EQ(value.asInt(), *c.asInt);
        else
            EXPECT_THROW(value.asInt(), FirebaseException);
        EXPECT_EQ(value.asString(), QString::fromLatin1(c.text));
    }
    // A default-built value is not the same as one holding empty text: its asInt() gives 0, where
    // the "" row above must throw.
    const RemoteConfigValue missing;
    EXPECT_EQ(missing.source(), RemoteConfigSource::Static);
    EXPECT_FALSE(missing.asBool());
    EXPECT_EQ(missing.asInt(), 0);
}

TEST(FakeRemoteConfigClient, ServerValuesShowOnlyAfterFetch_DefaultsBelowThem)
{
    test::FakeClock clock;
    FakeRemoteConfigClient client(clock);
    test::waitFor(client.setDefaults({{QStringLiteral("count"), 8}, {QStringLiteral("on"), true}}));
    // Staged on the server side only: reads still give the default, the number 8 read back as the
    // text "8", until fetchAndActivate() runs.
    client.setServerValue(QStringLiteral("count"), 12);

    EXPECT_EQ(
        client.getValue(QStringLiteral("count")), RemoteConfigValue(QStringLiteral("8"), RemoteConfigSource::Default));
    EXPECT_TRUE(test::waitFor(client.fetchAndActivate()));
    EXPECT_EQ(
        client.getValue(QStringLiteral("count")), RemoteConfigValue(QStringLiteral("12"), RemoteConfigSource::Remote));
    EXPECT_EQ(client.getValue(QStringLiteral("on")).source(), RemoteConfigSource::Default);
    EXPECT_EQ(client.getValue(QStringLiteral("absent")).source(), RemoteConfigSource::Static);
    // No server value was set since the last fetch, so the result is false.
    EXPECT_FALSE(test::waitFor(client.fetchAndActivate())) << "nothing new";
}
