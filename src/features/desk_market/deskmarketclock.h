#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// Whether the market is open and the market's "as of" label; `open` is none
// until a market summary has arrived.
struct DeskMarketClock {
    std::optional<bool> open;
    std::optional<QString> asOf;

    // The clock time at the end of the label ("3:00 PM"), upper-case AM/PM only.
    std::optional<QString> time() const;
    // The label without its trailing time; none when nothing is left.
    std::optional<QString> day() const;
    bool operator==(const DeskMarketClock &) const = default;
};

// The freshness pill of the dashboard: the trailing clock time while live,
// the label before it when closed. Its pattern wants the comma and the time
// at the very end, so it reads some labels differently from the clock's.
struct HomeFreshness {
    std::optional<QString> text;
    bool live = false;
    bool operator==(const HomeFreshness &) const = default;
};
// `hasSummary` false: no text, not live.
HomeFreshness homeMarketFreshness(bool hasSummary, const QString &marketStatus, const std::optional<QString> &asOf);

// One segment of the breadth bar: which count, its flex share and whether a
// 2 px gap stands before it. Zero counts are left out.
struct DeskBreadthSegment {
    enum Kind { up, flat, down } kind = up;
    int flex = 0;
    bool gapBefore = false;
    bool operator==(const DeskBreadthSegment &) const = default;
};
// Empty when every count is 0 (the bar is then a bare track); negative counts
// count as 0.
QList<DeskBreadthSegment> deskBreadthSegments(int up, int flat, int down);

} // namespace tessaron
