/*
 * Puts a swing repository with fixed answers in place of the provider's own for the QML tests. The
 * answers go through the same fromJson functions as any JSON, so the screens get parsed objects.
 */
#include "features/swing/swingrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

QJsonObject cannedJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Answers at once: two rising stocks, and one stock's analysis.
class CannedSwing : public SwingRepository {
public:
    QCoro::Task<SwingDiscovery> fetchDiscovery() override
    {
        co_return SwingDiscovery::fromJson(
            cannedJson(R"({"sectors": [{"slug": "banking", "displayName": "Commercial Banks"}]})"));
    }
    // The query is ignored, so filters do not change the result. The second stock has no company
    // name and no recent swings, which gives the screens a sparse row as well.
    QCoro::Task<SwingScanResult> scan(SwingQuery) override
    {
        co_return SwingScanResult::fromJson(cannedJson(R"({"lists": {"uptrend": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "ltp": 1200, "trend": "uptrend", "confirmations": 3,
             "recentSwings": [{"type": "low", "price": 1180, "label": "HL", "date": "2024-03-05"}]},
            {"symbol": "HBL", "ltp": 250, "trend": "uptrend", "confirmations": 1}]},
            "counts": {"uptrend": 2}})"));
    }
    QCoro::Task<SwingAnalysis> fetchSymbol(QString symbol, int, double) override
    {
        SwingAnalysis analysis = SwingAnalysis::fromJson(cannedJson(R"({"ltp": 100,
            "swings": [{"type": "high", "price": 110}, {"type": "low", "price": 90}]})"));
        // The canned JSON names no symbol, so the one asked for is filled in and any symbol gets
        // the same swings.
        analysis.symbol = symbol;
        co_return analysis;
    }
};

const test::QmlTestOverride cannedSwing([](ProviderContainer &container) {
    container.overrideWithValue<SwingRepository>(swingRepositoryProvider, std::make_shared<CannedSwing>());
});

} // namespace
