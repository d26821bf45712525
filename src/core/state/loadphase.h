#pragma once

#include <QString>

namespace tessaron {

// What a view of a read shows, decided in one place so that no page falls
// through from a failed read to its empty view: what it holds (kept through a
// later failure), else the failure, else "nothing here" once a read answered
// with nothing, else that it loads.
enum class LoadPhase { loading, failed, empty, filled };

constexpr LoadPhase loadPhase(bool hasContent, bool failed, bool answered)
{
    if (hasContent)
        return LoadPhase::filled;
    if (failed)
        return LoadPhase::failed;
    return answered ? LoadPhase::empty : LoadPhase::loading;
}

// The phase as QML reads it: "loading", "failed", "empty" or "filled".
QString loadPhaseName(LoadPhase phase);

} // namespace tessaron
