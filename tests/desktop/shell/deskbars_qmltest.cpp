// Market data for the bars' QML tests, held by the test:
//   import Tessaron.DeskShellTesting
//   DeskBarsFixture.connecting()          // a summary stream with nothing yet
//   DeskBarsFixture.summary({ marketStatus: "open", asOf: "Jan 6", increased: 3 })
//   DeskBarsFixture.indices([{ index: "NEPSE Index", key: "NEPSE", currentValue: 2741.35 }])
// The summary stream replaces the market summary provider's value from the
// first call on; the index list goes to the headline index stream.
#include "core/di/providercontainer.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "qmltestoverrides.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <memory>

namespace tessaron {

namespace {

class DeskBarsFixture : public QObject {
    Q_OBJECT
public:
    static DeskBarsFixture &instance()
    {
        static DeskBarsFixture fixture;
        return fixture;
    }

    void attach(ProviderContainer &container) { m_container = &container; }

    // The bars see a stream without a summary, as before the first one arrives.
    Q_INVOKABLE void connecting()
    {
        m_summaries = std::make_shared<MarketSummaryStream>();
        if (!m_installed) {
            m_installed = true;
            m_container->overrideProvider(marketSummaryStreamProvider, [this](Ref &) { return m_summaries; });
        }
        m_container->invalidate(marketSummaryStreamProvider);
    }

    // Keys of MarketSummary; those left out keep the empty summary's values.
    Q_INVOKABLE void summary(const QVariantMap &fields)
    {
        if (!m_summaries)
            connecting();
        MarketSummary summary = MarketSummary::empty();
        summary.marketStatus = fields.value(QStringLiteral("marketStatus"), summary.marketStatus).toString();
        if (fields.contains(QStringLiteral("asOf")))
            summary.asOf = fields.value(QStringLiteral("asOf")).toString();
        summary.increased = fields.value(QStringLiteral("increased")).toLongLong();
        summary.declined = fields.value(QStringLiteral("declined")).toLongLong();
        summary.unchanged = fields.value(QStringLiteral("unchanged")).toLongLong();
        summary.totalTurnover = fields.value(QStringLiteral("totalTurnover")).toDouble();
        m_summaries->deliver(summary);
    }

    // Keys of MarketIndexModel: index, key, currentValue, change, perChange,
    // generatedTime.
    Q_INVOKABLE void indices(const QVariantList &rows)
    {
        QList<MarketIndexModel> list;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            MarketIndexModel model;
            model.index = fields.value(QStringLiteral("index")).toString();
            model.key = fields.value(QStringLiteral("key")).toString();
            model.currentValue = fields.value(QStringLiteral("currentValue")).toDouble();
            model.change = fields.value(QStringLiteral("change")).toDouble();
            model.perChange = fields.value(QStringLiteral("perChange")).toDouble();
            model.generatedTime = fields.value(QStringLiteral("generatedTime")).toString();
            list.append(model);
        }
        m_container->read(marketIndicesProvider)->publish(list);
    }

private:
    ProviderContainer *m_container = nullptr;
    std::shared_ptr<MarketSummaryStream> m_summaries;
    bool m_installed = false;
};

const test::QmlTestOverride deskBars([](ProviderContainer &container) {
    DeskBarsFixture::instance().attach(container);
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.DeskShellTesting", 1, 0, "DeskBarsFixture", &DeskBarsFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "deskbars_qmltest.moc"
