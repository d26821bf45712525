#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace tessaron {

// A key that sorts after every present key whichever the direction: an
// invalid value, null (undefined or null from QML) or NaN.
bool isMissingSortKey(const QVariant &key);

// Natural order of two present keys: numbers by value (integers and reals
// together), dates and times chronologically, texts by UTF-16 code unit (so
// "B" < "a"). Keys that do not compare (different kinds) count as equal.
int compareSortKeys(const QVariant &a, const QVariant &b);

// The one order of every ranked list and sorted table: indices into `keys`
// by key in the direction asked, missing keys last either way; equal keys by
// `ties` (the rows' symbols, one per key, or none) ascending either way, then
// as given. A rank is a place in this order, so it reads 1, 2, 3 down the
// list however many rows tie.
QList<int> rankedOrder(const QList<QVariant> &keys, bool ascending, const QStringList &ties = {});

} // namespace tessaron
