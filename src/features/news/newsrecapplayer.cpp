/*
 * Plays the stories of a recap one after another, in batches, each for a time that depends on its
 * title. Playback needs both the services and a loaded recap, in either order; start() then makes
 * the first batch. For each story prepare() resets the clock, begin() ends the wait for its
 * picture, and sync() runs or stops the timer according to the pause flags. A finished timer goes
 * to next(), and after the last story continueWatchingTask() can add a batch from the pool or from
 * another news page.
 */
#include "features/news/newsrecapplayer.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/services/analyticsservice.h"
#include "core/services/serviceproviders.h"
#include "core/storage/boxstore.h"
#include "core/storage/storageproviders.h"
#include "core/time/markettime.h"
#include "features/news/newspictures.h"
#include "features/news/newsrecapnotifier.h"
#include "features/news/newsrepository.h"
#include "kits/interface/sharesheet.h"

#include <QLocale>
#include <QQmlEngine>

#include <algorithm>

namespace tessaron {

namespace {

using std::chrono::milliseconds;

const QString GuideBox = QStringLiteral("cache_metadata");
// The seen flag is looked up by this key, so changing it shows the guide again to everyone.
const QString GuideKey = QStringLiteral("news_recap_guide_seen_v2");
// The longest a story with a picture waits before its time starts to run.
constexpr milliseconds ImageWait {1500};

} // namespace

namespace recapplayer {

// 4.5 seconds plus 45 ms for each character, kept within 6 to 9 seconds. A title of 60 characters
// gets 4500 + 2700 = 7200 ms; one of 20 is raised from 5400 to 6000, and from 100 characters on it
// stays at 9000.
milliseconds storyDuration(const QString &title)
{
    const qint64 ms = 4500 + 45 * qint64(title.size());
    return milliseconds(std::clamp<qint64>(ms, 6000, 9000));
}

QString dayLabel(const QDateTime &time, const QDateTime &now)
{
    // Both times are turned into Nepal dates first, so the label follows calendar days and not
    // spans of 24 hours. A time after today also reads "Today".
    const QDate day = MarketTime::toNepal(time).date();
    const qint64 days = day.daysTo(MarketTime::toNepal(now).date());
    if (days < 1)
        return QStringLiteral("Today");
    if (days == 1)
        return QStringLiteral("Yesterday");
    return QLocale::c().toString(day, QStringLiteral("ddd, d MMM"));
}

} // namespace recapplayer

NewsRecapPlayer::NewsRecapPlayer(QObject *parent) : QObject(parent) { }

// Timer callbacks and suspended coroutines hold their own pointer to this flag and check it before
// they touch the player.
NewsRecapPlayer::~NewsRecapPlayer()
{
    *m_alive = false;
}

void NewsRecapPlayer::componentComplete()
{
    // Services that were set earlier, recognised by their clock, are left alone.
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container || m_services.clock)
        return;
    auto news = container->read(newsRepositoryProvider);
    auto clock = container->read(clockProvider);
    auto analytics = container->read(analyticsServiceProvider);
    auto boxes = container->read(boxStoreProvider);
    auto shares = container->read(shareSheetProvider);
    RecapPlayerServices services;
    services.news = news.get();
    services.clock = clock.get();
    // The services keep news and clock as plain pointers. Capturing the owners here, though the
    // body does not use them, keeps both alive as long as this function is.
    services.log = [analytics, news, clock](const QString &event, const QVariantMap &parameters) {
        startDetached(analytics->logCustomEvent(event, parameters));
    };
    // A closed box or a value that is not a bool counts as not seen.
    services.guideSeen = [boxes] {
        if (!boxes->isBoxOpen(GuideBox))
            return false;
        const std::optional<QJsonValue> value = boxes->get(GuideBox, GuideKey);
        return value && value->isBool() && value->toBool();
    };
    services.markGuideSeen = [boxes] {
        if (!boxes->isBoxOpen(GuideBox))
            return;
        // The store is passed as a parameter because the closure is a temporary: parameters are
        // copied into the coroutine's frame, while a capture would be gone after the first
        // suspension.
        startDetached([](std::shared_ptr<BoxStore> store) -> QCoro::Task<> {
            try {
                co_await store->put(GuideBox, GuideKey, QJsonValue(true));
            } catch (const std::exception &error) {
                AppLogger::w(QStringLiteral("NewsRecapGuideStore.markSeen failed: ") + QString::fromUtf8(error.what()));
            }
        }(boxes));
    };
    services.share = [shares](QString text) -> QCoro::Task<> {
        co_await shares->share({}, QString(), std::move(text), QString(), QRectF());
    };
    // The guarded pointer turns null if the engine is destroyed before the player.
    services.precache = [engine = QPointer<QQmlEngine>(qmlEngine(this))](const QString &imageUrl) {
        if (engine)
            NewsPictures::precache(*engine, imageUrl);
    };
    setServices(std::move(services));
}

