/*
 * Reads app reviews from Firestore a page at a time and feeds them, with separately loaded totals,
 * to the admin list. The page read takes a cursor and an optional rating; the notifier appends
 * each result to its rows and keeps the new cursor for the next call. The list and the figures
 * have separate calls and error texts, so one can fail while the other shows. Changing the filter
 * or refreshing resets cursor, rows and flags before the first page is read again.
 */
#include "features/admin/adminreviews.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/firebase/firestore.h"
#include "core/firebase/query.h"
#include "features/admin/adminusers.h"

#include <QPointer>
#include <QSet>

namespace tessaron {

AdminReviewRow AdminReviewRow::from(const AppReviewModel &review)
{
    AdminReviewRow row;
    row.id = review.id;
    row.email = review.userEmail;
    row.date = AdminUserRow::dateText(review.createdAt);
    row.rating = review.rating;
    row.platform = review.platform;
    row.nativeReview = review.isNativeReview;
    row.tags = review.tags;
    row.feedback = review.feedback.value_or(QString());
    row.version = QStringLiteral("v") + review.appVersion;
    return row;
}

QCoro::Task<AdminReviewsRepository::Page> AdminReviewsRepository::page(
    std::optional<DocumentSnapshot> after, std::optional<int> rating)
{
    Query query = Query(m_firestore, QStringLiteral("app_reviews"))
                      .orderBy(QStringLiteral("createdAt"), SortDirection::Descending);
    // The optional filter and cursor narrow the same newest-first query; with neither, the read
    // begins at the newest review.
    if (rating)
        query = query.where(QStringLiteral("rating"), FilterOperator::Equal, *rating);
    if (after)
        query = query.startAfter(*after);
    const Query limited = query.limit(PageSize);
    // The repository goes with the page; the clock outlives it.
    Clock *clock = m_clock;
    QCoro::Task<QuerySnapshot> reading = limited.get();
    const QuerySnapshot snapshot = co_await std::move(reading);
    Page page;
    // Counts documents before parsing, so damaged ones still count: 20 read with one unreadable
    // gives 19 reviews, yet the page is still full. The cursor likewise moves past a damaged last
    // document.
    page.read = int(snapshot.size());
    if (!snapshot.isEmpty())
        page.last = snapshot.documents().last();
    // One reading of the clock serves every document of the page.
    const QDateTime now = clock->now();
    for (const DocumentSnapshot &document : snapshot.documents()) {
        try {
            page.reviews.append(AppReviewModel::fromFirestore(document.id(), document.data(), now));
        } catch (...) {
            // One damaged document costs its own card, not the page.
            AppLogger::w(QStringLiteral("Skipped an unreadable review document ") + document.id(),
                errorText(std::current_exception()));
        }
    }
    co_return page;
}

AdminReviewsNotifier::AdminReviewsNotifier(
    std::shared_ptr<AdminReviewsRepository> pages, std::shared_ptr<ReviewRepository> stats, QObject *parent)
    : QObject(parent), m_pages(std::move(pages)), m_statsStore(std::move(stats))
{
}

AdminReviewsNotifier::~AdminReviewsNotifier() = default;

QVariantList AdminReviewsNotifier::filterChoices()
{
    QVariantList choices {QVariantMap {{QStringLiteral("label"), QStringLiteral("All")}, {QStringLiteral("value"), 0}}};
    for (int rating = 5; rating >= 1; --rating)
        choices.append(QVariantMap {
            {QStringLiteral("label"), rating == 1 ? QStringLiteral("1 Star") : QStringLiteral("%1 Stars").arg(rating)},
            {QStringLiteral("value"), rating}});
    return choices;
}

QString AdminReviewsNotifier::average() const
{
    return QString::number(m_stats ? m_stats->average : 0.0, 'f', 1);
}

// Bars run from 5 down to 1 and all five are present, with a count of 0 where the figures lack a
// rating. With 8 reviews, 2 of them rated 4, that bar gets count 2 and share 0.25; a total of 0
// gives share 0.0 instead of a division by zero.
QVariantList AdminReviewsNotifier::distribution() const
{
    QVariantList bars;
    const int all = total();
    for (int rating = 5; rating >= 1; --rating) {
        int count = 0;
        if (m_stats) {
            for (const auto &[key, n] : m_stats->distribution) {
                if (key == rating)
                    count = n;
            }
        }
        bars.append(QVariantMap {{QStringLiteral("rating"), rating}, {QStringLiteral("count"), count},
            {QStringLiteral("share"), all < 1 ? 0.0 : double(count) / double(all)}});
    }
    return bars;
}

void AdminReviewsNotifier::start()
{
    if (m_started)
        return;
    m_started = true;
    startDetached(loadStats());
    loadNextPage();
}

void AdminReviewsNotifier::loadNextPage()
{
    if (m_loading || !m_hasMore)
        return;
    startDetached(nextPage());
}

QCoro::Task<> AdminReviewsNotifier::nextPage()
{
    // Set before the first suspension, so a second loadNextPage() during the read returns at once.
    m_loading = true;
    m_pageError.clear();
    Q_EMIT changed();
    const std::shared_ptr<AdminReviewsRepository> pages = m_pages;
    auto result = co_await m_pageCall.run(this, pages->page(m_cursor, m_rating));
    if (!result)
        co_return; // a newer filter dropped it, or the page is gone
    m_loading = false;
    if (result->ok()) {
        const AdminReviewsRepository::Page &page = result->value();
        QList<AdminReviewRow> rows = m_reviews.rows();
        // Ids already listed are skipped, so a review that comes back in a later page does not
        // appear twice.
        QSet<QString> shown;
        for (const AdminReviewRow &row : rows)
            shown.insert(row.id);
        for (const AppReviewModel &review : page.reviews) {
            if (!shown.contains(review.id)) {
                shown.insert(review.id);
                rows.append(AdminReviewRow::from(review));
            }
        }
        m_reviews.setRows(std::move(rows));
        // The cursor moves only on success, so a retry after a failure asks for the same page
        // again.
        m_cursor = page.last;
        // A short page is the last one. With exactly 40 reviews the second page is full, so a
        // third read finds 0 documents and ends the paging.
        m_hasMore = page.read == AdminReviewsRepository::PageSize;
    } else {
        AppLogger::w(QStringLiteral("Loading reviews failed"), result->error());
        m_pageError = QStringLiteral("Unable to load reviews.");
    }
    Q_EMIT changed();
}

QCoro::Task<> AdminReviewsNotifier::loadStats()
{
    m_statsError.clear();
    const std::shared_ptr<ReviewRepository> store = m_statsStore;
    auto result = co_await m_statsCall.run(this, store->getReviewStats());
    if (!result)
        co_return;
    // A failure leaves the earlier figures in place beside the error text.
    if (result->ok())
        m_stats = result->value();
    else
        m_statsError = QStringLiteral("Unable to load the review figures.");
    Q_EMIT changed();
}

void AdminReviewsNotifier::restart()
{
    m_pageCall.cancel();
    // The cancelled read returns without clearing this flag, so it must be cleared here; otherwise
    // loadNextPage() would refuse to start the new first page.
    m_loading = false;
    m_pageError.clear();
    m_reviews.clear();
    m_cursor.reset();
    m_hasMore = true;
}

void AdminReviewsNotifier::setRatingFilter(int rating)
{
    m_started = true;
    // Values outside 1 to 5 mean no filter: 0 and 7 both list every rating.
    m_rating = rating >= 1 && rating <= 5 ? std::optional<int>(rating) : std::nullopt;
    restart();
    Q_EMIT changed();
    loadNextPage();
}

QCoro::QmlTask AdminReviewsNotifier::refresh()
{
    return QCoro::QmlTask(refreshTask());
}

QCoro::Task<> AdminReviewsNotifier::refreshTask()
{
    m_started = true;
    // The notifier may be destroyed while the figures load, so the guard is checked before any
    // member is touched again.
    QPointer<AdminReviewsNotifier> self(this);
    co_await loadStats();
    if (!self)
        co_return;
    restart();
    Q_EMIT changed();
    loadNextPage();
}

void AdminReviewsNotifier::retry()
{
    if (!m_pageError.isEmpty())
        loadNextPage();
    if (!m_statsError.isEmpty())
        startDetached(loadStats());
}

} // namespace tessaron

#include "moc_adminreviews.cpp"
