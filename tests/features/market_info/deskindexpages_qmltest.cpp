/*
 * Swaps the two providers of index lists for streams that already hold a fixed list, so that QML
 * tests of the market_info pages draw known figures. The file-level constant hands QmlTestOverride
 * a feature path and a lambda, and the lambda puts both overrides into the container it is given.
 * Each override publishes its list before it returns the stream, so a reader finds the figures
 * already there.
 */
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

MarketIndexModel indexQuote(int id, const QString &name, const QString &type, double value, double change)
{
    MarketIndexModel model;
    model.id = id;
    model.key = name;
    model.index = name;
    model.type = type;
    model.currentValue = value;
    model.change = change;
    // The percent is measured from the previous close, value - change: 2654.32 with a change of
    // 14.18 gives 14.18 / 2640.14 * 100, about 0.54. Value and change must differ, or this divides
    // by zero.
    model.perChange = change / (value - change) * 100;
    model.open = value - change + 3;
    model.high = value + 8;
    model.low = value - change - 6;
    model.previousClose = value - change;
    model.turnover = 4.52e9;
    model.volume = 1.2e7;
    model.transactions = 81234;
    model.fiftyTwoWeekHigh = 2911.4;
    model.fiftyTwoWeekLow = 2100.2;
    return model;
}

// The market information pages' indices: NEPSE and the sensitive index, and
// three sectors of which one has no id.
const test::QmlTestOverride indexFakes("features/market_info", [](ProviderContainer &container) {
    container.overrideProvider(marketIndicesProvider, [](Ref &) {
        auto stream = std::make_shared<MarketIndexListStream>();
        stream->publish({indexQuote(58, QStringLiteral("NEPSE Index"), QStringLiteral("index"), 2654.32, 14.18),
            indexQuote(57, QStringLiteral("Sensitive Index"), QStringLiteral("index"), 468.1, -2.3),
            indexQuote(62, QStringLiteral("Float Index"), QStringLiteral("index"), 181.2, 0.9)});
        return stream;
    });
    container.overrideProvider(sectorsProvider, [](Ref &) {
        auto stream = std::make_shared<MarketIndexListStream>();
        stream->publish({indexQuote(51, QStringLiteral("Banking SubIndex"), QStringLiteral("sector"), 1402.7, -6.4),
            indexQuote(52, QStringLiteral("Hydropower Index"), QStringLiteral("sector"), 3120.5, 41.2),
            indexQuote(0, QStringLiteral("Mutual Fund"), QStringLiteral("sector"), 18.4, 0)});
        return stream;
    });
});

} // namespace
