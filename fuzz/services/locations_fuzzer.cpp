// Feeds arbitrary text to the router as a location: matching against the
// desktop's route table never crashes, and a typed route read from it writes
// a location that reads back the same route.
#include "core/routers/approutes.h"
#include "core/routers/navigationstate.h"
#include "core/routers/routetable.h"
#include "core/routers/typedroutes.h"

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <typename Typed> void readBack(const QString &location)
{
    if (const std::optional<Typed> route = Typed::fromLocation(location))
        check(Typed::fromLocation(route->location()) == route);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const RouteTable table = desktopRouteTable();
    const QString location = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const NavigationState state = NavigationState::fromLocation(location);
    for (const auto &[name, value] : state.query)
        check(decodeQueryComponent(encodeUriComponent(value)) == value);
    if (const auto match = table.match(location)) {
        check(match->descriptor != nullptr);
        check(match->state.location == location);
    }
    parseRouteInt(location);
    readBack<StockDetailRoute>(location);
    readBack<AdvanceChartRoute>(location);
    readBack<SwingDetailRoute>(location);
    readBack<TransactionHistoryRoute>(location);
    readBack<NepseNewsDetailRoute>(location);
    readBack<ImportStocksRoute>(location);
    readBack<SearchRoute>(location);
    readBack<SectorStocksRoute>(location);
    readBack<StrategyBuilderRoute>(location);
    return 0;
}
