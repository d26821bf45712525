#pragma once

#include "market/models/stockmodel.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <string_view>

// What the two readers of backend stock rows share: the keys a row may hold
// and how a StockModel is built from them. A row reader answers, for a list of
// keys in order of preference, the first value that is present and not null.
namespace tessaron::backendstock {

enum Key {
    Symbol,
    CompanyName,
    Company,
    SecurityName,
    SectorName,
    Sector,
    SectorId,
    SubIndexId,
    SecurityId,
    Id,
    InstrumentType,
    Status,
    LastTradedPrice,
    Ltp,
    PreviousClose,
    PreviousDayClose,
    Change,
    PercentageChange,
    PerChange,
    ChangePercent,
    HighPrice,
    High,
    LowPrice,
    Low,
    OpenPrice,
    Open,
    ClosePrice,
    Close,
    TotalTradeQuantity,
    Quantity,
    TotalTradeValue,
    Turnover,
    TotalTrades,
    Transactions,
    FiftyTwoWeekHigh,
    FiftyTwoWeekLow,
    DividendPercent,
    KeyCount
};

using Keys = std::initializer_list<Key>;

// The key of a field name; KeyCount for a name no field reads.
Key keyOf(const QString &name);
Key keyOf(std::string_view utf8Name);
// The field name of a key (not KeyCount).
std::string_view nameOf(Key key);

qint64 subIndexIdFromSector(const QString &sectorName);

// Row: text(Keys), upperText(Keys), number(Keys), whole(Keys), optionalNumber(Keys),
// optionalWhole(Keys) and has(Key) (present and not null). buildInto fills
// the fields a row gives of a model that holds only defaults.
template <typename Row> void buildInto(StockModel &s, const Row &v)
{
    s.symbol = v.upperText({Symbol});
    s.companyName = v.text({CompanyName, Company});
    s.securityName = v.text({SecurityName});
    s.sectorName = v.text({SectorName, Sector});
    s.sectorId = v.whole({SectorId});
    s.subIndexId = v.whole({SubIndexId});
    if (s.subIndexId == 0)
        s.subIndexId = subIndexIdFromSector(s.sectorName);
    s.id = v.whole({SecurityId, Id});
    s.instrumentType = v.text({InstrumentType});
    s.status = v.text({Status});
    s.ltp = v.number({LastTradedPrice, Ltp});
    s.previousClose = v.number({PreviousClose, PreviousDayClose});
    if (v.has(Change))
        s.change = v.number({Change});
    else
        s.change = s.previousClose > 0 ? s.ltp - s.previousClose : 0.0;
    s.changePercent = v.number({PercentageChange, PerChange, ChangePercent});
    s.highPrice = v.number({HighPrice, High});
    s.lowPrice = v.number({LowPrice, Low});
    s.openPrice = v.number({OpenPrice, Open});
    s.closePrice = v.optionalNumber({ClosePrice, Close});
    s.totalTradeQuantity = v.whole({TotalTradeQuantity, Quantity});
    s.totalTradeValue = v.number({TotalTradeValue, Turnover});
    s.totalTrades = v.optionalWhole({TotalTrades, Transactions});
    s.fiftyTwoWeekHigh = v.optionalNumber({FiftyTwoWeekHigh});
    s.fiftyTwoWeekLow = v.optionalNumber({FiftyTwoWeekLow});
    s.dividendPercent = v.optionalNumber({DividendPercent});
}

template <typename Row> StockModel build(const Row &v)
{
    StockModel s;
    buildInto(s, v);
    return s;
}

} // namespace tessaron::backendstock
