#pragma once

#include "standinprocess.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaron::test {

// The fixture of the integration tests: one stand-in for the whole suite,
// seeded with the demo accounts, its market closed whatever the hour,
// started before the suite's first test and stopped after its last. Each
// test starts with it running and without the faults an earlier test left; a failed test prints its log. A suite that
// needs other options defines its own SetUpTestSuite() calling
// startStandin(); one that needs a fresh stand-in per test starts and stops
// it in SetUp() and TearDown().
class StandinTest : public ::testing::Test {
public:
    static StandinProcess::Options seededOptions();

    static void SetUpTestSuite() { startStandin(seededOptions()); }
    static void TearDownTestSuite() { stopStandin(); }

protected:
    // False (and the test that follows fails with the reason) when it could not start.
    static bool startStandin(const StandinProcess::Options &options);
    static void stopStandin();
    static StandinProcess &standin() { return *s_standin; }

    void SetUp() override;
    void TearDown() override;

    // The seeded demo account's session (idToken, refreshToken, localId);
    // fails the test when the sign-in does not work.
    static QJsonObject signInDemo();

private:
    static inline std::unique_ptr<StandinProcess> s_standin;
    static inline QString s_startError;
};

// A suite against the stand-in with its market open; the application's
// clients point at it before any container exists (the REST client reads its
// origin once).
class OpenMarketStandinTest : public StandinTest {
public:
    static void SetUpTestSuite();
};

} // namespace tessaron::test
