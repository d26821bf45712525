#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/news/newsrepository.h"

#include <optional>

namespace tessaron {

// The key of one feed: all news, one publisher or one security.
struct NewsQuery {
    std::optional<QString> symbol;
    std::optional<NewsSource> source;

    bool operator==(const NewsQuery &) const = default;
    QString debugText() const;
};

inline QString providerKey(const NewsQuery &query)
{
    return query.debugText();
}

constexpr int newsPageSize = 20;

// The items of one query in pages of 20. A next page appends the items not
// shown yet; a refresh replaces the list without a loading state in between,
// and a next page that was asked for before it never lands on the refreshed
// list. QML's phase: "load" (first page under way), "data" or "err".
class NewsFeedNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from NewsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *items READ itemsModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY stateChanged)
    // Whether the first item is shown large: it has a picture field, even blank.
    Q_PROPERTY(bool featuredFirst READ featuredFirst NOTIFY stateChanged)
public:
    NewsFeedNotifier(NewsQuery query, NewsRepository &repository, QObject *parent = nullptr);

    const NewsQuery &query() const { return m_query; }
    QList<NewsModel> items() const { return m_items.rows(); }
    GadgetList<NewsModel> *itemsModel() { return &m_items; }
    int count() const { return int(m_items.size()); }
    bool hasMore() const { return m_hasMore; }
    bool isLoadingMore() const { return m_loadingMore; }
    bool hasData() const { return m_hasData; }
    QString phase() const;
    bool featuredFirst() const;
    bool isEmpty() const override { return m_items.size() == 0; }

    // Appends the next page if there is one; one request at a time. A failure
    // of the client leaves everything as it was; any other is passed on.
    QCoro::Task<> loadMore();
    // refresh() for C++: the first page again, the old list shown meanwhile.
    QCoro::Task<> refreshFeed();
    // Not waited for: the list page's scroll.
    Q_INVOKABLE void requestMore();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<NewsListResult> page(std::optional<QString> cursor);

    NewsQuery m_query;
    NewsRepository &m_repository;
    GadgetList<NewsModel> m_items {&NewsModel::id};
    std::optional<QString> m_cursor;
    bool m_hasMore = true;
    bool m_loadingMore = false;
    bool m_hasData = false;
    quint64 m_generation = 0; // one step per first page asked for
    LatestCall m_load;
};

inline const auto newsProvider = constructFamily<NewsFeedNotifier, NewsQuery>(
    "newsProvider", ProviderLifetime::AutoDispose, newsRepositoryProvider);

// QML: NewsWatch { source: "sharesansar" } gives that feed as value; an
// empty source is the whole feed, an unknown one watches nothing.
class NewsWatch : public ProviderWatchOf<NewsFeedNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NewsFeedNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY queryChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY queryChanged)
public:
    explicit NewsWatch(QObject *parent = nullptr);
    const QString &source() const { return m_source; }
    void setSource(const QString &source);
    const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

Q_SIGNALS:
    void queryChanged();

private:
    void rewatch();

    QString m_source;
    QString m_symbol;
};

} // namespace tessaron