void NewsRecapPlayer::setServices(RecapPlayerServices services)
{
    m_services = std::move(services);
    // The recap may have arrived before the services, so the start is tried here as well as in
    // setRecap().
    onRecapChanged();
}

void NewsRecapPlayer::setRecap(NewsRecapNotifier *recap)
{
    if (recap == m_recap)
        return;
    // Without this the former recap would go on calling onRecapChanged().
    if (m_recap)
        disconnect(m_recap, nullptr, this, nullptr);
    m_recap = recap;
    if (m_recap)
        connect(m_recap, &StateNotifier::stateChanged, this, &NewsRecapPlayer::onRecapChanged);
    Q_EMIT recapChanged();
    onRecapChanged();
}

void NewsRecapPlayer::setEntry(const QString &entry)
{
    if (entry == m_entry)
        return;
    m_entry = entry;
    Q_EMIT recapChanged();
}

void NewsRecapPlayer::setDesktop(bool desktop)
{
    if (desktop == m_desktop)
        return;
    m_desktop = desktop;
    // A guide already on screen goes away without being marked as seen.
    if (m_desktop)
        skipGuide();
    Q_EMIT changed();
}

void NewsRecapPlayer::onRecapChanged()
{
    // Called on every state change of the recap; start() itself sees to it that playback begins
    // once.
    if (m_services.clock && m_recap && m_recap->recap())
        start();
    Q_EMIT changed();
}

QDateTime NewsRecapPlayer::now() const
{
    return m_services.clock ? m_services.clock->now() : QDateTime::currentDateTimeUtc();
}

QString NewsRecapPlayer::screen() const
{
    // An error shows only when no recap is held and no load is running, so a retry goes back to
    // "loading".
    if (!m_recap || !m_recap->recap())
        return m_recap && !m_recap->error().isEmpty() && !m_recap->loading() ? QStringLiteral("error")
                                                                             : QStringLiteral("loading");
    // A loaded recap without stories makes no batch, which is how it ends up here.
    if (m_batches.isEmpty())
        return QStringLiteral("empty");
    return m_ended ? QStringLiteral("end") : QStringLiteral("story");
}

// Differs for each story and each batch end, such as "0-2" for the third story of the first batch
// and "end-0" after its last.
QString NewsRecapPlayer::screenKey() const
{
    const QString kind = screen();
    if (kind == QLatin1String("end"))
        return QStringLiteral("end-") + QString::number(m_batch);
    if (kind == QLatin1String("story"))
        return QString::number(m_batch) + QLatin1Char('-') + QString::number(m_story);
    return kind;
}

// Each flag is its own reason to pause, so clearing one resumes playback only if no other is set.
bool NewsRecapPlayer::canPlay() const
{
    return m_started && !m_ended && !m_holding && !m_guideShown && !m_away && !m_backgrounded && !m_waitingForImage;
}

QString NewsRecapPlayer::title() const
{
    return m_batches.isEmpty() ? QStringLiteral("Top market news") : m_batches[m_batch].title;
}

QString NewsRecapPlayer::subtitle() const
{
    return m_batches.isEmpty() ? QString() : m_batches[m_batch].subtitle;
}

int NewsRecapPlayer::storyCount() const
{
    return m_batches.isEmpty() ? 0 : int(m_batches[m_batch].stories.size());
}

