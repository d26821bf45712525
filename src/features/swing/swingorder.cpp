/*
 * Condenses a list of moves and orders a list of rows, in two independent functions without shared
 * state. Merging puts moves into groups, picks a representative for each and orders those by age.
 * Ordering rows works out one key per row, sorts the pairs of row and key, then moves the rows
 * back into the caller's list. Ties in the row orders end at the symbol, so equal figures give a
 * repeatable list.
 */
#include "features/swing/swingorder.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tessaron {

namespace {

// What one row is sorted by, worked out once before the sort: each key walks
// the row's moves, zones or lines.
struct SwingSortKey {
    // Stands for a row without a distance and puts it behind the nearer ones; the rank of 2 below
    // does the same for a row without a headline move.
    double distance = 9999;
    std::optional<QDate> recency;
    int weightRank = 2;
    double volumeRatio = 0;

    static SwingSortKey of(const SwingRow &row, SwingBreakType type, SwingSide side)
    {
        SwingSortKey key;
        if (const auto distance = row.distanceFromLevelPct(side, type))
            key.distance = std::abs(*distance);
        key.recency = row.recencyDate(side, type);
        if (const auto move = row.headline(side, type)) {
            key.weightRank = move->hasWeight() ? 0 : 1;
            key.volumeRatio = move->volumeRatio.value_or(0);
        }
        return key;
    }
};

struct KeyedSwingRow {
    SwingRow row;
    SwingSortKey key;
};

bool byNearness(const KeyedSwingRow &a, const KeyedSwingRow &b)
{
    // Signs are dropped beforehand, so 1.5 % under and 1.5 % over a level tie, and the symbol
    // decides.
    if (a.key.distance != b.key.distance)
        return a.key.distance < b.key.distance;
    return a.row.symbol < b.row.symbol;
}

struct MoveGroup {
    QList<SwingEvent> moves;
};

} // namespace

QList<SwingEvent> collapseSwingMoves(const QList<SwingEvent> &moves)
{
    // Groups in the order of their first move; a dated move joins the group
    // of its day, direction and outcome.
    std::vector<MoveGroup> groups;
    // Holds positions rather than pointers, as a growing vector may move its groups.
    QHash<QString, size_t> groupOfKey;
    for (const SwingEvent &move : moves) {
        if (!move.brokenOn) {
            groups.push_back({{move}});
            continue;
        }
        // A bullish move that has not failed ends in "uh", a bearish failed one in "df", so breaks
        // of one day with different outcomes stay apart.
        const QString key
            = move.brokenOn->toString(Qt::ISODate) + (move.isBullish ? u'u' : u'd') + (move.failed ? u'f' : u'h');
        const auto found = groupOfKey.constFind(key);
        if (found == groupOfKey.cend()) {
            groupOfKey.insert(key, groups.size());
            groups.push_back({{move}});
        } else {
            groups[*found].moves.append(move);
        }
    }

    struct Merged {
        SwingEvent move;
        size_t order;
    };
    std::vector<Merged> merged;
    merged.reserve(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        const QList<SwingEvent> &group = groups[g].moves;
        const bool up = group.first().isBullish;
        QList<SwingEvent> ranked = group;
        std::stable_sort(ranked.begin(), ranked.end(), [up](const SwingEvent &a, const SwingEvent &b) {
            // The lower priority() wins; among equals an upward move prefers the highest level and
            // a downward one the lowest. Levels 101 and 104, both up and of equal priority, leave
            // 104 as best.
            if (a.priority() != b.priority())
                return a.priority() < b.priority();
            return up ? a.level > b.level : a.level < b.level;
        });
        SwingEvent best = ranked.first();
        QList<double> others;
        for (const SwingEvent &move : group) {
            // Equal levels count once: with 104 as best, levels 104, 101, 101 and 99 give
            // extraLevels 2.
            if (move.level != best.level && !others.contains(move.level))
                others.append(move.level);
        }
        best.extraLevels = int(others.size());
        // A best move without a strength borrows the first non-empty one in input order, not in
        // ranked order.
        if (!best.strength) {
            for (const SwingEvent &move : group) {
                if (move.strength && !move.strength->isEmpty()) {
                    best.strength = move.strength;
                    break;
                }
            }
        }
        merged.push_back({best, g});
    }
    std::stable_sort(merged.begin(), merged.end(), [](const Merged &a, const Merged &b) {
        // A move without barsSince counts as 9999 bars old and sinks behind younger ones. The
        // stable sort leaves full ties in the order of their groups' first moves.
        const qint64 barsA = a.move.barsSince.value_or(9999);
        const qint64 barsB = b.move.barsSince.value_or(9999);
        if (barsA != barsB)
            return barsA < barsB;
        return a.move.priority() < b.move.priority();
    });
    QList<SwingEvent> out;
    out.reserve(qsizetype(merged.size()));
    for (const Merged &entry : merged)
        out.append(entry.move);
    return out;
}

void sortSwingRows(QList<SwingRow> &rows, SwingSort sort, SwingSide side, SwingBreakType type)
{
    std::vector<KeyedSwingRow> keyed;
    keyed.reserve(size_t(rows.size()));
    for (const SwingRow &row : std::as_const(rows))
        keyed.push_back({row, SwingSortKey::of(row, type, side)});

    const auto newest = [](const KeyedSwingRow &a, const KeyedSwingRow &b) {
        // Dated rows come before undated ones; equal dates, or none on both sides, fall to
        // nearness.
        if (a.key.recency && b.key.recency && *a.key.recency != *b.key.recency)
            return *a.key.recency > *b.key.recency;
        if (a.key.recency.has_value() != b.key.recency.has_value())
            return a.key.recency.has_value();
        return byNearness(a, b);
    };
    const auto biggest = [](const KeyedSwingRow &a, const KeyedSwingRow &b) {
        // Size counts, not direction: -4 % goes before +3 %.
        const double moveA = std::abs(a.row.changePct);
        const double moveB = std::abs(b.row.changePct);
        if (moveA != moveB)
            return moveA > moveB;
        return byNearness(a, b);
    };
    const auto strongest = [](const KeyedSwingRow &a, const KeyedSwingRow &b) {
        // Volume decides between rows of equal rank, so a weighted move with ratio 1.1 still
        // precedes an unweighted one with 3.
        if (a.key.weightRank != b.key.weightRank)
            return a.key.weightRank < b.key.weightRank;
        if (a.key.volumeRatio != b.key.volumeRatio)
            return a.key.volumeRatio > b.key.volumeRatio;
        return byNearness(a, b);
    };
    const auto byName = [](const KeyedSwingRow &a, const KeyedSwingRow &b) { return a.row.symbol < b.row.symbol; };

    switch (sort) {
    case SwingSort::nearest: std::stable_sort(keyed.begin(), keyed.end(), byNearness); break;
    case SwingSort::newest: std::stable_sort(keyed.begin(), keyed.end(), newest); break;
    case SwingSort::biggestMove: std::stable_sort(keyed.begin(), keyed.end(), biggest); break;
    case SwingSort::strongest: std::stable_sort(keyed.begin(), keyed.end(), strongest); break;
    case SwingSort::name: std::stable_sort(keyed.begin(), keyed.end(), byName); break;
    }
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = std::move(keyed[size_t(i)].row);
}

} // namespace tessaron
