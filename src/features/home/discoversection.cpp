#include "features/home/discoversection.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/config/configproviders.h"
#include "core/config/remoteconfigservice.h"
#include "core/services/analyticsservice.h"
#include "core/services/serviceproviders.h"

#include <QVariantMap>

namespace tessaron {

std::optional<DiscoverTool> discoverToolNamed(const QString &title)
{
    // Candlestick Pattern has no page in this program yet, so its card is left out.
    static const QList<DiscoverTool> tools {
        {QStringLiteral("Broker Dominance"), QStringLiteral("broker_dominance"), QStringLiteral("scale"),
            QStringLiteral("/broker-dominance")},
        {QStringLiteral("Broker Activity"), QStringLiteral("broker_activity"), QStringLiteral("activity"),
            QStringLiteral("/broker-analysis")},
        {QStringLiteral("RSI Filter"), QStringLiteral("rsi_filter"), QStringLiteral("gauge"),
            QStringLiteral("/rsi-filter")},
        {QStringLiteral("Accumulation Distribution"), QStringLiteral("accumulation_distribution"),
            QStringLiteral("arrow-down-up"), QStringLiteral("/accumulation-distribution")},
        {QStringLiteral("Price & Volume"), QStringLiteral("price_volume"), QStringLiteral("bar-chart-3"),
            QStringLiteral("/price-volume")},
        {QStringLiteral("Trending Stocks"), QStringLiteral("trending_stocks"), QStringLiteral("flame"),
            QStringLiteral("/trending-stocks")},
        {QStringLiteral("Support & Resistance"), QStringLiteral("support_resistance"), QStringLiteral("layers-3"),
            QStringLiteral("/support-resistance-levels")},
        {QStringLiteral("Broker Focus"), QStringLiteral("broker_focus"), QStringLiteral("crosshair"),
            QStringLiteral("/my-brokers")},
        {QStringLiteral("Strong Trend"), QStringLiteral("strong_trend"), QStringLiteral("trending-up"),
            QStringLiteral("/strong-trend")},
        {QStringLiteral("Top Brokers"), QStringLiteral("top_brokers"), QStringLiteral("trophy"),
            QStringLiteral("/top-brokers")},
        {QStringLiteral("Fundamental Scanner"), QStringLiteral("fundamental_scanner"), QStringLiteral("file-search"),
            QStringLiteral("/fundamental-scanner")},
    };
    for (const DiscoverTool &tool : tools) {
        if (tool.title == title)
            return tool;
    }
    return std::nullopt;
}

namespace {

bool hasTool(const QString &title)
{
    return discoverToolNamed(title).has_value();
}

} // namespace

DiscoverSectionModel::DiscoverSectionModel(
    RemoteConfigService &config, AnalyticsService &analytics, Clock &clock, QObject *parent)
    : DiscoverSectionModel(
        discoverCardsFor(config.discoverCardCount(), clock.now().toSecsSinceEpoch(), hasTool),
        [&config] { return config.discoverEnabled(); }, &analytics, parent)
{
    connect(&config, &RemoteConfigService::ready, this, &DiscoverSectionModel::shownChanged);
}

DiscoverSectionModel::DiscoverSectionModel(
    QList<DiscoverCard> cards, std::function<bool()> enabled, AnalyticsService *analytics, QObject *parent)
    : QObject(parent), m_cards(std::move(cards)), m_enabled(std::move(enabled)), m_analytics(analytics)
{
}

DiscoverSectionModel::~DiscoverSectionModel() = default;

bool DiscoverSectionModel::shown() const
{
    return !m_cards.isEmpty() && (!m_enabled || m_enabled());
}

QVariantList DiscoverSectionModel::cards() const
{
    QVariantList list;
    for (const DiscoverCard &card : m_cards) {
        const std::optional<DiscoverTool> tool = discoverToolNamed(card.title);
        list.append(QVariantMap {{QStringLiteral("title"), card.title}, {QStringLiteral("question"), card.question},
            {QStringLiteral("blurb"), card.blurb}, {QStringLiteral("icon"), tool ? tool->icon : QString()},
            {QStringLiteral("location"), tool ? tool->location : QString()}});
    }
    return list;
}

void DiscoverSectionModel::pageShown(int position)
{
    if (position < 0 || position >= m_cards.size())
        return;
    const std::optional<DiscoverTool> tool = discoverToolNamed(m_cards[position].title);
    if (!tool || !m_shownLog.markShown(tool->title))
        return;
    if (m_analytics)
        startDetached(m_analytics->logDiscoverCardShown(tool->featureKey, tool->title, position));
    Q_EMIT reported(QStringLiteral("discover_card_shown"), tool->title, position);
}

void DiscoverSectionModel::tapped(int position)
{
    if (position < 0 || position >= m_cards.size())
        return;
    const std::optional<DiscoverTool> tool = discoverToolNamed(m_cards[position].title);
    if (!tool)
        return;
    if (m_analytics)
        startDetached(m_analytics->logDiscoverCardTapped(tool->featureKey, tool->title, position));
    Q_EMIT reported(QStringLiteral("discover_card_tapped"), tool->title, position);
}

const Provider<DiscoverSectionModel> discoverSectionProvider
    = construct<DiscoverSectionModel>("discoverSectionProvider", ProviderLifetime::AutoDispose,
        remoteConfigServiceProvider, analyticsServiceProvider, clockProvider);

DiscoverSectionWatch::DiscoverSectionWatch(QObject *parent) : ProviderWatchOf(discoverSectionProvider, parent) { }

} // namespace tessaron

#include "moc_discoversection.cpp"