int NewsRecapPlayer::position() const
{
    // At the end this is one past the last index: 5 in a batch of five stories, whose last story
    // has position 4.
    return m_ended ? storyCount() : m_story;
}

bool NewsRecapPlayer::isTop() const
{
    return !m_batches.isEmpty() && m_batches[m_batch].isTop;
}

// The pointer leads into m_batches and must not be kept across a change of the batches.
const RecapStory *NewsRecapPlayer::currentStory() const
{
    if (m_batches.isEmpty())
        return nullptr;
    const QList<RecapStory> &stories = m_batches[m_batch].stories;
    return m_story >= 0 && m_story < stories.size() ? &stories[m_story] : nullptr;
}

QVariantMap NewsRecapPlayer::storyMap(const RecapStory &story, bool current, bool passed) const
{
    const NewsModel &news = story.news;
    return {{QStringLiteral("key"), recapbatches::keyOf(news)}, {QStringLiteral("rank"), story.rank},
        {QStringLiteral("title"), news.title}, {QStringLiteral("url"), news.urlText()},
        {QStringLiteral("imageUrl"), news.imageUrlText()}, {QStringLiteral("hasImage"), news.hasImage()},
        {QStringLiteral("hasLink"), news.hasLink()}, {QStringLiteral("source"), news.sourceText()},
        {QStringLiteral("sourceLabel"), news.sourceLabel()}, {QStringLiteral("sourceColor"), news.sourceColor()},
        {QStringLiteral("relativeTime"), news.relativeTime(now())}, {QStringLiteral("current"), current},
        {QStringLiteral("passed"), passed}};
}

QVariantMap NewsRecapPlayer::story() const
{
    const RecapStory *story = currentStory();
    return story ? storyMap(*story, true, false) : QVariantMap();
}

QString NewsRecapPlayer::keyOf(const QVariantMap &story) const
{
    return story.value(QStringLiteral("key")).toString();
}

QList<NewsModel> NewsRecapPlayer::upNextItems() const
{
    // The same choice that continueWatchingTask() makes from the pool, so the preview matches the
    // batch unless a further page has to be loaded.
    return recapbatches::next(m_pool, m_seen);
}

QVariantList NewsRecapPlayer::upNext() const
{
    QVariantList items;
    for (const NewsModel &news : upNextItems())
        items.append(storyMap({news, 0}, false, false));
    return items;
}

bool NewsRecapPlayer::hasMore() const
{
    // A cursor means another page can be asked for even when the pool is used up, until a try that
    // brought nothing sets m_exhausted.
    return !upNextItems().isEmpty() || (m_cursor && !m_exhausted);
}

int NewsRecapPlayer::remainingToday() const
{
    return recapbatches::remainingToday(m_pool, m_seen, now());
}

QVariantList NewsRecapPlayer::batchesList() const
{
    QVariantList list;
    for (int b = 0; b < m_batches.size(); ++b) {
        QVariantList stories;
        for (int s = 0; s < m_batches[b].stories.size(); ++s) {
            const bool current = !m_ended && b == m_batch && s == m_story;
            // With the third story of the second batch playing, the whole first batch and two
            // stories of the second are passed.
            const bool passed = b < m_batch || (b == m_batch && s < m_story);
            stories.append(storyMap(m_batches[b].stories[s], current, passed));
        }
        list.append(QVariantMap {{QStringLiteral("title"), b == 0 ? QStringLiteral("Top stories") : m_batches[b].title},
            {QStringLiteral("subtitle"), m_batches[b].subtitle}, {QStringLiteral("stories"), stories}});
    }
    return list;
}

bool NewsRecapPlayer::canGoBack() const
{
    return hasBatches() && (m_ended || m_story >= 1 || m_batch >= 1);
}

bool NewsRecapPlayer::canGoForward() const
{
    return hasBatches() && !m_ended;
}

double NewsRecapPlayer::progress() const
{
    // m_elapsed holds the time up to the last pause, and the current run is added on top: 1800 ms
    // before and 1800 ms now of 7200 give 0.5. The lower bound of 1 avoids a division by zero.
    milliseconds run = m_elapsed;
    if (m_runningSince)
        run += milliseconds(m_runningSince->msecsTo(now()));
    return std::clamp(double(run.count()) / double(std::max<qint64>(1, m_duration.count())), 0.0, 1.0);
}

