/*
 * Maps each timeframe to its texts and a key back to its timeframe, both through one table whose
 * index is the enum's numeric value.
 */
#include "market/models/accdisttimeframe.h"

#include <array>

namespace tessaron::accdisttimeframe {

namespace {

struct Texts {
    const char *name;
    const char *key;
    const char *label;
    const char *duration;
};

// Rows must stand in the order of the enum's values, or each lookup in either direction returns
// the wrong period.
constexpr std::array<Texts, 7> kTexts {{
    {"oneDay", "1_day", "1 Day", "1D"},
    {"threeDay", "3_day", "3 Days", "3D"},
    {"oneWeek", "1_week", "1 Week", "1W"},
    {"oneMonth", "1_month", "1 Month", "1M"},
    {"threeMonth", "3_month", "3 Months", "3M"},
    {"sixMonth", "6_month", "6 Months", "6M"},
    {"oneYear", "1_year", "1 Year", "1Y"},
}};

const Texts &texts(AccDistTimeframe timeframe)
{
    // at() throws std::out_of_range for a value outside the table.
    return kTexts.at(static_cast<size_t>(timeframe));
}

} // namespace

QString key(AccDistTimeframe timeframe)
{
    return QString::fromLatin1(texts(timeframe).key);
}

QString label(AccDistTimeframe timeframe)
{
    return QString::fromLatin1(texts(timeframe).label);
}

QString duration(AccDistTimeframe timeframe)
{
    return QString::fromLatin1(texts(timeframe).duration);
}

QString toString(AccDistTimeframe timeframe)
{
    return QStringLiteral("AccDistTimeframe.") + QString::fromLatin1(texts(timeframe).name);
}

// The match is exact, including case: "1_week" is found at index 2 and gives the enum value 2. An
// unknown key gives nothing.
std::optional<AccDistTimeframe> fromKey(const QString &key)
{
    for (size_t i = 0; i < kTexts.size(); ++i) {
        if (key == QLatin1String(kTexts[i].key))
            return static_cast<AccDistTimeframe>(i);
    }
    return std::nullopt;
}

const QList<AccDistTimeframe> &apiSupported()
{
    // Built on the first call and kept, so the reference stays valid. The list is spelled out, so
    // a new table row does not appear here by itself.
    static const QList<AccDistTimeframe> all {AccDistTimeframe::oneDay, AccDistTimeframe::threeDay,
        AccDistTimeframe::oneWeek, AccDistTimeframe::oneMonth, AccDistTimeframe::threeMonth, AccDistTimeframe::sixMonth,
        AccDistTimeframe::oneYear};
    return all;
}

} // namespace tessaron::accdisttimeframe
