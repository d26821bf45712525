/*
 * Orders two canonical values by ranking their kinds first and looking inside only when the ranks
 * agree. compare picks a helper by rank, and the array and map helpers call compare again for
 * their parts, so one set of rules holds at any depth. The result is zero for values that differ
 * in form but not in worth, such as integer 3 and double 3.0; WriteApplier's array and maximum
 * logic rests on that. The functions keep no state apart from typeRank's constant list.
 */
#include "standin/firestore/valueorder.h"

#include "standin/firestore/precisetime.h"
#include "standin/firestore/valuecodec.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// Needs only operator< of the type and gives exactly -1, 0 or 1. Two items of which neither is
// less count as equal.
template <typename T> int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareNumbers(const QJsonObject &a, const QJsonObject &b)
{
    const bool aInt = a.contains(QLatin1String("integerValue"));
    const bool bInt = b.contains(QLatin1String("integerValue"));
    // Two integers are compared as qint64, with no detour through floating point.
    if (aInt && bInt)
        return threeWay(ValueCodec::integerOf(a), ValueCodec::integerOf(b));
    // long double holds every 64-bit integer exactly, so mixed comparisons stay exact.
    const long double x = aInt ? static_cast<long double>(ValueCodec::integerOf(a)) : ValueCodec::doubleOf(a);
    const long double y = bInt ? static_cast<long double>(ValueCodec::integerOf(b)) : ValueCodec::doubleOf(b);
    const bool xNan = std::isnan(x);
    const bool yNan = std::isnan(y);
    // NaN needs its own branch because every < with it is false, so threeWay would call it equal
    // to any number and the order would break. Here NaN equals NaN and comes before all others,
    // minus infinity included. 0 and -0.0 fall through and compare as equal.
    if (xNan || yNan)
        return xNan && yNan ? 0 : (xNan ? -1 : 1);
    return threeWay(x, y);
}

// Compares UTF-8 bytes because QString's own order goes by UTF-16 units and differs outside the
// basic plane: U+1F600 starts with the unit D83D, below U+FF5E, but its first byte F0 is above EF.
int compareTexts(const QString &a, const QString &b)
{
    return threeWay(a.toUtf8(), b.toUtf8());
}

// Goes segment by segment, since comparing the whole text would let the slash take part:
// "docs-old/x" would come before "docs/x" because '-' is below '/'. By segments "docs" is a prefix
// of "docs-old" and comes first. When all shared segments match, the shorter name is first.
int compareReferences(const QString &a, const QString &b)
{
    const QStringList x = a.split(QLatin1Char('/'));
    const QStringList y = b.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
        if (const int c = compareTexts(x[i], y[i]))
            return c;
    }
    return threeWay(x.size(), y.size());
}

int compareTimes(const QJsonObject &a, const QJsonObject &b)
{
    const auto x = PreciseTime::parse(a.value(QLatin1String("timestampValue")).toString());
    const auto y = PreciseTime::parse(b.value(QLatin1String("timestampValue")).toString());
    // Canonical times parse; a text that does not parse is treated as a default PreciseTime.
    return threeWay(x.value_or(PreciseTime()), y.value_or(PreciseTime()));
}

// The first differing element decides and the length counts only after that: [2] is above [1,5],
// and [1] is below [1,5].
int compareArrays(const QJsonArray &x, const QJsonArray &y)
{
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
        if (const int c = ValueOrder::compare(x[i].toObject(), y[i].toObject()))
            return c;
    }
    return threeWay(x.size(), y.size());
}

int compareMaps(const QJsonObject &x, const QJsonObject &y)
{
    // Keys in the order of their UTF-8 bytes, as the texts compare.
    auto sortedKeys = [](const QJsonObject &o) {
        QStringList keys = o.keys();
        std::sort(keys.begin(), keys.end(), [](const QString &l, const QString &r) { return compareTexts(l, r) < 0; });
        return keys;
    };
    const QStringList xKeys = sortedKeys(x);
    const QStringList yKeys = sortedKeys(y);
    // Walks both sorted key lists in step and looks at the key before its value, so the first
    // difference decides: {a:1,b:9} is below {a:1,c:0} because b is below c, and {a:2} is above
    // {a:1,b:0} by the value of a.
    for (qsizetype i = 0; i < std::min(xKeys.size(), yKeys.size()); ++i) {
        if (const int c = compareTexts(xKeys[i], yKeys[i]))
            return c;
        if (const int c = ValueOrder::compare(x.value(xKeys[i]).toObject(), y.value(yKeys[i]).toObject()))
            return c;
    }
    return threeWay(xKeys.size(), yKeys.size());
}

} // namespace

int ValueOrder::typeRank(const QJsonObject &value)
{
    // The position in this list is the rank, and the case labels in compare are these positions,
    // so the two must change together. "number" is no real kind; it holds place 2, which isNumber
    // returns for both integers and doubles.
    static const QStringList order {QStringLiteral("nullValue"), QStringLiteral("booleanValue"),
        QStringLiteral("number"), QStringLiteral("timestampValue"), QStringLiteral("stringValue"),
        QStringLiteral("bytesValue"), QStringLiteral("referenceValue"), QStringLiteral("geoPointValue"),
        QStringLiteral("arrayValue"), QStringLiteral("mapValue")};
    if (ValueCodec::isNumber(value))
        return 2;
    // A kind not in the list gives -1 and so sorts below null.
    return int(order.indexOf(ValueCodec::kind(value)));
}

int ValueOrder::compare(const QJsonObject &a, const QJsonObject &b)
{
    const int rankA = typeRank(a);
    const int rankB = typeRank(b);
    // Past this line both values share a rank, so their inner values can be read the same way.
    // Only rank 2 may still mix two kinds, which is why compareNumbers gets the whole objects with
    // their kind keys.
    if (rankA != rankB)
        return threeWay(rankA, rankB);
    const QJsonValue x = a.begin().value();
    const QJsonValue y = b.begin().value();
    switch (rankA) {
    case 1: return threeWay(x.toBool(), y.toBool());
    case 2: return compareNumbers(a, b);
    case 3: return compareTimes(a, b);
    case 4: return compareTexts(x.toString(), y.toString());
    case 5:
        // Compares the decoded bytes, as base64 text sorts differently: its letters and digits
        // don't follow the order of the bits they stand for.
        return threeWay(
            QByteArray::fromBase64(x.toString().toLatin1()), QByteArray::fromBase64(y.toString().toLatin1()));
    case 6: return compareReferences(x.toString(), y.toString());
    case 7: {
        const QJsonObject p = x.toObject();
        const QJsonObject q = y.toObject();
        // Latitude decides first and longitude only breaks a tie: (10, 50) is above (10, -20), and
        // (11, -20) is above both.
        if (const int c
            = threeWay(p.value(QLatin1String("latitude")).toDouble(), q.value(QLatin1String("latitude")).toDouble()))
            return c;
        return threeWay(p.value(QLatin1String("longitude")).toDouble(), q.value(QLatin1String("longitude")).toDouble());
    }
    case 8:
        return compareArrays(x.toObject().value(QLatin1String("values")).toArray(),
            y.toObject().value(QLatin1String("values")).toArray());
    case 9:
        return compareMaps(x.toObject().value(QLatin1String("fields")).toObject(),
            y.toObject().value(QLatin1String("fields")).toObject());
    // Nulls end here, and any two of them are equal.
    default: return 0;
    }
}

} // namespace tessaron::standin
