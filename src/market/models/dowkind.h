#pragma once

#include <QString>

#include <array>

namespace tessaron {

// The Dow-theory breakout scans, in their fixed order.
enum class DowKind { level, swing, trendline, range };

inline constexpr std::array<DowKind, 4> allDowKinds {
    DowKind::level, DowKind::swing, DowKind::trendline, DowKind::range};

// The key of the kind's list in a "dow" object ("level", "swing", ...).
QString dowKindKey(DowKind kind);

} // namespace tessaron
