/*
 * Chooses which research data a QML watch follows and loads single records. ResearchListWatch maps
 * a kind to one of the published list providers, while ResearchItemWatch joins kind and id into
 * one key, which ResearchItemNotifier splits again to pick the record type to fetch.
 */
#include "features/premium_content/researchnotifiers.h"

namespace tessaron {

ResearchListNotifier::ResearchListNotifier(std::unique_ptr<GadgetListModel> rows, QObject *parent)
    : StateNotifier(parent), m_rows(std::move(rows))
{
}

int ResearchListNotifier::count() const
{
    return m_rows->rowCount();
}

void ResearchListWatch::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    // Emitted before the provider is switched, so a direct handler of kindChanged runs while the
    // previous list is still watched.
    Q_EMIT kindChanged();
    if (kind == QLatin1String("weekly_summary"))
        watch(weeklySummaryProvider);
    else if (kind == QLatin1String("stocks_near_support"))
        watch(stocksNearSupportProvider);
    else if (kind == QLatin1String("breakable_resistance"))
        watch(breakableResistanceProvider);
    else if (kind == QLatin1String("strong_consolidation"))
        watch(strongConsolidationProvider);
    else if (kind == QLatin1String("breakout_stock"))
        watch(breakoutStockProvider);
    else if (kind == QLatin1String("weekly_trade_setup"))
        watch(weeklyTradeSetupProvider);
    else if (kind == QLatin1String("sip_stocks"))
        watch(sipStockProvider);
    else if (kind == QLatin1String("investment_stocks"))
        watch(investmentStockProvider);
    else
        unwatch(QStringLiteral("no reading list of the kind \"%1\"").arg(kind));
}

// Only the first slash separates: "nepse_news/a/b" gives the kind "nepse_news" and the id "a/b".
ResearchItemNotifier::ResearchItemNotifier(QString key, Lazy<PremiumContentRepository> store, QObject *parent)
    : StateNotifier(parent),
      m_kind(key.section(QLatin1Char('/'), 0, 0)),
      m_id(key.section(QLatin1Char('/'), 1)),
      m_store(std::move(store))
{
    reload();
}

QCoro::Task<> ResearchItemNotifier::load()
{
    auto result = co_await m_call.run(this, fetch());
    // No result means a newer load has taken over or the notifier is gone, so no member may be
    // touched from here on.
    if (!result)
        co_return;
    // A failed read also clears the record shown before, so found() turns false.
    m_item = result->ok() ? result->value() : QVariant();
    finish(*result);
}

namespace {

template <typename R> QCoro::Task<QVariant> itemValue(PremiumContentRepository &store, QString id)
{
    const std::optional<R> record = co_await store.byId<R>(std::move(id));
    co_return record ? QVariant::fromValue(*record) : QVariant();
}

} // namespace

QCoro::Task<QVariant> ResearchItemNotifier::fetch()
{
    // Resolved inside the call rather than in the constructor, so that failing to make the store
    // ends up in the load's result.
    PremiumContentRepository &store = *m_store;
    if (m_kind == QLatin1String("weekly_summary"))
        co_return co_await itemValue<WeeklySummaryModel>(store, m_id);
    if (m_kind == QLatin1String("nepse_news"))
        co_return co_await itemValue<NepseNewsModel>(store, m_id);
    if (m_kind == QLatin1String("breakout_alerts"))
        co_return co_await itemValue<BreakoutAlertModel>(store, m_id);
    // An unknown kind is reported as not found, not as an error.
    co_return QVariant();
}

void ResearchItemWatch::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT keyChanged();
    rewatch();
}

void ResearchItemWatch::setItemId(const QString &itemId)
{
    if (itemId == m_itemId)
        return;
    m_itemId = itemId;
    Q_EMIT keyChanged();
    rewatch();
}

void ResearchItemWatch::rewatch()
{
    // Only the kind is required; an empty id is still watched, with a key such as "nepse_news/".
    if (m_kind.isEmpty())
        unwatch(QStringLiteral("no research kind"));
    else
        watch(researchItemProvider, m_kind + QLatin1Char('/') + m_itemId);
}

} // namespace tessaron

#include "moc_researchnotifiers.cpp"
