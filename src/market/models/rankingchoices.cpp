/*
 * Maps the ranking enums to the text used in requests, labels and qualified names, and lists their
 * members for pickers. Each enum value is cast to an index into a constexpr table, so the tables
 * must follow the order of the enumerators in the header exactly. Lookups use at(), which throws
 * std::out_of_range for a value beyond the table.
 */
#include "market/models/rankingchoices.h"

#include <array>

namespace tessaron::rankingchoices {

namespace {

constexpr std::array<const char *, 5> kTypeNames {"gainers", "losers", "turnover", "volume", "transactions"};
// Member names and values are separate tables over the same index: m3 is 3 in both, giving "m3"
// here and "3M" below.
constexpr std::array<const char *, 6> kRangeNames {"d1", "w1", "m1", "m3", "m6", "y1"};
constexpr std::array<const char *, 6> kRangeValues {"1D", "1W", "1M", "3M", "6M", "1Y"};

struct SectorTexts {
    const char *name;
    const char *rest;
    const char *label;
};

constexpr std::array<SectorTexts, 14> kSectors {{
    {"all", "all", "All Sectors"},
    {"banking", "banking", "Banking"},
    {"developmentBank", "development_bank", "Development Bank"},
    {"finance", "finance", "Finance"},
    {"microfinance", "microfinance", "Microfinance"},
    {"lifeInsurance", "life_insurance", "Life Insurance"},
    {"nonLifeInsurance", "non_life_insurance", "Non-Life Insurance"},
    {"hydroPower", "hydro_power", "Hydro Power"},
    {"manufacturing", "manufacturing", "Manufacturing"},
    {"hotelTourism", "hotel_tourism", "Hotel & Tourism"},
    {"investment", "investment", "Investment"},
    {"trading", "trading", "Trading"},
    {"mutualFund", "mutual_fund", "Mutual Fund"},
    {"others", "others", "Others"},
}};

// Casts 0 to N - 1, which is right only while the enum starts at 0 without gaps and N, taken from
// its table, equals its member count.
template <typename E, size_t N> QList<E> allOf()
{
    QList<E> list;
    for (size_t i = 0; i < N; ++i)
        list.append(static_cast<E>(i));
    return list;
}

} // namespace

QString pathSegment(RankingType type)
{
    return QString::fromLatin1(kTypeNames.at(static_cast<size_t>(type)));
}

QString value(TopTradersRange range)
{
    return QString::fromLatin1(kRangeValues.at(static_cast<size_t>(range)));
}

QString restValue(TopTradersSector sector)
{
    return QString::fromLatin1(kSectors.at(static_cast<size_t>(sector)).rest);
}

QString label(TopTradersSector sector)
{
    return QString::fromLatin1(kSectors.at(static_cast<size_t>(sector)).label);
}

QString toString(RankingType type)
{
    // The path segment doubles as the member name, as the two are spelled alike for every
    // RankingType.
    return QStringLiteral("RankingType.") + pathSegment(type);
}

QString toString(TopTradersRange range)
{
    return QStringLiteral("TopTradersRange.") + QString::fromLatin1(kRangeNames.at(static_cast<size_t>(range)));
}

QString toString(TopTradersSector sector)
{
    return QStringLiteral("TopTradersSector.") + QString::fromLatin1(kSectors.at(static_cast<size_t>(sector)).name);
}

const QList<RankingType> &rankingTypes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QList<RankingType> all = allOf<RankingType, kTypeNames.size()>();
    return all;
}

const QList<TopTradersRange> &ranges()
{
    static const QList<TopTradersRange> all = allOf<TopTradersRange, kRangeNames.size()>();
    return all;
}

const QList<TopTradersSector> &sectors()
{
    static const QList<TopTradersSector> all = allOf<TopTradersSector, kSectors.size()>();
    return all;
}

} // namespace tessaron::rankingchoices
