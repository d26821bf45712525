/*
 * Drives the admin's feedback list: pages appended as they are asked for, counts per status, a
 * status filter and status changes. Starting, filtering and refreshing all lead to nextPage(),
 * which reads on from m_cursor; restart() first drops the rows and cursor when a filter or refresh
 * makes them stale. Counts have their own call and error, so either side can fail alone. The
 * object may be destroyed during any wait, so each coroutine checks for that before touching
 * members again.
 */
#include "features/admin/adminfeedback.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "features/admin/adminusers.h"
#include "features/feedback/feedbackrepository.h"
#include "features/feedback/feedbackservices.h"

#include <QPointer>
#include <QSet>

namespace tessaron {

namespace {

// Sets the order of the filter choices and limits which names statusNamed() accepts.
const UserFeedbackStatus Statuses[] {UserFeedbackStatus::open, UserFeedbackStatus::done, UserFeedbackStatus::closed};

// A name that matches no status gives nullopt, which setStatusFilter() takes as no filter and
// updateStatus() as a refusal.
std::optional<UserFeedbackStatus> statusNamed(const QString &name)
{
    for (UserFeedbackStatus status : Statuses) {
        if (name == feedbackStatusName(status))
            return status;
    }
    return std::nullopt;
}

} // namespace

AdminFeedbackRow AdminFeedbackRow::from(const UserFeedbackModel &feedback, const FeedbackScreenshotRule &screenshots)
{
    AdminFeedbackRow row;
    row.id = feedback.id;
    row.title = feedback.title;
    row.status = feedbackStatusName(feedback.status);
    row.statusLabel = feedbackStatusLabel(feedback.status);
    row.typeLabel = feedbackTypeLabel(feedback.type);
    row.featureRequest = feedback.type == UserFeedbackType::featureRequest;
    // A missing rating is shown as 0.
    row.rating = feedback.rating.value_or(0);
    row.date = AdminUserRow::dateText(feedback.createdAt);
    row.message = feedback.message;
    row.sender = feedback.userEmail.isEmpty() ? feedback.userName : feedback.userEmail;
    QStringList source;
    if (feedback.source)
        source << feedbackSourceLabel(*feedback.source);
    if (feedback.screen && !feedback.screen->isEmpty())
        source << *feedback.screen;
    // Joining a list leaves out the separator when the source or the screen is missing.
    row.sourceLine = source.join(QStringLiteral("  ·  "));
    // An absent source compares unequal, so no separate check is needed.
    row.fromShake = feedback.source == FeedbackSource::shake;
    row.hasScreenshot = feedback.imageUrl.has_value();
    // hasScreenshot comes from the record alone, while the address passes through the rule first;
    // a row can thus report a screenshot whatever the rule returns.
    row.screenshotUrl = feedback.imageUrl ? screenshots.usable(*feedback.imageUrl) : QString();
    return row;
}

AdminFeedbackNotifier::AdminFeedbackNotifier(
    FeedbackRepository &repository, const FeedbackScreenshotRule &screenshots, QObject *parent)
    : QObject(parent), m_repository(repository), m_screenshots(screenshots)
{
}

AdminFeedbackNotifier::~AdminFeedbackNotifier() = default;

QVariantList AdminFeedbackNotifier::filterChoices()
{
    QVariantList choices {
        QVariantMap {{QStringLiteral("label"), QStringLiteral("All")}, {QStringLiteral("value"), QString()}}};
    for (UserFeedbackStatus status : Statuses)
        choices.append(QVariantMap {{QStringLiteral("label"), feedbackStatusLabel(status)},
            {QStringLiteral("value"), feedbackStatusName(status)}});
    return choices;
}

QString AdminFeedbackNotifier::statusFilter() const
{
    return m_filter ? feedbackStatusName(*m_filter) : QString();
}

void AdminFeedbackNotifier::start()
{
    if (m_started)
        return;
    m_started = true;
    startDetached(loadCounts());
    loadNextPage();
}

void AdminFeedbackNotifier::loadNextPage()
{
    // Repeated requests while a page is loading are dropped. The task runs up to its first wait at
    // once, so m_loading is already set when this method returns.
    if (m_loading || !m_hasMore)
        return;
    startDetached(nextPage());
}

// Has no guard of its own: callers go through loadNextPage() or call restart() first.
QCoro::Task<> AdminFeedbackNotifier::nextPage()
{
    m_loading = true;
    m_pageError.clear();
    Q_EMIT changed();
    auto result = co_await m_pageCall.run(this, m_repository.fetchFeedbackPage(m_cursor, m_filter));
    // m_loading is left alone here: restart() has already cleared it, and a newer call may have
    // set it again.
    if (!result)
        co_return; // a newer filter or a refresh dropped it, or the page is gone
    m_loading = false;
    if (result->ok()) {
        const FeedbackPageResult &page = result->value();
        QList<AdminFeedbackRow> rows = m_items.rows();
        // With a, b and c listed, a page holding c and d adds only d.
        QSet<QString> shown;
        for (const AdminFeedbackRow &row : rows)
            shown.insert(row.id);
        // A record that moved between two reads is listed once.
        for (const UserFeedbackModel &feedback : page.items) {
            if (!shown.contains(feedback.id)) {
                shown.insert(feedback.id);
                rows.append(AdminFeedbackRow::from(feedback, m_screenshots));
            }
        }
        m_items.setRows(std::move(rows));
        // Cursor and hasMore move only on success, so a retry asks for the same page again.
        m_cursor = page.lastDocument;
        m_hasMore = page.hasMore;
    } else {
        AppLogger::w(QStringLiteral("Loading feedback failed"), result->error());
        m_pageError = QString::fromLatin1(LoadFailed);
        Q_EMIT pageFailed(m_pageError);
    }
    Q_EMIT changed();
}

QCoro::Task<> AdminFeedbackNotifier::loadCounts()
{
    m_countsError.clear();
    auto result = co_await m_countsCall.run(this, m_repository.getStatusCounts());
    if (!result)
        co_return;
    if (result->ok()) {
        const QMap<UserFeedbackStatus, qint64> &counts = result->value();
        m_open = counts.value(UserFeedbackStatus::open);
        m_done = counts.value(UserFeedbackStatus::done);
        // The total covers every status returned, closed too: 3 open, 2 done and 5 closed give 10.
        m_total = 0;
        for (qint64 count : counts)
            m_total += count;
        m_countsLoaded = true;
    } else {
        // Counts from an earlier success stay in place beside the error.
        AppLogger::w(QStringLiteral("Counting feedback failed"), result->error());
        m_countsError = QStringLiteral("Unable to load the counts.");
    }
    Q_EMIT changed();
}

// Emits no signal for the change; both callers go on to nextPage(), which does.
void AdminFeedbackNotifier::restart()
{
    // Cancelling makes a waiting nextPage() end without a result, so an old filter's page cannot
    // land in the new list. Clearing m_loading then lets the next request through.
    m_pageCall.cancel();
    m_loading = false;
    m_pageError.clear();
    m_items.clear();
    m_cursor.reset();
    m_hasMore = true;
}

QCoro::QmlTask AdminFeedbackNotifier::refresh()
{
    return QCoro::QmlTask(refreshTask());
}

QCoro::Task<> AdminFeedbackNotifier::refreshTask()
{
    m_started = true;
    restart();
    // Both start at once; only the tasks are touched after the first await.
    QCoro::Task<> counts = loadCounts();
    QCoro::Task<> page = nextPage();
    co_await std::move(counts);
    co_await std::move(page);
}

void AdminFeedbackNotifier::setStatusFilter(const QString &status)
{
    m_started = true;
    m_filter = statusNamed(status);
    restart();
    loadNextPage();
}

void AdminFeedbackNotifier::retry()
{
    // Each error text shows which part failed, so only that part is loaded again.
    if (!m_pageError.isEmpty())
        loadNextPage();
    if (!m_countsError.isEmpty())
        startDetached(loadCounts());
}

QCoro::QmlTask AdminFeedbackNotifier::updateStatus(const QString &id, const QString &status)
{
    const std::optional<UserFeedbackStatus> next = statusNamed(status);
    // One update runs at a time, whatever the id. A refused call answers with an empty map, which
    // has no "ok" key.
    if (!next || id.isEmpty() || !m_updatingId.isEmpty()) {
        return QCoro::QmlTask([]() -> QCoro::Task<QVariantMap> { co_return QVariantMap(); }());
    }
    return QCoro::QmlTask(updateStatusTask(id, *next));
}

// The id is taken by value, since a reference could dangle once the coroutine has suspended.
QCoro::Task<QVariantMap> AdminFeedbackNotifier::updateStatusTask(QString id, UserFeedbackStatus status)
{
    m_updatingId = id;
    Q_EMIT changed();
    QPointer<AdminFeedbackNotifier> self(this);
    bool ok = true;
    try {
        QCoro::Task<> updating = m_repository.updateStatus(id, status);
        co_await std::move(updating);
    } catch (...) {
        AppLogger::w(QStringLiteral("Changing a feedback's status failed"), errorText(std::current_exception()));
        ok = false;
    }
    // Up to this check only locals and the logger are used after the wait, as the object may no
    // longer exist.
    if (!self)
        co_return QVariantMap(); // the page is gone
    m_updatingId.clear();
    // The record may no longer fit the filter and the counts have moved, so everything is read
    // again, without delaying the answer. nextPage() emits changed itself, which also publishes
    // the cleared m_updatingId; the failure branch has to do so on its own.
    if (ok)
        startDetached(refreshTask());
    else
        Q_EMIT changed();
    co_return QVariantMap {{QStringLiteral("ok"), ok},
        {QStringLiteral("message"),
            ok ? QStringLiteral("Feedback marked ") + feedbackStatusLabel(status) + QLatin1Char('.')
               : QString::fromLatin1(UpdateFailed)}};
}

const Provider<AdminFeedbackNotifier> adminFeedbackProvider = construct<AdminFeedbackNotifier>(
    "adminFeedbackProvider", ProviderLifetime::AutoDispose, feedbackRepositoryProvider, feedbackScreenshotRuleProvider);

} // namespace tessaron

#include "moc_adminfeedback.cpp"
