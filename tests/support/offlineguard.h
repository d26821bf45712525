#pragma once

#include <QString>

#include <functional>

namespace tessaron::test {

// Keeps a test run on this machine. Qt asks the application's proxy factory
// about every connection it opens to a host that is not loopback (its
// network access managers, the QML engine's, plain sockets); the factory
// installed here answers with no usable proxy, so such a connection fails at
// once, before any name lookup or packet, and `refused` is told the host.
// Replaces the factory installed before.
void refuseHostsOffThisMachine(std::function<void(const QString &host)> refused);

// What a test that reached for the host fails with.
QString offMachineMessage(const QString &host);

// The GoogleTest programs' guard: the running test fails with that message.
void failTestsThatReachOffThisMachine();

} // namespace tessaron::test
