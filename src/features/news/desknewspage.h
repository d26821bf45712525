#pragma once

#include "core/state/gadgetlist.h"
#include "features/news/newsmodel.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

Q_MOC_INCLUDE("features/news/newsfeed.h")
Q_MOC_INCLUDE("features/news/newsrecapnotifier.h")

namespace tessaron {

class NewsFeedNotifier;
class NewsRecapNotifier;
struct NewsQuery;

namespace desknews {

// The height of one headline entry and the list's top inset: the keys'
// scroll arithmetic rests on them.
constexpr double rowHeight = 84;
constexpr double listTopInset = 6;

// A typed stock as the feed asks for it: trimmed, upper case, at most 20
// characters (the request sends it as one encoded value).
QString typedSymbol(const QString &text);

// Where an item opens: "reader" for an http(s) link, "sheet" for any other
// link, "" (nothing) without one.
QString openingOf(const NewsModel &item);
// Whether "Open in browser" hands the link to the system: only an http(s)
// one, never a file or any other scheme a server may send.
bool opensInBrowser(const NewsModel &item);

// The reader's time of an item: the local date and time, or for a publisher
// whose times are approximate the relative time with " ago" ("Just now"
// under a minute).
QString readerTime(const NewsModel &item, const QDateTime &now);

// The list's offset that brings entry `index` into view after a key, or
// none when it is shown already.
std::optional<double> scrollFor(int index, double offset, double viewport, double maxOffset);

} // namespace desknews

// The desktop news page's state: which feed is shown (all news, a
// publisher, a stock or the latest digest's top stories), which headline is
// current, and the lists, titles and footer derived from the watched feed
// and recap. The page's QML watches the feed of `source` and `symbol` and
// hands it back as `feed`; the last list of a feed and of the recap stays
// shown while it reloads or after a reload failed.
class DeskNewsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NewsFeedNotifier *feed READ feed WRITE setFeed NOTIFY changed)
    Q_PROPERTY(tessaron::NewsRecapNotifier *recap READ recap WRITE setRecap NOTIFY changed)
    // The current feed: a publisher's wire text or a stock, never both.
    Q_PROPERTY(QString source READ source NOTIFY queryChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY queryChanged)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY queryChanged)
    // The user chose top stories; they show while the digest has any.
    Q_PROPERTY(bool topStoriesChosen READ topStoriesChosen NOTIFY changed)
    Q_PROPERTY(bool topStories READ topStoriesActive NOTIFY changed)
    Q_PROPERTY(int storyCount READ storyCount NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *items READ itemsModel CONSTANT)
    // False while nothing has come yet ("none"), true for a list, empty or not.
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(QString currentId READ currentId NOTIFY changed)
    // The current NewsModel, or null.
    Q_PROPERTY(QVariant current READ current NOTIFY changed)
    // Its story number in top stories, else 0.
    Q_PROPERTY(int currentNumber READ currentNumber NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // "none", "loading" or "more".
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(bool emptyOffersAll READ emptyOffersAll NOTIFY changed)
    // The error of the shown feed or recap, "" when there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QDateTime digestAt READ digestAt NOTIFY changed)
    // Changes with the feed, so the list starts afresh.
    Q_PROPERTY(QString listKey READ listKey NOTIFY changed)
    // The option lists' value: "_top", "_symbol", a wire text or "_all"; the
    // narrow header's menu has no stock case.
    Q_PROPERTY(QString paneSelection READ paneSelection NOTIFY changed)
    Q_PROPERTY(QString menuSelection READ menuSelection NOTIFY changed)
    Q_PROPERTY(bool readerSkeleton READ readerSkeleton NOTIFY changed)
    Q_PROPERTY(bool queryWatched READ queryWatched NOTIFY changed)
public:
    explicit DeskNewsPageModel(QObject *parent = nullptr);
    ~DeskNewsPageModel() override;

    NewsFeedNotifier *feed() const;
    void setFeed(NewsFeedNotifier *feed);
    NewsRecapNotifier *recap() const;
    void setRecap(NewsRecapNotifier *recap);

    const QString &source() const { return m_source; }
    const QString &symbol() const { return m_symbol; }
    QString sourceLabel() const;
    NewsQuery query() const;
    bool topStoriesChosen() const { return m_topStories; }
    bool topStoriesActive() const;
    int storyCount() const { return m_stories ? int(m_stories->size()) : 0; }
    GadgetList<NewsModel> *itemsModel() { return &m_items; }
    bool hasItems() const { return m_hasItems; }
    int count() const { return int(m_items.size()); }
    QList<NewsModel> itemList() const { return m_items.rows(); }
    const QString &selectedId() const { return m_selected; }
    QString currentId() const;
    QVariant current() const;
    int currentNumber() const;
    bool busy() const;
    QString footer() const;
    QString listTitle() const;
    QString emptyTitle() const;
    bool emptyOffersAll() const { return !m_symbol.isEmpty() || !m_source.isEmpty(); }
    QString error() const;
    QDateTime digestAt() const { return m_digestAt.value_or(QDateTime()); }
    QString listKey() const;
    QString paneSelection() const;
    QString menuSelection() const;
    bool readerSkeleton() const;
    bool queryWatched() const;

    // A feed by publisher (wire text) or stock; both empty for all news.
    Q_INVOKABLE void showFeed(const QString &source, const QString &symbol);
    Q_INVOKABLE void showTopStories();
    // A value of the option lists or the feed menu.
    Q_INVOKABLE void choose(const QString &value);
    Q_INVOKABLE void select(const QString &id);
    // The arrow keys: the current headline by a step, kept within the list;
    // its index, or -1 without headlines.
    Q_INVOKABLE int move(int step);
    Q_INVOKABLE int currentIndex() const;
    Q_INVOKABLE int numberOf(const QString &id) const { return m_numbers.value(id, 0); }
    // The next page, when the shown feed has one and none is on its way;
    // true when it was asked for.
    Q_INVOKABLE bool loadMore();
    // The list scrolled: 400 short of its end the next page is asked for.
    Q_INVOKABLE void scrolled(double offset, double maxOffset);
    // The first page (or the digest) again; the old list stays meanwhile.
    Q_INVOKABLE void refresh();
    // scrollFor for QML: the new offset, or -1 to stay.
    Q_INVOKABLE double scrollTarget(int index, double offset, double viewport, double maxOffset) const;
    Q_INVOKABLE QString openingOf(const QVariant &item) const;
    Q_INVOKABLE bool opensInBrowser(const QVariant &item) const;
    Q_INVOKABLE QString readerTime(const QVariant &item) const;
    // The item's link on the system clipboard; false without a link.
    Q_INVOKABLE bool copyLink(const QVariant &item) const;

Q_SIGNALS:
    void changed();
    // Another publisher or stock (the page watches its feed).
    void queryChanged();
    // A new feed: the list goes back to its top.
    void jumpTop();

private:
    void takeFeed();
    void takeRecap();
    void rebuild();

    QPointer<NewsFeedNotifier> m_feed;
    QPointer<NewsRecapNotifier> m_recap;
    QString m_source;
    QString m_symbol;
    bool m_topStories = false;
    QString m_selected;
    std::optional<QList<NewsModel>> m_feedItems;
    std::optional<QList<NewsModel>> m_stories;
    std::optional<QDateTime> m_digestAt;
    QHash<QString, int> m_numbers;
    GadgetList<NewsModel> m_items {&NewsModel::id};
    bool m_hasItems = false;
};

} // namespace tessaron
