/*
 * Gives QML tests an example scan repository with fixed rows, put in place through a provider
 * override.
 */
#include "features/examplescan/examplescan.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Answers at once: two oversold stocks, one overbought.
class CannedScans : public ExampleScanRepository {
public:
    QCoro::Task<QList<ExampleScanRow>> scan(QString zone) override
    {
        // Any zone other than "overbought" gets the two oversold rows, so a misspelt zone does not
        // show up as an error.
        if (zone == u"overbought")
            co_return QList<ExampleScanRow> {{QStringLiteral("NICA"), 78.5}};
        co_return QList<ExampleScanRow> {{QStringLiteral("NABIL"), 24.5}, {QStringLiteral("HBL"), 28}};
    }
};

const test::QmlTestOverride cannedScans([](ProviderContainer &container) {
    container.overrideWithValue<ExampleScanRepository>(exampleScanRepositoryProvider, std::make_shared<CannedScans>());
});

} // namespace
