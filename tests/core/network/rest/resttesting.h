#pragma once

#include "asynctesting.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/tessaronapiclient.h"
#include "core/platform/idtokensource.h"
#include "scriptedhttpserver.h"

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tessaron::test {

// A token source whose user, tokens and refresh failure tests set.
class FakeIdTokenSource final : public IdTokenSource {
public:
    bool signedIn = true;
    QString cached = QStringLiteral("cached-token");
    QString refreshed = QStringLiteral("fresh-token");
    bool refreshFails = false;
    int cachedCalls = 0;
    int forcedCalls = 0;

    bool hasCurrentUser() const override { return signedIn; }
    QCoro::Task<QString> idToken(bool forceRefresh) override
    {
        if (!forceRefresh) {
            ++cachedCalls;
            co_return cached;
        }
        ++forcedCalls;
        if (refreshFails)
            throw std::runtime_error("token refresh failed");
        cached = refreshed;
        co_return refreshed;
    }
};

// The end of one call: a response or a failure.
struct Outcome {
    std::optional<RestResponse> response;
    std::optional<RestFailure> failure;
    bool done = false;
};

inline QCoro::Task<> capture(QCoro::Task<RestResponse> call, Outcome &out)
{
    try {
        out.response = co_await std::move(call);
    } catch (const RestFailure &failure) {
        out.failure = failure;
    }
    out.done = true;
}

inline Outcome run(QCoro::Task<RestResponse> call)
{
    Outcome out;
    test::waitFor(capture(std::move(call), out));
    return out;
}

inline RestClientOptions optionsFor(const ScriptedHttpServer &server)
{
    RestClientOptions options;
    options.baseUrl = server.baseUrl();
    return options;
}

// A scripted server, a token source and the API client pointed at the server.
template <typename ClockType> class RestFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Close the client's kept-alive connections before the server goes,
        // so the server's sockets are gone by the time it is destroyed.
        client.reset();
        test::settle(std::chrono::milliseconds(50));
    }

    ScriptedHttpServer server;
    ClockType clock;
    FakeIdTokenSource tokens;
    std::unique_ptr<RestClient> client = tessaronApiClient(tokens, clock, optionsFor(server));
};

} // namespace tessaron::test