void NewsRecapPlayer::start()
{
    // Once started, a refreshed or different recap does not replace the batches being played.
    if (m_started || !m_recap || !m_recap->recap() || m_recap->recap()->stories.isEmpty())
        return;
    const NewsRecap &recap = *m_recap->recap();
    m_started = true;
    m_pool = recap.items;
    m_cursor = recap.nextCursor;
    RecapSession first;
    first.title = QStringLiteral("Top market news");
    if (recap.digestAt)
        first.subtitle = QStringLiteral("Updated ")
            + QLocale::c().toString(MarketTime::toNepal(*recap.digestAt).time(), QStringLiteral("h:mm AP"));
    first.stories = recap.stories;
    first.isTop = true;
    m_batches.append(first);
    // Marks the top stories as seen, so later batches drawn from the same pool leave them out.
    for (const RecapStory &story : first.stories)
        m_seen.insert(recapbatches::keyOf(story.news));
    log(QStringLiteral("news_recap_opened"),
        {{QStringLiteral("entry"), m_entry}, {QStringLiteral("stories"), int(first.stories.size())}});
    // Has to come before prepare(), since a story without a picture would otherwise start running
    // behind the guide.
    if (m_services.guideSeen && !m_services.guideSeen())
        m_guideShown = !m_desktop;
    prepare();
    Q_EMIT changed();
}

void NewsRecapPlayer::prepare()
{
    if (m_batches.isEmpty() || m_ended)
        return;
    // Stopping adds the current run to m_elapsed, so the reset has to follow it.
    stopTimer();
    m_elapsed = milliseconds(0);
    const RecapStory *story = currentStory();
    if (!story)
        return;
    m_duration = recapplayer::storyDuration(story->news.title);
    // Both this flag and the key must be set before begin(), which ignores a call that does not
    // fit them.
    m_waitingForImage = true;
    m_currentKey = recapbatches::keyOf(story->news);
    m_imageTimer.reset();
    if (story->news.hasImage() && m_services.clock) {
        const QString key = m_currentKey;
        // The callback carries the key of its own story, so if it comes late, after a move to
        // another story, begin() drops it.
        m_imageTimer = m_services.clock->singleShot(ImageWait, [this, key, alive = m_alive] {
            if (*alive)
                begin(key);
        });
    } else {
        begin(m_currentKey);
    }
    // The next two pictures of the batch, so they are on screen when their
    // stories start.
    if (m_services.precache) {
        const QList<RecapStory> &stories = m_batches[m_batch].stories;
        // Stops at the end of the batch: at index 3 of five stories only index 4 is fetched.
        for (int ahead = m_story + 1; ahead <= m_story + 2 && ahead < stories.size(); ++ahead) {
            if (stories[ahead].news.hasImage())
                m_services.precache(stories[ahead].news.imageUrl->trimmed());
        }
    }
    Q_EMIT progressChanged();
}

void NewsRecapPlayer::begin(const QString &key)
{
    // The first call for the current story ends the wait; a second one, or one for a story already
    // left, changes nothing.
    if (key != m_currentKey || !m_waitingForImage)
        return;
    m_imageTimer.reset();
    m_waitingForImage = false;
    sync();
}

// Whatever changes a pause flag calls this afterwards, so the timer is started and stopped by one
// rule.
void NewsRecapPlayer::sync()
{
    if (canPlay())
        runTimer();
    else
        stopTimer();
    Q_EMIT changed();
}

void NewsRecapPlayer::runTimer()
{
    // A run in progress is kept, so repeated calls to sync() do not restart the story.
    if (m_runningSince || !m_services.clock)
        return;
    m_runningSince = now();
    // Only the rest is scheduled: after a pause at 3000 of 7200 ms the story has 4200 ms left.
    const milliseconds left = std::max(milliseconds(0), m_duration - m_elapsed);
    m_storyTimer = m_services.clock->singleShot(left, [this, alive = m_alive] {
        if (*alive)
            finishStory();
    });
}

