/*
 * The page model caches two lists, one from the watched feed and one from the recap, and shows one
 * of them in m_items. A notifier's change runs takeFeed or takeRecap, which updates its cache, and
 * then rebuild, which copies the chosen list and emits changed so that QML reads the derived
 * titles, selection and footer again. A new publisher or stock emits queryChanged, and the page
 * answers by handing over the matching notifier through setFeed. Until it does, m_feed can still
 * be the previous feed, which is why paging compares queries first.
 */
#include "features/news/desknewspage.h"

#include "core/base/detached.h"
#include "core/di/providerwatch.h"
#include "features/news/newsfeed.h"
#include "features/news/newsrecapnotifier.h"
#include "kits/desk/deskformat.h"
#include "kits/interface/clipboard.h"
#include "kits/web/websurface.h"

#include <QQmlEngine>
#include <QSet>

#include <algorithm>

namespace tessaron {

namespace {

constexpr qsizetype SymbolLength = 20;

} // namespace

namespace desknews {

// The second trim is for the cut: 19 letters, a space and more text are cut right after the space,
// which must not stay at the end.
QString typedSymbol(const QString &text)
{
    return text.trimmed().toUpper().left(SymbolLength).trimmed();
}

QString openingOf(const NewsModel &item)
{
    if (!item.hasLink())
        return {};
    // The link is an optional, so the hasLink() test has to come before this access.
    return webview::isWebAddress(item.url->trimmed()) ? QStringLiteral("reader") : QStringLiteral("sheet");
}

bool opensInBrowser(const NewsModel &item)
{
    return openingOf(item) == QLatin1String("reader");
}

QString readerTime(const NewsModel &item, const QDateTime &now)
{
    if (!item.hasApproximateTime())
        return DeskFormat::dateTime(item.publishedAt, now);
    const QString relative = item.relativeTime(now);
    // These two would read "now ago" with the suffix; a relative time of "5m" becomes "5m ago".
    if (relative == QLatin1String("now") || relative == QLatin1String("just now"))
        return QStringLiteral("Just now");
    return relative + QStringLiteral(" ago");
}

std::optional<double> scrollFor(int index, double offset, double viewport, double maxOffset)
{
    // Entry 3 spans 3 * 84 + 6 = 258 to 342. In a viewport of 300, offset 300 gives 258 (entry
    // above), offset 0 gives 342 - 300 = 42 (entry below), and offset 50 gives none, as 342 is
    // within 350.
    const double top = index * rowHeight + listTopInset;
    if (top < offset)
        return top;
    const double bottom = top + rowHeight;
    // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    if (bottom > offset + viewport)
        return std::clamp(bottom - viewport, 0.0, std::max(0.0, maxOffset));
    return std::nullopt;
}

} // namespace desknews

DeskNewsPageModel::DeskNewsPageModel(QObject *parent) : QObject(parent) { }

DeskNewsPageModel::~DeskNewsPageModel() = default;

NewsFeedNotifier *DeskNewsPageModel::feed() const
{
    return m_feed;
}

NewsRecapNotifier *DeskNewsPageModel::recap() const
{
    return m_recap;
}

// The old feed's connections go first, so its later changes cannot write into the new feed's list.
void DeskNewsPageModel::setFeed(NewsFeedNotifier *feed)
{
    if (feed == m_feed)
        return;
    if (m_feed)
        disconnect(m_feed, nullptr, this, nullptr);
    m_feed = feed;
    // The cached list belongs to the old feed; kept, it would show under the new one until data
    // came.
    m_feedItems.reset();
    if (m_feed)
        connect(m_feed, &StateNotifier::stateChanged, this, &DeskNewsPageModel::takeFeed);
    // The new notifier may already hold data and then has no change to signal, so it is read at
    // once.
    takeFeed();
}

void DeskNewsPageModel::setRecap(NewsRecapNotifier *recap)
{
    if (recap == m_recap)
        return;
    if (m_recap)
        disconnect(m_recap, nullptr, this, nullptr);
    m_recap = recap;
    m_stories.reset();
    m_digestAt.reset();
    if (m_recap)
        connect(m_recap, &StateNotifier::stateChanged, this, &DeskNewsPageModel::takeRecap);
    takeRecap();
}

void DeskNewsPageModel::takeFeed()
{
    // A failed reload leaves the notifier without data: the last list stays.
    if (m_feed && m_feed->hasData())
        m_feedItems = m_feed->items();
    rebuild();
}

// Without a recap the earlier stories and their time stay, so a reload does not empty the list.
void DeskNewsPageModel::takeRecap()
{
    if (m_recap && m_recap->recap()) {
        QList<NewsModel> items;
        QSet<QString> ids;
        // Numbers are cleared together with the stories they belong to, and not when the recap is
        // missing.
        m_numbers.clear();
        int number = 0;
        for (const RecapStory &story : m_recap->recap()->stories) {
            // Counted before the duplicate test, so a skipped story still uses up its number:
            // unranked stories A, A, B give A 1 and B 3.
            ++number;
            // Two headlines matching one item show it once, by its first number.
            if (ids.contains(story.news.id))
                continue;
            ids.insert(story.news.id);
            items.append(story.news);
            // A rank of 0 or less counts as not given, and the position stands in.
            m_numbers.insert(story.news.id, story.rank > 0 ? story.rank : number);
        }
        m_stories = items;
        m_digestAt = m_recap->recap()->digestAt;
    }
    rebuild();
}

void DeskNewsPageModel::rebuild()
{
    const bool top = topStoriesActive();
    const std::optional<QList<NewsModel>> &shown = top ? m_stories : m_feedItems;
    // No list yet and an empty list both give zero rows; this flag keeps them apart for the page.
    m_hasItems = shown.has_value();
    m_items.setRows(shown.value_or(QList<NewsModel>()));
    // Comes last because listeners read the rows and flags as soon as it is emitted.
    Q_EMIT changed();
}

QString DeskNewsPageModel::sourceLabel() const
{
    const std::optional<NewsSource> kind = newssource::fromWire(m_source);
    return kind ? newssource::label(*kind) : QString();
}

NewsQuery DeskNewsPageModel::query() const
{
    NewsQuery query;
    if (!m_symbol.isEmpty())
        query.symbol = m_symbol;
    if (!m_source.isEmpty())
        query.source = newssource::fromWire(m_source);
    return query;
}

// A digest that has not come yet counts as active, so the page waits on it instead of flashing the
// feed. The user's choice in m_topStories is untouched, so stories return when a later digest has
// some.
bool DeskNewsPageModel::topStoriesActive() const
{
    // Once a digest has come without stories, the feed shows again.
    return m_topStories && (!m_stories || !m_stories->isEmpty());
}

// A selected id that is not among the rows is not cleared: the first row stands in, and the
// selection holds again once its row is back.
QString DeskNewsPageModel::currentId() const
{
    const QList<NewsModel> rows = m_items.rows();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (it->id == m_selected)
            return it->id;
    }
    return rows.isEmpty() ? QString() : rows.first().id;
}

