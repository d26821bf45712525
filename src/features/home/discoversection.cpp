/*
 * Feeds the discover carousel to QML and reports which cards were shown or tapped. Cards are fixed
 * at construction, while visibility and each card's tool are looked up again on every call. Both
 * report paths check the position, find the tool by title, log to analytics if present and then
 * emit reported().
 */
#include "features/home/discoversection.h"

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/config/configproviders.h"
#include "core/config/remoteconfigservice.h"
#include "core/services/analyticsservice.h"
#include "core/services/serviceproviders.h"
#include "features/services/servicecatalogue.h"

#include <QVariantMap>

namespace tessaron {

// The match is exact and case-sensitive, and the first item with the title wins.
std::optional<DiscoverTool> discoverToolNamed(const QString &title)
{
    for (const ServiceItem &item : ServicesData::allSearchableServices()) {
        if (item.title == title)
            return DiscoverTool {item.title, item.featureKey, item.icon};
    }
    return std::nullopt;
}

namespace {

bool hasTool(const QString &title)
{
    return discoverToolNamed(title).has_value();
}

} // namespace

// The card count and seed are read once, so a later ready signal can change whether the section
// shows but not its cards. The lambda holds `config` by reference, so the service must outlive
// this model.
DiscoverSectionModel::DiscoverSectionModel(
    RemoteConfigService &config, AnalyticsService &analytics, Clock &clock, QObject *parent)
    : DiscoverSectionModel(
        discoverCardsFor(config.discoverCardCount(), clock.now().toSecsSinceEpoch(), hasTool),
        [&config] { return config.discoverEnabled(); }, &analytics, parent)
{
    connect(&config, &RemoteConfigService::ready, this, &DiscoverSectionModel::shownChanged);
}

// Takes the cards as given, without checking that they have tools. `analytics` may be null;
// reports then go out through the signal alone.
DiscoverSectionModel::DiscoverSectionModel(
    QList<DiscoverCard> cards, std::function<bool()> enabled, AnalyticsService *analytics, QObject *parent)
    : QObject(parent), m_cards(std::move(cards)), m_enabled(std::move(enabled)), m_analytics(analytics)
{
}

DiscoverSectionModel::~DiscoverSectionModel() = default;

// An empty `enabled` function counts as switched on, but a section without cards stays hidden
// either way.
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
            {QStringLiteral("available"), tool.has_value()}});
    }
    return list;
}

void DiscoverSectionModel::pageShown(int position)
{
    if (position < 0 || position >= m_cards.size())
        return;
    const std::optional<DiscoverTool> tool = discoverToolNamed(m_cards[position].title);
    // The tool is checked first so that a card without one is never marked as shown. Paging back
    // to a card reports nothing, as its title is already in the log.
    if (!tool || !m_shownLog.markShown(tool->title))
        return;
    if (m_analytics)
        startDetached(m_analytics->logDiscoverCardShown(tool->featureKey, tool->title, position));
    Q_EMIT reported(QStringLiteral("discover_card_shown"), tool->title, position);
}

// Unlike pageShown(), every tap on a card with a tool is reported, repeats included.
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

// The three providers line up with the config, analytics and clock parameters of the first
// constructor. The log of shown titles lives in the model, so a newly built one reports its cards
// afresh.
const Provider<DiscoverSectionModel> discoverSectionProvider
    = construct<DiscoverSectionModel>("discoverSectionProvider", ProviderLifetime::AutoDispose,
        remoteConfigServiceProvider, analyticsServiceProvider, clockProvider);

DiscoverSectionWatch::DiscoverSectionWatch(QObject *parent) : ProviderWatchOf(discoverSectionProvider, parent) { }

} // namespace tessaron

#include "moc_discoversection.cpp"