void NewsRecapPlayer::stopTimer()
{
    // Banks the time of the current run, from which progress() and the next runTimer() go on.
    if (m_runningSince) {
        m_elapsed += milliseconds(m_runningSince->msecsTo(now()));
        m_runningSince.reset();
    }
    m_storyTimer.reset();
    Q_EMIT progressChanged();
}

void NewsRecapPlayer::finishStory()
{
    m_storyTimer.reset();
    // Cleared before next(), so the stopTimer() that follows does not count this run a second
    // time.
    m_runningSince.reset();
    m_elapsed = m_duration;
    next(true);
}

void NewsRecapPlayer::next(bool automatic)
{
    Q_UNUSED(automatic) // no haptics on this platform
    if (m_batches.isEmpty() || m_ended)
        return;
    if (m_story + 1 < m_batches[m_batch].stories.size()) {
        ++m_story;
        prepare();
        Q_EMIT changed();
        return;
    }
    // m_story stays on the last story, and m_ended alone marks the end screen.
    m_ended = true;
    stopTimer();
    m_imageTimer.reset();
    log(QStringLiteral("news_recap_completed"), {{QStringLiteral("session"), m_batch}});
    Q_EMIT changed();
}

void NewsRecapPlayer::prev()
{
    if (m_batches.isEmpty())
        return;
    // From the end screen this returns to the last story. On the first story of the first batch no
    // branch applies, and prepare() just starts it over.
    if (m_ended) {
        m_ended = false;
        m_story = int(m_batches[m_batch].stories.size()) - 1;
    } else if (m_story > 0) {
        --m_story;
    } else if (m_batch > 0) {
        --m_batch;
        m_story = int(m_batches[m_batch].stories.size()) - 1;
    }
    prepare();
    Q_EMIT changed();
}

void NewsRecapPlayer::goTo(int batch, int story)
{
    // Indexes out of range are ignored, as the batches are indexed directly below.
    if (batch < 0 || batch >= m_batches.size() || story < 0 || story >= m_batches[batch].stories.size())
        return;
    m_batch = batch;
    m_story = story;
    m_ended = false;
    prepare();
    Q_EMIT changed();
}

void NewsRecapPlayer::setHolding(bool holding)
{
    if (holding == m_holding)
        return;
    m_holding = holding;
    sync();
}

void NewsRecapPlayer::openStory()
{
    const RecapStory *story = currentStory();
    if (m_ended || !story || !story->news.hasLink())
        return;
    m_hasRead = true;
    log(QStringLiteral("news_recap_read"), {{QStringLiteral("session"), m_batch}, {QStringLiteral("index"), m_story}});
    // Playback stays paused until readerClosed(), and the timer is stopped before the reader is
    // asked for.
    m_away = true;
    sync();
    Q_EMIT readerRequested(story->news.url->trimmed(), story->news.title, story->news.sourceText());
}

void NewsRecapPlayer::readerClosed()
{
    if (!m_away)
        return;
    m_away = false;
    sync();
}

QCoro::Task<> NewsRecapPlayer::shareStory()
{
    const RecapStory *story = currentStory();
    if (!story || !m_services.share)
        co_return;
    // The title, an empty line and the link, or the title alone without one.
    const QString text = story->news.hasLink() ? story->news.title + QStringLiteral("\n\n") + story->news.url->trimmed()
                                               : story->news.title;
    setHolding(true);
    // The player can be destroyed while the share sheet is open. This copy lives in the coroutine,
    // where reading m_alive through the player would no longer be possible.
    std::shared_ptr<bool> alive = m_alive;
    try {
        co_await m_services.share(text);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("NewsRecap share failed: ") + QString::fromUtf8(error.what()));
    }
    if (*alive)
        setHolding(false);
}

void NewsRecapPlayer::share()
{
    startDetached(shareStory());
}

void NewsRecapPlayer::close()
{
    Q_EMIT closeRequested();
}

void NewsRecapPlayer::browseAll()
{
    Q_EMIT closeRequested();
    // For these two entries closing is all that happens; from elsewhere the news list is requested
    // too.
    if (m_entry != QLatin1String("news_page") && m_entry != QLatin1String("push"))
        Q_EMIT newsListRequested();
}

