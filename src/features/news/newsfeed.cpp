/*
 * Loads news lists page by page and lets QML choose one by symbol and source. NewsWatch turns its
 * two texts into a NewsQuery and watches the provider with it; the notifier for that query fetches
 * through page(), in load() for the first page and in loadMore() for those after it. The two share
 * m_generation: load() steps it, and loadMore() drops an answer that was asked for under an older
 * number.
 */
#include "features/news/newsfeed.h"

#include "core/base/detached.h"
#include "core/network/rest/restfailure.h"

#include <QPointer>

namespace tessaron {

QString NewsQuery::debugText() const
{
    // Also the provider key, by way of providerKey(): a field left out here would give two
    // different queries the same key. A source filter alone reads "NewsQuery(symbol: null, source:
    // nepse)".
    return QStringLiteral("NewsQuery(symbol: ") + symbol.value_or(QStringLiteral("null")) + QStringLiteral(", source: ")
        + (source ? newssource::wire(*source) : QStringLiteral("null")) + QLatin1Char(')');
}

NewsFeedNotifier::NewsFeedNotifier(NewsQuery query, NewsRepository &repository, QObject *parent)
    : StateNotifier(parent), m_query(std::move(query)), m_repository(repository)
{
    reload();
}

QString NewsFeedNotifier::phase() const
{
    // Data is tested first, so a refresh over a loaded list still reads "data" while it runs.
    if (m_hasData)
        return QStringLiteral("data");
    return error().isEmpty() ? QStringLiteral("load") : QStringLiteral("err");
}

bool NewsFeedNotifier::featuredFirst() const
{
    return m_items.size() > 0 && m_items.rows().first().imageUrl.has_value();
}

QCoro::Task<NewsListResult> NewsFeedNotifier::page(std::optional<QString> cursor)
{
    return m_repository.getNews(newsPageSize, std::move(cursor), m_query.symbol,
        m_query.source ? std::optional<QString>(newssource::wire(*m_query.source)) : std::nullopt);
}

QCoro::Task<> NewsFeedNotifier::load()
{
    // A first page: the cursor goes, and any next page under way is stale.
    ++m_generation;
    // Without a cursor loadMore() returns at once, although m_hasMore is true again until the
    // answer is in.
    m_cursor.reset();
    m_hasMore = true;
    auto result = co_await m_load.run(this, page(std::nullopt));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        m_cursor = result->value().nextCursor;
        m_hasMore = m_cursor.has_value();
        m_items.setRows(result->value().items);
        m_hasData = true;
    } else {
        m_hasData = false;
        m_hasMore = false;
        m_items.setRows({});
    }
    finish(*result);
}

QCoro::Task<> NewsFeedNotifier::loadMore()
{
    if (!m_hasMore || m_loadingMore || !m_cursor)
        co_return;
    // Rows are set only in load() and here, and m_loadingMore keeps a second call out, so this
    // copy still equals the list if the generation is unchanged after the wait.
    const QList<NewsModel> current = m_items.rows();
    const quint64 generation = m_generation;
    m_loadingMore = true;
    notify();
    QPointer<NewsFeedNotifier> self(this);
    std::exception_ptr passOn;
    try {
        QCoro::Task<NewsListResult> call = page(m_cursor);
        NewsListResult next = co_await std::move(call);
        if (!self)
            co_return;
        if (generation == m_generation) {
            m_cursor = next.nextCursor;
            m_hasMore = m_cursor.has_value();
            QSet<QString> ids;
            for (const NewsModel &item : current)
                ids.insert(item.id);
            // Shown items keep their place and their old content. With 20 rows shown and a page of
            // 20 of which 3 are among them, the list grows to 37.
            QList<NewsModel> merged = current;
            for (NewsModel &item : next.items) {
                if (!ids.contains(item.id))
                    merged.append(std::move(item));
            }
            m_items.setRows(std::move(merged));
        }
    } catch (const RestFailure &) {
        // Quietly: the next scroll near the end asks for the same page.
    } catch (...) {
        passOn = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared for a stale or failed answer too, and before the rethrow; left set, it would block
    // every later page.
    m_loadingMore = false;
    notify();
    if (passOn)
        std::rethrow_exception(passOn);
}

QCoro::Task<> NewsFeedNotifier::refreshFeed()
{
    setLoading(true);
    co_await load();
}

void NewsFeedNotifier::requestMore()
{
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would go with the temporary lambda.
    startDetached([](QPointer<NewsFeedNotifier> self) -> QCoro::Task<> {
        if (!self)
            co_return;
        try {
            co_await self->loadMore();
        } catch (...) {
            // A malformed page: the list stays as it was.
        }
    }(this));
}

NewsWatch::NewsWatch(QObject *parent) : ProviderWatchOf(parent)
{
    rewatch();
}

void NewsWatch::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    rewatch();
    Q_EMIT queryChanged();
}

void NewsWatch::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    rewatch();
    Q_EMIT queryChanged();
}

void NewsWatch::rewatch()
{
    NewsQuery query;
    if (!m_symbol.isEmpty())
        query.symbol = m_symbol;
    // "all" means the same as an empty source. fromWire() minds the case, so "NEPSE" is unknown
    // here and ends the watch instead of showing the unfiltered feed.
    if (!m_source.isEmpty() && m_source != QLatin1String("all")) {
        query.source = newssource::fromWire(m_source);
        if (!query.source) {
            unwatch(QStringLiteral("newsProvider: no source \"%1\"").arg(m_source));
            return;
        }
    }
    watch(newsProvider, query);
}

} // namespace tessaron

#include "moc_newsfeed.cpp"
