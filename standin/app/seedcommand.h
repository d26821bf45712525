#pragma once

#include <QString>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

struct BackendOptions;

// `tessaron-standin seed`: the demo accounts, their "users/{uid}" documents
// and "app_config/settings" (when the document database is built in), and an
// empty remote_config.json when missing. Safe to repeat. Returns the exit code.
int runSeed(const BackendOptions &options, Clock &clock);

} // namespace tessaron::standin