QVariant DeskNewsPageModel::current() const
{
    const QString id = currentId();
    if (m_items.size() == 0)
        return {};
    for (const NewsModel &item : m_items.rows()) {
        if (item.id == id)
            return QVariant::fromValue(item);
    }
    return {};
}

// The number is tied to the mode because the same id can also be in the feed, where it has no
// number.
int DeskNewsPageModel::currentNumber() const
{
    return topStoriesActive() ? numberOf(currentId()) : 0;
}

// Loading counts as busy when an older list is cached; a first load is left to hasItems and the
// skeleton.
bool DeskNewsPageModel::busy() const
{
    if (topStoriesActive())
        return m_recap && m_recap->loading() && m_stories.has_value();
    return m_feed && m_feed->loading() && m_feedItems.has_value();
}

QString DeskNewsPageModel::footer() const
{
    if (topStoriesActive() || !m_feed)
        return QStringLiteral("none");
    if (m_feed->isLoadingMore())
        return QStringLiteral("loading");
    return m_feed->hasMore() ? QStringLiteral("more") : QStringLiteral("none");
}

QString DeskNewsPageModel::listTitle() const
{
    if (m_topStories)
        return QStringLiteral("Top stories");
    if (!m_symbol.isEmpty())
        return m_symbol;
    if (!m_source.isEmpty())
        return sourceLabel();
    return QStringLiteral("All news");
}

QString DeskNewsPageModel::emptyTitle() const
{
    if (!m_symbol.isEmpty())
        return QStringLiteral("No news for ") + m_symbol;
    if (!m_source.isEmpty())
        return QStringLiteral("No news from ") + sourceLabel();
    return QStringLiteral("No news");
}

QString DeskNewsPageModel::error() const
{
    if (topStoriesActive())
        return m_recap ? m_recap->error() : QString();
    return m_feed ? m_feed->error() : QString();
}

QString DeskNewsPageModel::listKey() const
{
    return topStoriesActive() ? QStringLiteral("top") : query().debugText();
}

QString DeskNewsPageModel::paneSelection() const
{
    if (topStoriesActive())
        return QStringLiteral("_top");
    if (!m_symbol.isEmpty())
        return QStringLiteral("_symbol");
    return m_source.isEmpty() ? QStringLiteral("_all") : m_source;
}

QString DeskNewsPageModel::menuSelection() const
{
    if (topStoriesActive())
        return QStringLiteral("_top");
    return m_source.isEmpty() ? QStringLiteral("_all") : m_source;
}

bool DeskNewsPageModel::readerSkeleton() const
{
    return !m_hasItems && (error().isEmpty() || topStoriesActive());
}

bool DeskNewsPageModel::queryWatched() const
{
    return m_feed && m_feed->query() == query();
}

