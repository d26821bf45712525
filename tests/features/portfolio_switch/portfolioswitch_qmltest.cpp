// The style sheet's QML tests run over a box store in memory and a classic
// holdings rebuild that ends when the test says so:
//   import Tessaron.PortfolioSwitchTesting
//   PortfolioSwitchFixture.useStyle("classic")   // the style in force
//   PortfolioSwitchFixture.rebuilds               // forced rebuilds started
//   PortfolioSwitchFixture.finishRebuilds(); PortfolioSwitchFixture.freshRebuild()
#include "features/portfolio_switch/portfolioswitchproviders.h"
#include "heldcalls.h"
#include "memoryboxes.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

class HeldRebuild final : public ClassicHoldingsSource {
public:
    QCoro::Task<QStringList> portfolioIds() override { return lists.call(); }
    QCoro::Task<int> syncHoldingsFromTransactions(QString) override { co_return 1; }
    QCoro::Task<> refreshClassicHoldings() override { co_return; }
    test::HeldCalls<QStringList> lists;
};

class PortfolioSwitchFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int rebuilds READ rebuilds)
    Q_PROPERTY(bool checkInDone READ checkInDone)
    Q_PROPERTY(QString storedStyle READ storedStyle)
public:
    static PortfolioSwitchFixture &instance()
    {
        static PortfolioSwitchFixture fixture;
        return fixture;
    }

    void attach(ProviderContainer &container) { m_container = &container; }
    int rebuilds() const { return source->lists.count(); }
    bool checkInDone() const { return PortfolioStyleStore::checkInDone(*boxes); }
    QString storedStyle() const { return boxes->values.value(QStringLiteral("portfolio_style")).toString(); }

    // The style in force, with a check-in not yet asked.
    Q_INVOKABLE void useStyle(const QString &style)
    {
        auto notifier = m_container->read(portfolioStyleProvider);
        auto done = notifier->set(portfolioStyleFromStorage(style));
        Q_UNUSED(done);
        boxes->values.clear();
    }
    // A rebuild that has not run yet in this run of the application.
    Q_INVOKABLE void freshRebuild()
    {
        finishRebuilds();
        m_container->invalidate(classicHoldingsSyncProvider);
    }
    Q_INVOKABLE void finishRebuilds()
    {
        while (source->lists.waiting() > 0)
            source->lists.answer(source->lists.count() - source->lists.waiting(), QStringList {QStringLiteral("main")});
    }

    std::shared_ptr<test::MemoryBoxes> boxes = std::make_shared<test::MemoryBoxes>();
    std::shared_ptr<HeldRebuild> source = std::make_shared<HeldRebuild>();

private:
    ProviderContainer *m_container = nullptr;
};

const test::QmlTestOverride portfolioSwitch("features/portfolio_switch", [](ProviderContainer &container) {
    PortfolioSwitchFixture &fixture = PortfolioSwitchFixture::instance();
    fixture.attach(container);
    container.overrideWithValue<BoxStore>(boxStoreProvider, fixture.boxes);
    container.overrideWithValue<ClassicHoldingsSource>(classicHoldingsSourceProvider, fixture.source);
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.PortfolioSwitchTesting", 1, 0, "PortfolioSwitchFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "portfolioswitch_qmltest.moc"