QCoro::Task<> NewsRecapPlayer::continueWatchingTask()
{
    // A second call during the wait would ask for the same cursor and append its page twice.
    if (m_loadingMore)
        co_return;
    QList<NewsModel> batch = recapbatches::next(m_pool, m_seen);
    // With fewer than 8 unseen stories in the pool, say 5, another 50 are loaded first to fill the
    // batch. Without a cursor the short batch is used as it is.
    if (batch.size() < recapbatches::batchSize && m_cursor && m_services.news) {
        m_loadingMore = true;
        Q_EMIT changed();
        std::shared_ptr<bool> alive = m_alive;
        try {
            QCoro::Task<NewsListResult> call = m_services.news->getNews(50, m_cursor);
            NewsListResult page = co_await std::move(call);
            // Checked before any member is touched, as the player may be gone after the wait.
            if (!*alive)
                co_return;
            m_pool.append(page.items);
            m_cursor = page.nextCursor;
        } catch (const std::exception &error) {
            AppLogger::w(QStringLiteral("NewsRecap: loading more news failed: ") + QString::fromUtf8(error.what()));
        }
        if (!*alive)
            co_return;
        // Chosen again from the whole pool, so the leftovers come first. After a failed load the
        // pool is unchanged and what it still has is played.
        batch = recapbatches::next(m_pool, m_seen);
        m_loadingMore = false;
    }
    if (batch.isEmpty()) {
        m_exhausted = true;
        Q_EMIT changed();
        co_return;
    }
    RecapSession session;
    for (const NewsModel &news : batch) {
        // Keeps these stories out of the next batch and of upNext(). Rank 0 means that no rank is
        // shown.
        m_seen.insert(recapbatches::keyOf(news));
        session.stories.append({news, 0});
    }
    // The first story alone decides the title and the day label of the batch.
    const QDateTime first = batch.first().publishedAt;
    session.title
        = recapbatches::isToday(first, now()) ? QStringLiteral("More news today") : QStringLiteral("More news");
    session.subtitle = recapplayer::dayLabel(first, now());
    m_batches.append(session);
    log(QStringLiteral("news_recap_continue"), {{QStringLiteral("session"), int(m_batches.size()) - 1}});
    // Also leaves the end screen, since goTo() clears m_ended and prepares the first story.
    goTo(int(m_batches.size()) - 1, 0);
}

void NewsRecapPlayer::continueWatching()
{
    startDetached(continueWatchingTask());
}

// Finishing the guide records it as seen, whereas skipGuide() only hides it.
void NewsRecapPlayer::guideDone()
{
    if (m_services.markGuideSeen)
        m_services.markGuideSeen();
    m_guideShown = false;
    sync();
}

void NewsRecapPlayer::skipGuide()
{
    if (!m_guideShown)
        return;
    m_guideShown = false;
    sync();
}

void NewsRecapPlayer::setBackgrounded(bool backgrounded)
{
    if (backgrounded == m_backgrounded)
        return;
    m_backgrounded = backgrounded;
    sync();
}

// Returns whether the key was used. Holding an arrow key down keeps moving through the stories,
// while repeats of Space, Enter and Escape are refused, so holding one of them does not toggle,
// open or close again and again.
bool NewsRecapPlayer::deskKey(int key, bool autoRepeat)
{
    switch (key) {
    case Qt::Key_Right:
        if (!m_ended)
            next();
        return true;
    case Qt::Key_Left: prev(); return true;
    case Qt::Key_Space:
        if (autoRepeat)
            return false;
        if (hasBatches() && !m_ended)
            toggleHolding();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (autoRepeat)
            return false;
        if (hasBatches() && !m_ended)
            openStory();
        return true;
    case Qt::Key_Escape:
        if (autoRepeat)
            return false;
        close();
        return true;
    default: return false;
    }
}

void NewsRecapPlayer::log(const QString &event, const QVariantMap &parameters)
{
    if (!m_services.log)
        return;
    // An exception from the analytics call is only logged, so playback goes on.
    try {
        m_services.log(event, parameters);
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("NewsRecap analytics failed: ") + QString::fromUtf8(error.what()));
    }
}

} // namespace tessaron

#include "moc_newsrecapplayer.cpp"
