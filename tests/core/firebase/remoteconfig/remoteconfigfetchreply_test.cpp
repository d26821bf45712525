/*
 * Feeds reply bodies to RemoteConfigFetchReply::parse and checks the state and entries it returns,
 * or the FirebaseException it throws for a malformed body. It needs no server or clock, since
 * parse works on the text alone.
 */
#include "core/firebase/firebaseexception.h"
#include "core/firebase/remoteconfig/remoteconfigfetchreply.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tessaron;
using State = RemoteConfigFetchReply::State;

TEST(RemoteConfigFetchReply, Parse_ReadsStateAndTextValuesOrFailsCleanly)
{
    struct Case {
        const char *body;
        std::optional<State> state; // none: malformed
        QMap<QString, QString> entries;
    };
    // Numbers and booleans turn into their text, so 40 reads "40" and true reads "true". Entries
    // without a state count as an update, and EMPTY_CONFIG reads as no template, with its entries
    // dropped. One null or nested value makes the whole reply malformed instead of being skipped.
    // The last body lacks its closing brace.
    const Case cases[] = {
        {R"({"entries":{"a":"1","b":"x y"},"state":"UPDATE"})", State::Update,
            {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("x y")}}},
        {R"({"entries":{"n":40,"f":true,"d":1.5},"state":"UPDATE"})", State::Update,
            {{QStringLiteral("n"), QStringLiteral("40")}, {QStringLiteral("f"), QStringLiteral("true")},
                {QStringLiteral("d"), QStringLiteral("1.5")}}},
        {R"({"state":"UPDATE"})", State::Update, {}},
        {R"({"state":"NO_TEMPLATE"})", State::NoTemplate, {}},
        {R"({"state":"EMPTY_CONFIG","entries":{"a":"1"}})", State::NoTemplate, {}},
        {R"({"state":"NO_CHANGE"})", State::NoChange, {}},
        {R"({"entries":{"a":"b"}})", State::Update, {{QStringLiteral("a"), QStringLiteral("b")}}},
        {"", std::nullopt, {}},
        {"<html>busy</html>", std::nullopt, {}},
        {R"(["a"])", std::nullopt, {}},
        {R"({"entries":["a"]})", std::nullopt, {}},
        {R"({"entries":{"a":null}})", std::nullopt, {}},
        {R"({"entries":{"a":{"b":"c"}}})", std::nullopt, {}},
        {R"({"state":7,"entries":{}})", std::nullopt, {}},
        {R"({"entries":{"a":"1"})", std::nullopt, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        if (!c.state) {
            try {
                // Only a FirebaseException is caught, so a parser that lets another type out fails
                // the test.
                RemoteConfigFetchReply::parse(c.body);
                ADD_FAILURE() << "accepted";
            } catch (const FirebaseException &error) {
                EXPECT_EQ(error.code(), QStringLiteral("internal"));
                EXPECT_EQ(error.plugin(), QStringLiteral("firebase_remote_config"));
            }
            continue;
        }
        const RemoteConfigFetchReply reply = RemoteConfigFetchReply::parse(c.body);
        EXPECT_EQ(reply.state, *c.state);
        EXPECT_EQ(reply.entries, c.entries);
    }
}
