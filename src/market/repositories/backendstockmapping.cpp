/*
 * Turns backend stock rows held as JSON objects into StockModels, and sector names into sub-index
 * ids. mapBackendStock sorts a row's values into an array indexed by Key, and the shared build
 * then asks that array for the model's fields, naming the accepted keys in order of preference. A
 * row without a sub-index id gets one from the sector lookup here. KeyNames is the one source of
 * field names: the hash for QString names and the compile-time slot table for UTF-8 names are both
 * filled from it.
 */
#include "market/repositories/backendstockmapping.h"

#include "market/repositories/backendstockrow.h"
#include "market/utils/jsonreaders.h"
#include "market/utils/jsonscalar.h"

#include <QHash>

#include <array>
#include <utility>
#include <vector>

namespace tessaron {

namespace backendstock {

namespace {

constexpr std::pair<std::string_view, Key> KeyNames[] = {
    {"symbol", Symbol},
    {"companyName", CompanyName},
    {"company", Company},
    {"securityName", SecurityName},
    {"sectorName", SectorName},
    {"sector", Sector},
    {"sectorId", SectorId},
    {"subIndexId", SubIndexId},
    {"securityId", SecurityId},
    {"id", Id},
    {"instrumentType", InstrumentType},
    {"status", Status},
    {"lastTradedPrice", LastTradedPrice},
    {"ltp", Ltp},
    {"previousClose", PreviousClose},
    {"previousDayClose", PreviousDayClose},
    {"change", Change},
    {"percentageChange", PercentageChange},
    {"perChange", PerChange},
    {"changePercent", ChangePercent},
    {"highPrice", HighPrice},
    {"high", High},
    {"lowPrice", LowPrice},
    {"low", Low},
    {"openPrice", OpenPrice},
    {"open", Open},
    {"closePrice", ClosePrice},
    {"close", Close},
    {"totalTradeQuantity", TotalTradeQuantity},
    {"quantity", Quantity},
    {"totalTradeValue", TotalTradeValue},
    {"turnover", Turnover},
    {"totalTrades", TotalTrades},
    {"transactions", Transactions},
    {"fiftyTwoWeekHigh", FiftyTwoWeekHigh},
    {"fiftyTwoWeekLow", FiftyTwoWeekLow},
    {"dividendPercent", DividendPercent},
};

// nameOf uses a Key directly as an index into KeyNames, so a key added to the enum but not here,
// or in another place, must stop the build.
static_assert(
    [] {
        for (size_t i = 0; i < std::size(KeyNames); ++i) {
            if (KeyNames[i].second != Key(i))
                return false;
        }
        return std::size(KeyNames) == KeyCount;
    }(),
    "the names are in the order of their keys");

// A name's slot in a table without collisions among the names: one look and
// one comparison tell a name, where a hash would read every byte of it.
constexpr size_t KeySlotCount = 128;

// Mixes the length with the first, last and middle byte. "ltp" gives 3 * 13 + 108 * 8 + 112 + 116
// = 1131, and 1131 % 128 is slot 107. The name must not be empty, as front() and back() need a
// character.
constexpr size_t keySlot(std::string_view name)
{
    const auto byte = [](char c) { return size_t(static_cast<unsigned char>(c)); };
    return (name.size() * 13 + byte(name.front()) * 8 + byte(name.back()) + byte(name[name.size() / 2])) % KeySlotCount;
}

// The index in KeyNames of the name in each slot, or -1.
constexpr std::array<int, KeySlotCount> KeySlots = [] {
    std::array<int, KeySlotCount> table {};
    // Zero cannot mark a free slot, because it is the index of "symbol".
    table.fill(-1);
    for (size_t i = 0; i < std::size(KeyNames); ++i)
        table[keySlot(KeyNames[i].first)] = int(i);
    return table;
}();

// If two names shared a slot, the later one would have overwritten the earlier in KeySlots, and
// the earlier would no longer be found. A new key that trips this needs other factors in keySlot
// or a larger table.
static_assert(
    [] {
        for (size_t i = 0; i < std::size(KeyNames); ++i) {
            if (KeySlots[keySlot(KeyNames[i].first)] != int(i))
                return false;
        }
        return true;
    }(),
    "every key name has a slot of its own");

struct SectorEntry {
    QString name;
    QString lowered;
    qint64 id;
};

// Several spellings may share an id, as "Hotels" and "Hotels And Tourism" do with 52. The order of
// entries matters to the containment search, which takes the first match.
const std::vector<SectorEntry> &sectorTable()
{
    static const std::vector<SectorEntry> table = [] {
        const std::pair<const char *, qint64> entries[] = {
            {"Commercial Banks", 51},
            {"Development Banks", 55},
            {"Development Bank", 55},
            {"Finance", 60},
            {"Hotels And Tourism", 52},
            {"Hotels", 52},
            {"Hydro Power", 54},
            {"HydroPower", 54},
            {"Investment", 67},
            {"Life Insurance", 65},
            {"Manufacturing And Processing", 56},
            {"Manufacturing", 56},
            {"Microfinance", 64},
            {"Mutual Fund", 66},
            {"Non Life Insurance", 59},
            {"Others", 53},
            {"Tradings", 61},
            {"Trading", 61},
        };
        std::vector<SectorEntry> built;
        for (const auto &[name, id] : entries)
            built.push_back({QString::fromLatin1(name), QString::fromLatin1(name).toLower(), id});
        return built;
    }();
    return table;
}

// A parsed row's values by key, read in one pass over the row: a lookup per
// field (with its alternatives) costs far more on rows of this size.
class JsonRow {
public:
    explicit JsonRow(const QJsonObject &row)
    {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            const Key key = keyOf(it.key());
            // Unknown names come back as KeyCount, which is one past the end of m_values.
            if (key != KeyCount)
                m_values[key] = it.value();
        }
    }

