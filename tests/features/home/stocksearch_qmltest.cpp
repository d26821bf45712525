// A stock list that cannot load, for the QML tests of the pages that search it:
//   import Tessaron.StockListTesting
//   findChild(page, "search").source = FailedStockList.notifier
#include "../../market/notifiers/stocknotifiertesting.h"
#include "asynctesting.h"
#include "market/notifiers/stocknotifier.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

#include <memory>

namespace tessaron {

namespace {

class FailedStockList : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::StockNotifier *notifier READ notifier CONSTANT)
public:
    static FailedStockList &instance()
    {
        static FailedStockList list;
        return list;
    }

    // Every fetch fails as a dropped connection does; the market is closed,
    // so the list is fetched at once.
    StockNotifier *notifier()
    {
        if (!m_notifier) {
            test::waitFor(m_cache->init());
            m_repository.answers.assign(1000, AppException::ofKind(AppExceptionKind::noInternet));
            m_notifier = std::make_unique<StockNotifier>(m_repository, *m_cache, m_summaries);
            m_summaries.deliver(test::summaryWith(QStringLiteral("CLOSE"), QStringLiteral("2025-01-06")));
        }
        return m_notifier.get();
    }

private:
    test::FakeStockRepository m_repository;
    std::shared_ptr<BoxCacheService> m_cache
        = std::make_shared<BoxCacheService>(std::make_shared<test::MemoryBoxStore>());
    MarketSummaryStream m_summaries;
    std::unique_ptr<StockNotifier> m_notifier;
};

const test::QmlTestOverride failedStockList([](ProviderContainer &) {
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.StockListTesting", 1, 0, "FailedStockList", &FailedStockList::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "stocksearch_qmltest.moc"
