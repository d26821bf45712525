#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/documentsnapshot.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "features/admin/feedbackscreenshot.h"
#include "features/feedback/feedbackrecord.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class Clock;
class FeedbackRepository;

// One feedback as the queue draws it, its texts ready.
struct AdminFeedbackRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(QString typeLabel MEMBER typeLabel)
    Q_PROPERTY(bool featureRequest MEMBER featureRequest)
    Q_PROPERTY(int rating MEMBER rating)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString sender MEMBER sender)
    Q_PROPERTY(QString sourceLine MEMBER sourceLine)
    Q_PROPERTY(bool fromShake MEMBER fromShake)
    Q_PROPERTY(bool hasScreenshot MEMBER hasScreenshot)
    Q_PROPERTY(QString screenshotUrl MEMBER screenshotUrl)
public:
    QString id;
    QString title;
    QString status; // the stored name: "open", "done", "closed"
    QString statusLabel;
    QString typeLabel;
    bool featureRequest = false;
    int rating = 0; // 0: none
    QString date; // "MMM d, yyyy" in Nepal time
    QString message;
    QString sender; // the address, else the name
    QString sourceLine; // the source's label and the screen, each when known; "" for neither
    bool fromShake = false;
    bool hasScreenshot = false; // an address was sent
    QString screenshotUrl; // what loads; "" draws the placeholder

    bool operator==(const AdminFeedbackRow &) const = default;

    static AdminFeedbackRow from(const UserFeedbackModel &feedback, const FeedbackScreenshotRule &screenshots);
};

// The feedback queue: the counts per status, a status filter and the
// records newest first, 20 a page. A filter change or a refresh starts from
// the first page and drops a read still under way, so an older read never
// joins the newer list; a failed read keeps what was loaded, and the counts
// and the list load apart, so neither's failure empties the other.
class AdminFeedbackNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminFeedbackWatch")
    Q_PROPERTY(tessaron::GadgetListModel *items READ items CONSTANT)
    // {"label", "value"}: "All" (""), then each status by its label.
    Q_PROPERTY(QVariantList filterChoices READ filterChoices CONSTANT)
    // "" for every status, else a stored status name.
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString pageError READ pageError NOTIFY changed)
    Q_PROPERTY(bool countsLoaded READ countsLoaded NOTIFY changed)
    Q_PROPERTY(qint64 openCount READ openCount NOTIFY changed)
    Q_PROPERTY(qint64 doneCount READ doneCount NOTIFY changed)
    Q_PROPERTY(qint64 total READ total NOTIFY changed)
    Q_PROPERTY(QString countsError READ countsError NOTIFY changed)
    // The record whose status change runs ("" for none).
    Q_PROPERTY(QString updatingId READ updatingId NOTIFY changed)
public:
    static constexpr auto LoadFailed = "Unable to load feedback.";
    static constexpr auto UpdateFailed = "Unable to update feedback.";

    AdminFeedbackNotifier(
        FeedbackRepository &repository, const FeedbackScreenshotRule &screenshots, QObject *parent = nullptr);
    ~AdminFeedbackNotifier() override;

    GadgetList<AdminFeedbackRow> *items() { return &m_items; }
    static QVariantList filterChoices();
    QString statusFilter() const;
    bool loading() const { return m_loading; }
    bool hasMore() const { return m_hasMore; }
    QString pageError() const { return m_pageError; }
    bool countsLoaded() const { return m_countsLoaded; }
    qint64 openCount() const { return m_open; }
    qint64 doneCount() const { return m_done; }
    qint64 total() const { return m_total; }
    QString countsError() const { return m_countsError; }
    QString updatingId() const { return m_updatingId; }

    // The counts and the first page, once; nothing is read before.
    Q_INVOKABLE void start();
    // The next page, unless one is loading or none is left.
    Q_INVOKABLE void loadNextPage();
    // From the first page again, with the counts; the filter stays. Settles
    // once both have loaded.
    Q_INVOKABLE QCoro::QmlTask refresh();
    // "" or a status name; from the first page again, even for the same one.
    Q_INVOKABLE void setStatusFilter(const QString &status);
    // Again what failed: the page, the counts.
    Q_INVOKABLE void retry();
    // Resolves to {"ok", "message"} (the snack bar's text); on success the
    // counts and the list reload from the first page.
    Q_INVOKABLE QCoro::QmlTask updateStatus(const QString &id, const QString &status);
    QCoro::Task<QVariantMap> updateStatusTask(QString id, UserFeedbackStatus status);

    QCoro::Task<> nextPage();
    QCoro::Task<> loadCounts();
    QCoro::Task<> refreshTask();

Q_SIGNALS:
    void changed();
    // A page read failed; the page shows it in an error snack bar.
    void pageFailed(const QString &message);

private:
    void restart();

    FeedbackRepository &m_repository;
    FeedbackScreenshotRule m_screenshots;
    GadgetList<AdminFeedbackRow> m_items {&AdminFeedbackRow::id};
    std::optional<DocumentSnapshot> m_cursor;
    std::optional<UserFeedbackStatus> m_filter;
    bool m_started = false;
    bool m_loading = false;
    bool m_hasMore = true;
    QString m_pageError;
    bool m_countsLoaded = false;
    qint64 m_open = 0;
    qint64 m_done = 0;
    qint64 m_total = 0;
    QString m_countsError;
    QString m_updatingId;
    LatestCall m_pageCall;
    LatestCall m_countsCall;
};

extern const Provider<AdminFeedbackNotifier> adminFeedbackProvider;

// QML: AdminFeedbackWatch { id: queue } gives queue.value.
class AdminFeedbackWatch : public ProviderWatchOf<AdminFeedbackNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminFeedbackNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AdminFeedbackWatch(QObject *parent = nullptr) : ProviderWatchOf(adminFeedbackProvider, parent) { }
};

} // namespace tessaron