    bool has(Key key) const { return !m_values[key].isNull() && !m_values[key].isUndefined(); }
    QString text(Keys keys) const { return asString(first(keys)); }
    QString upperText(Keys keys) const { return text(keys).toUpper(); }
    // A missing or unreadable value becomes 0 here; optionalNumber keeps that case apart from a
    // real 0.
    double number(Keys keys) const { return asDouble(first(keys)).value_or(0.0); }
    qint64 whole(Keys keys) const { return asInt(first(keys)).value_or(0); }
    std::optional<double> optionalNumber(Keys keys) const { return asDouble(first(keys)); }
    std::optional<qint64> optionalWhole(Keys keys) const { return asInt(first(keys)); }

private:
    // Chooses by presence alone: a value that is there but cannot be read as a number is still the
    // one returned, and later alternatives are not tried.
    QJsonValue first(Keys keys) const
    {
        for (Key key : keys) {
            if (has(key))
                return m_values[key];
        }
        return QJsonValue(QJsonValue::Undefined);
    }

    // Default QJsonValues are null, so a key the row lacks already counts as absent.
    std::array<QJsonValue, KeyCount> m_values {};
};

} // namespace

Key keyOf(const QString &name)
{
    static const QHash<QString, Key> table = [] {
        QHash<QString, Key> built;
        for (const auto &[text, key] : KeyNames)
            built.insert(QString::fromLatin1(text.data(), qsizetype(text.size())), key);
        return built;
    }();
    return table.value(name, KeyCount);
}

std::string_view nameOf(Key key)
{
    return KeyNames[key].first;
}

Key keyOf(std::string_view utf8Name)
{
    if (utf8Name.empty())
        return KeyCount;
    const int index = KeySlots[keySlot(utf8Name)];
    // An unknown name can land in a slot that is taken, so the text itself has to be compared.
    if (index < 0 || !sameText(KeyNames[index].first, utf8Name))
        return KeyCount;
    return KeyNames[index].second;
}

qint64 subIndexIdFromSector(const QString &sectorName)
{
    const std::vector<SectorEntry> &table = sectorTable();
    for (const SectorEntry &entry : table) {
        if (sectorName == entry.name)
            return entry.id;
    }
    const QString needle = sectorName.trimmed().toLower();
    // Every string contains the empty one, so a blank name would otherwise match the first entry
    // and return 51.
    if (needle.isEmpty())
        return 0;
    // Whole names go before containment: "MICROFINANCE" finds 64 here, while the search below
    // would stop earlier at "finance" and return 60.
    for (const SectorEntry &entry : table) {
        if (needle == entry.lowered)
            return entry.id;
    }
    // The first hit in table order wins: "bank" is contained in "commercial banks" and gives 51,
    // although the development banks contain it too.
    for (const SectorEntry &entry : table) {
        if (entry.lowered.contains(needle) || needle.contains(entry.lowered))
            return entry.id;
    }
    return 0;
}

} // namespace backendstock

qint64 subIndexIdFromSector(const QString &sectorName)
{
    return backendstock::subIndexIdFromSector(sectorName);
}

StockModel mapBackendStock(const QJsonObject &row)
{
    return backendstock::build(backendstock::JsonRow(row));
}

bool namesStock(const QJsonObject &row)
{
    return !asString(row.value(QLatin1StringView("symbol"))).isEmpty();
}

} // namespace tessaron