// A symbol wins over a source, which keeps the two exclusive. A source that fromWire does not know
// becomes empty and so shows all news.
void DeskNewsPageModel::showFeed(const QString &source, const QString &symbol)
{
    QString nextSymbol = desknews::typedSymbol(symbol);
    QString nextSource = nextSymbol.isEmpty() && newssource::fromWire(source) ? source : QString();
    if (!m_topStories && nextSymbol == m_symbol && nextSource == m_source)
        return;
    // Worked out before the moves below overwrite the old values. Going from top stories back to
    // the same feed leaves it false, so the watched feed is kept.
    const bool query = nextSymbol != m_symbol || nextSource != m_source;
    m_topStories = false;
    m_symbol = std::move(nextSymbol);
    m_source = std::move(nextSource);
    m_selected.clear();
    // Sent before rebuild, so a listener that sets the new feed right away has its list in place
    // when the rows are built; jumpTop then acts on the new rows.
    if (query)
        Q_EMIT queryChanged();
    rebuild();
    Q_EMIT jumpTop();
}

// Source and symbol stay as they are, so their feed can take over when the digest has no stories.
void DeskNewsPageModel::showTopStories()
{
    if (m_topStories)
        return;
    m_topStories = true;
    m_selected.clear();
    rebuild();
    Q_EMIT jumpTop();
}

void DeskNewsPageModel::choose(const QString &value)
{
    if (value == QLatin1String("_top"))
        return showTopStories();
    if (value == QLatin1String("_all"))
        return showFeed({}, {});
    const NewsSource kind = newssource::fromRaw(value);
    if (kind != NewsSource::unknown)
        showFeed(newssource::wire(kind), {});
}

void DeskNewsPageModel::select(const QString &id)
{
    if (id == m_selected)
        return;
    m_selected = id;
    Q_EMIT changed();
}

// Gives 0 for an empty list too, so callers must test for rows themselves, as move does.
int DeskNewsPageModel::currentIndex() const
{
    const QList<NewsModel> rows = m_items.rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].id == m_selected)
            return i;
    }
    return 0;
}

int DeskNewsPageModel::move(int step)
{
    const QList<NewsModel> rows = m_items.rows();
    // An empty list would give std::clamp an upper bound of -1, below its lower bound of 0.
    if (rows.isEmpty())
        return -1;
    // With 5 rows, a step of 1 from index 4 stays at 4. With nothing selected the current row is
    // 0, so a first step down lands on 1.
    const int index = std::clamp(currentIndex() + step, 0, int(rows.size()) - 1);
    select(rows[index].id);
    return index;
}

bool DeskNewsPageModel::loadMore()
{
    // queryWatched() must come first: it also proves m_feed is not null for the calls after it.
    if (!queryWatched() || !m_feed->hasMore() || m_feed->isLoadingMore())
        return false;
    m_feed->requestMore();
    return true;
}

void DeskNewsPageModel::scrolled(double offset, double maxOffset)
{
    if (m_topStories || !queryWatched())
        return;
    // With a maxOffset of 1000 this asks from 600 on. A list too short to scroll has 0 and asks at
    // once; repeated scroll events are held off by loadMore while a page is loading.
    if (offset >= maxOffset - 400)
        loadMore();
}

void DeskNewsPageModel::refresh()
{
    if (m_topStories) {
        if (m_recap)
            m_recap->refresh();
        return;
    }
    // Nobody waits for this task; its outcome shows through the feed's stateChanged signal and
    // takeFeed.
    if (m_feed)
        startDetached(m_feed->refreshFeed());
}

double DeskNewsPageModel::scrollTarget(int index, double offset, double viewport, double maxOffset) const
{
    // -1 can mean "stay" because for an index from 0 up scrollFor gives no negative offset.
    return desknews::scrollFor(index, offset, viewport, maxOffset).value_or(-1);
}

QString DeskNewsPageModel::openingOf(const QVariant &item) const
{
    // `current` is an empty QVariant when there are no rows, so a value without a NewsModel gives
    // "" here.
    return item.canConvert<NewsModel>() ? desknews::openingOf(item.value<NewsModel>()) : QString();
}

bool DeskNewsPageModel::opensInBrowser(const QVariant &item) const
{
    return item.canConvert<NewsModel>() && desknews::opensInBrowser(item.value<NewsModel>());
}

QString DeskNewsPageModel::readerTime(const QVariant &item) const
{
    return item.canConvert<NewsModel>() ? desknews::readerTime(item.value<NewsModel>(), QDateTime::currentDateTimeUtc())
                                        : QString();
}

bool DeskNewsPageModel::copyLink(const QVariant &item) const
{
    // The link test also guards the dereference of the optional url below.
    if (!item.canConvert<NewsModel>() || !item.value<NewsModel>().hasLink())
        return false;
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container)
        return false;
    container->read(clipboardProvider)->setText(*item.value<NewsModel>().url);
    return true;
}

} // namespace tessaron

#include "moc_desknewspage.cpp"
