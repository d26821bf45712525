#pragma once

#include "features/news/newsrecap.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class ClockTimer;
class NewsRecapNotifier;
class NewsRepository;

// One batch of stories: the first is the digests' top stories, later ones
// unseen news from the pool.
struct RecapSession {
    QString title;
    QString subtitle;
    QList<RecapStory> stories;
    bool isTop = false;
};

// What the player reaches outside itself; tests give their own.
struct RecapPlayerServices {
    NewsRepository *news = nullptr;
    Clock *clock = nullptr;
    std::function<void(const QString &event, const QVariantMap &parameters)> log;
    std::function<bool()> guideSeen;
    std::function<void()> markGuideSeen;
    std::function<QCoro::Task<>(QString text)> share;
    // Fetches a picture ahead of its story; failures are its own.
    std::function<void(const QString &imageUrl)> precache;
};

namespace recapplayer {
// 4.5 s and 45 ms a character of the title, within 6 to 9 s.
std::chrono::milliseconds storyDuration(const QString &title);
// "Today", "Yesterday", else "EEE, d MMM", by Nepal dates.
QString dayLabel(const QDateTime &time, const QDateTime &now);
} // namespace recapplayer

// The recap played as stories: each runs on a timer that starts once its
// picture shows (at most 1.5 s after it was prepared) and advances by itself;
// holding, the guide, the reader, the background and a picture still on its
// way pause it where it is. After a batch the end card offers the next one,
// taken from the pool and fetched page by page.
class NewsRecapPlayer : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tessaron::NewsRecapNotifier *recap READ recap WRITE setRecap NOTIFY recapChanged)
    Q_PROPERTY(QString entry READ entry WRITE setEntry NOTIFY recapChanged)
    // The desktop layout never shows the guide (nor marks it seen).
    Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY changed)
    // "error", "loading", "empty", "end" or "story".
    Q_PROPERTY(QString screen READ screen NOTIFY changed)
    Q_PROPERTY(QString screenKey READ screenKey NOTIFY changed)
    Q_PROPERTY(bool hasBatches READ hasBatches NOTIFY changed)
    Q_PROPERTY(int batchIndex READ batchIndex NOTIFY changed)
    Q_PROPERTY(int storyIndex READ storyIndex NOTIFY changed)
    Q_PROPERTY(bool ended READ ended NOTIFY changed)
    Q_PROPERTY(bool holding READ holding NOTIFY changed)
    Q_PROPERTY(bool guideShown READ guideShown NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(bool hasRead READ hasRead NOTIFY changed)
    Q_PROPERTY(bool playing READ canPlay NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(int storyCount READ storyCount NOTIFY changed)
    Q_PROPERTY(int position READ position NOTIFY changed)
    Q_PROPERTY(bool isTop READ isTop NOTIFY changed)
    Q_PROPERTY(QVariantMap story READ story NOTIFY changed)
    Q_PROPERTY(QVariantList upNext READ upNext NOTIFY changed)
    Q_PROPERTY(int remainingToday READ remainingToday NOTIFY changed)
    Q_PROPERTY(QVariantList batches READ batchesList NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY changed)
public:
    explicit NewsRecapPlayer(QObject *parent = nullptr);
    ~NewsRecapPlayer() override;

    void classBegin() override { }
    void componentComplete() override;
    void setServices(RecapPlayerServices services);

    NewsRecapNotifier *recap() const { return m_recap; }
    void setRecap(NewsRecapNotifier *recap);
    const QString &entry() const { return m_entry; }
    void setEntry(const QString &entry);
    bool desktop() const { return m_desktop; }
    void setDesktop(bool desktop);

    QString screen() const;
    QString screenKey() const;
    bool hasBatches() const { return !m_batches.isEmpty(); }
    int batchIndex() const { return m_batch; }
    int storyIndex() const { return m_story; }
    bool ended() const { return m_ended; }
    bool holding() const { return m_holding; }
    bool guideShown() const { return m_guideShown; }
    bool loadingMore() const { return m_loadingMore; }
    bool hasRead() const { return m_hasRead; }
    bool away() const { return m_away; }
    bool waitingForImage() const { return m_waitingForImage; }
    bool canPlay() const;
    QString title() const;
    QString subtitle() const;
    int storyCount() const;
    int position() const;
    bool isTop() const;
    QVariantMap story() const;
    const RecapStory *currentStory() const;
    QList<NewsModel> upNextItems() const;
    QVariantList upNext() const;
    bool hasMore() const;
    int remainingToday() const;
    QVariantList batchesList() const;
    const QList<RecapSession> &batches() const { return m_batches; }
    const QSet<QString> &seenKeys() const { return m_seen; }
    bool canGoBack() const;
    bool canGoForward() const;
    double progress() const;
    int durationMs() const { return int(m_duration.count()); }

    // Sets the player up from the recap, once it has stories.
    void start();
    Q_INVOKABLE void next(bool automatic = false);
    Q_INVOKABLE void prev();
    Q_INVOKABLE void goTo(int batch, int story);
    Q_INVOKABLE void setHolding(bool holding);
    Q_INVOKABLE void toggleHolding() { setHolding(!m_holding); }
    // The story's picture has shown or failed.
    Q_INVOKABLE void begin(const QString &key);
    // Asks for the reader when the story has a link; readerClosed() resumes.
    Q_INVOKABLE void openStory();
    Q_INVOKABLE void readerClosed();
    Q_INVOKABLE void share();
    QCoro::Task<> shareStory();
    Q_INVOKABLE void close();
    Q_INVOKABLE void browseAll();
    Q_INVOKABLE void continueWatching();
    QCoro::Task<> continueWatchingTask();
    Q_INVOKABLE void guideDone();
    // The desktop never shows the guide, nor marks it seen.
    Q_INVOKABLE void skipGuide();
    Q_INVOKABLE void setBackgrounded(bool backgrounded);
    // The desktop layout's keys: true when the key is taken.
    Q_INVOKABLE bool deskKey(int key, bool autoRepeat);
    Q_INVOKABLE QString keyOf(const QVariantMap &story) const;
    // Redraws the progress bars (the page calls it each frame while playing).
    Q_INVOKABLE void tick() { Q_EMIT progressChanged(); }

Q_SIGNALS:
    void recapChanged();
    void changed();
    void progressChanged();
    void readerRequested(const QString &url, const QString &title, const QString &source);
    void closeRequested();
    // After closing: the news list, for a recap opened from elsewhere.
    void newsListRequested();

private:
    void onRecapChanged();
    void prepare();
    void sync();
    void stopTimer();
    void runTimer();
    void finishStory();
    void log(const QString &event, const QVariantMap &parameters);
    QDateTime now() const;
    QVariantMap storyMap(const RecapStory &story, bool current, bool passed) const;

    QPointer<NewsRecapNotifier> m_recap;
    QString m_entry = QStringLiteral("news_page");
    RecapPlayerServices m_services;
    QList<RecapSession> m_batches;
    int m_batch = 0;
    int m_story = 0;
    bool m_ended = false;
    QSet<QString> m_seen;
    QList<NewsModel> m_pool;
    std::optional<QString> m_cursor;
    bool m_loadingMore = false;
    bool m_exhausted = false;
    bool m_holding = false;
    bool m_guideShown = false;
    bool m_desktop = false;
    bool m_away = false;
    bool m_backgrounded = false;
    bool m_waitingForImage = true;
    QString m_currentKey;
    bool m_hasRead = false;
    bool m_started = false;
    // The story timer: time run before the last start, and since.
    std::chrono::milliseconds m_duration {6000};
    std::chrono::milliseconds m_elapsed {0};
    std::optional<QDateTime> m_runningSince;
    std::unique_ptr<ClockTimer> m_storyTimer;
    std::unique_ptr<ClockTimer> m_imageTimer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
