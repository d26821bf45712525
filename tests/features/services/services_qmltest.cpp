// The market summary of the services tests, held by the test:
//   import Tessaron.ServicesTesting
//   ServicesFixture.marketStatus(" OPEN ")   // a summary with that status
//   ServicesFixture.noSummary()              // a stream with nothing yet
#include "core/di/providercontainer.h"
#include "market/models/marketsummary.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

#include <memory>

namespace tessaron {

namespace {

// One object lives for the whole process and is re-attached to each container it is given. QML
// calls reach the market summary through it, so attach() has to run before noSummary() or
// marketStatus().
class ServicesFixture : public QObject {
    Q_OBJECT
public:
    static ServicesFixture &instance()
    {
        static ServicesFixture fixture;
        return fixture;
    }

    void attach(ProviderContainer &container)
    {
        m_container = &container;
        m_summaries = std::make_shared<MarketSummaryStream>();
        // The lambda reads m_summaries when the provider is built, not when the override is set.
        // That lets noSummary() swap the stream later without a new override.
        container.overrideProvider(marketSummaryStreamProvider, [this](Ref &) { return m_summaries; });
    }

    Q_INVOKABLE void noSummary()
    {
        // The new stream has to be in place before the invalidation, because a rebuilt provider
        // picks up whatever m_summaries holds then.
        m_summaries = std::make_shared<MarketSummaryStream>();
        m_container->invalidate(marketSummaryStreamProvider);
    }

    Q_INVOKABLE void marketStatus(const QString &status)
    {
        MarketSummary summary = MarketSummary::empty();
        // The status goes in exactly as given, blanks and case included, so " OPEN " tests how the
        // reader normalises it.
        summary.marketStatus = status;
        m_summaries->deliver(summary);
    }

private:
    ProviderContainer *m_container = nullptr;
    std::shared_ptr<MarketSummaryStream> m_summaries;
};

const test::QmlTestOverride servicesFixture("features/services", [](ProviderContainer &container) {
    ServicesFixture::instance().attach(container);
    // The static makes the QML registration happen once, while the attach above runs for each
    // container.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.ServicesTesting", 1, 0, "ServicesFixture", &ServicesFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "services_qmltest.moc"
