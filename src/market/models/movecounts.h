#pragma once

namespace tessaron {

// How a change reads where it is shown, to two decimals: one that shows as
// 0.00 is unchanged; one that is not a number counts nowhere.
enum class ShownMove { up, down, unchanged, none };
ShownMove shownMove(double change);

// Rising, falling and unchanged figures, counted by shownMove.
struct MoveCounts {
    int up = 0;
    int down = 0;
    int unchanged = 0;

    void add(double change);
    bool operator==(const MoveCounts &) const = default;
};

} // namespace tessaron
