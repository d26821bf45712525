#pragma once

#include "asynctesting.h"
#include "fakeclock.h"
#include "scriptedhttpserver.h"

#include <chrono>

namespace tessaron::test {

// A reply whose head announces far more body than ever comes: a byte of it,
// and whatever drip() adds.
inline ScriptedResponse drippingReply(const QByteArray &contentType = "application/json")
{
    ScriptedResponse drip;
    drip.headers = {{"Content-Type", contentType}, {"Content-Length", "100000"}};
    drip.parts = {"{"};
    drip.keepOpen = true;
    return drip;
}

// Moves the fake clock on by `total`, a step at a time, and after each step
// gives every open stream of the server one more byte: never quiet long
// enough for an idle time-out, never done either.
inline void drip(ScriptedHttpServer &server, FakeClock &clock, std::chrono::milliseconds total,
    std::chrono::milliseconds step = std::chrono::seconds(3))
{
    for (std::chrono::milliseconds left = total; left.count() > 0; left -= step) {
        clock.advance(std::min(step, left));
        server.push(" ");
        settle(std::chrono::milliseconds(20));
    }
}

} // namespace tessaron::test
