#pragma once

#include <QJsonObject>

namespace tessaron::standin {

// The database's total order over canonical values: null < booleans <
// numbers (NaN first, integers and doubles compared by value) < times <
// texts (by UTF-8 bytes) < bytes < references < geo points < arrays < maps.
class ValueOrder {
public:
    // The rank of a value's kind in that order; numbers share one rank.
    static int typeRank(const QJsonObject &value);
    // Negative, zero or positive.
    static int compare(const QJsonObject &a, const QJsonObject &b);
    static bool equals(const QJsonObject &a, const QJsonObject &b) { return compare(a, b) == 0; }
};

} // namespace tessaron::standin
