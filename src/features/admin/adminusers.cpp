/*
 * Reads user documents page by page, counts them, searches the newest ones and keeps the outcome
 * as state for QML. The repository turns documents into UserModel values, and the notifier turns
 * those into rows ready to draw. Pages, counts and searches run through separate LatestCall
 * members, where an empty answer means the call was dropped and the coroutine must end without
 * touching a member. A dropped coroutine leaves its busy flag set, so the code that cancels it
 * must put the flag right.
 */
#include "features/admin/adminusers.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/firebase/firestore.h"
#include "core/firebase/query.h"
#include "core/firebase/timestamp.h"
#include "features/auth/usermodel.h"

#include <QLocale>
#include <QTimeZone>
#include <QUrl>

namespace tessaron {

namespace {

// Nepal is 5 h 45 min ahead of UTC: 5 * 3600 + 45 * 60 = 20700 seconds, given as a fixed offset.
const QTimeZone NepalTime(20700);
constexpr auto Week = std::chrono::seconds(604800);

// Firestore leaves out documents that lack the field a query orders by, so a user without
// createdAt appears in no page and no search, though the total in counts() includes it.
Query newestUsers(Firestore &firestore)
{
    return Query(&firestore, QStringLiteral("users")).orderBy(QStringLiteral("createdAt"), SortDirection::Descending);
}

QList<AdminUserRow> rowsOf(const QList<UserModel> &users)
{
    QList<AdminUserRow> rows;
    rows.reserve(users.size());
    for (const UserModel &user : users)
        rows.append(AdminUserRow::from(user));
    return rows;
}

} // namespace

QString AdminUserRow::usablePhotoUrl(const std::optional<QString> &address)
{
    if (!address)
        return {};
    const QString trimmed = address->trimmed();
    if (trimmed.isEmpty())
        return {};
    // Strict parsing makes a malformed address invalid instead of repairing it. The scheme and
    // host tests then turn away local files, relative paths and the like.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty() ? trimmed : QString();
}

QString AdminUserRow::dateText(const std::optional<QDateTime> &time)
{
    if (!time || !time->isValid())
        return QStringLiteral("N/A");
    // The shift to Nepal time comes before the formatting because it can change the day: 18:15 UTC
    // is already midnight of the next day there. The fixed locale keeps month names in English on
    // any system.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(time->toTimeZone(NepalTime), QStringLiteral("MMM d, yyyy"));
}

AdminUserRow AdminUserRow::from(const UserModel &user)
{
    AdminUserRow row;
    row.uid = user.uid;
    row.fullName = user.fullName;
    row.email = user.email;
    row.photoUrl = usablePhotoUrl(user.photoUrl);
    // An empty name has no first letter, so a question mark stands in for it.
    row.initial = user.fullName.isEmpty() ? QStringLiteral("?") : user.fullName.left(1).toUpper();
    row.joined = dateText(user.createdAt);
    row.lastLogin = dateText(user.lastLoginAt);
    row.phone = user.phoneNumber.value_or(QString());
    row.emailVerified = user.isEmailVerified;
    return row;
}

QCoro::Task<AdminUsersRepository::Page> AdminUsersRepository::read(std::optional<DocumentSnapshot> after, int limit)
{
    // One query serves both callers; without a cursor it starts at the newest user.
    Query query = newestUsers(m_firestore).limit(limit);
    if (after)
        query = query.startAfter(*after);
    const QuerySnapshot snapshot = co_await query.get();
    Page page;
    // Counts documents, not readable users. If one of 20 is damaged, users holds 19 but read is
    // 20, so the notifier still sees a full page, and last still moves the cursor past the damaged
    // one.
    page.read = int(snapshot.size());
    if (!snapshot.isEmpty())
        page.last = snapshot.documents().last();
    for (const DocumentSnapshot &document : snapshot.documents()) {
        try {
            page.users.append(UserModel::fromFirestore(document));
        } catch (...) {
            // One damaged document costs its own row, not the page.
            AppLogger::w(QStringLiteral("Skipped an unreadable user document ") + document.id(),
                errorText(std::current_exception()));
        }
    }
    co_return page;
}

QCoro::Task<AdminUsersRepository::Page> AdminUsersRepository::page(std::optional<DocumentSnapshot> after)
{
    return read(std::move(after), PageSize);
}

QCoro::Task<AdminUsersRepository::Counts> AdminUsersRepository::counts()
{
    const QDateTime weekAgo = m_clock.now().addSecs(-Week.count());
    // A QCoro task starts when it is called, so both counts are under way before the first is
    // awaited, and they take about as long as the slower one. If either throws, the caller gets no
    // counts at all.
    QCoro::Task<qint64> all = Query(&m_firestore, QStringLiteral("users")).count().get();
    QCoro::Task<qint64> recent = Query(&m_firestore, QStringLiteral("users"))
                                     .where(QStringLiteral("createdAt"), FilterOperator::GreaterThan,
                                         QVariant::fromValue(Timestamp::fromDateTime(weekAgo)))
                                     .count()
                                     .get();
    Counts counts;
    counts.total = co_await std::move(all);
    counts.newThisWeek = co_await std::move(recent);
    co_return counts;
}

QCoro::Task<QList<UserModel>> AdminUsersRepository::search(QString text)
{
    // The match is made here, over the newest SearchWindow users, so an older user is not found
    // even when the name fits.
    const QString needle = text.toLower();
    const Page newest = co_await read(std::nullopt, SearchWindow);
    QList<UserModel> found;
    for (const UserModel &user : newest.users) {
        if (user.fullName.toLower().contains(needle) || user.email.toLower().contains(needle))
            found.append(user);
    }
    co_return found;
}

AdminUsersNotifier::AdminUsersNotifier(AdminUsersRepository &repository, QObject *parent)
    : QObject(parent), m_repository(repository)
{
    startDetached(loadCounts());
    loadNextPage();
}

AdminUsersNotifier::~AdminUsersNotifier() = default;

void AdminUsersNotifier::loadNextPage()
{
    if (m_loading || !m_hasMore || !m_searchText.isEmpty())
        return;
    startDetached(nextPage());
}

QCoro::Task<> AdminUsersNotifier::nextPage()
{
    // Set before the first wait, so a second loadNextPage call finds it and returns instead of
    // reading the same page twice.
    m_loading = true;
    m_pageError.clear();
    Q_EMIT changed();
    auto result = co_await m_pageCall.run(this, m_repository.page(m_cursor));
    if (!result)
        co_return; // a refresh dropped it, or the page is gone
    m_loading = false;
    if (result->ok()) {
        const AdminUsersRepository::Page &page = result->value();
        QList<AdminUserRow> rows = m_users.rows();
        rows.append(rowsOf(page.users));
        m_users.setRows(std::move(rows));
        // Moved on only after a good answer; after a failure the old cursor stays and a retry asks
        // for the same page.
        m_cursor = page.last;
        // A short page ends the list. With exactly 40 users the second page is full, so a third
        // read returns nothing and ends it. That read also empties the cursor, and this flag is
        // what then keeps the next call from starting at the top again.
        m_hasMore = page.read == AdminUsersRepository::PageSize;
    } else {
        AppLogger::w(QStringLiteral("Loading users failed"), result->error());
        m_pageError = result->error();
    }
    Q_EMIT changed();
}

QCoro::Task<> AdminUsersNotifier::loadCounts()
{
    m_countsError.clear();
    auto result = co_await m_countsCall.run(this, m_repository.counts());
    if (!result)
        co_return;
    // A failure sets just the error, so counts loaded earlier stay on show.
    if (result->ok()) {
        m_total = result->value().total;
        m_newThisWeek = result->value().newThisWeek;
        m_countsLoaded = true;
    } else {
        AppLogger::w(QStringLiteral("Counting users failed"), result->error());
        m_countsError = result->error();
    }
    Q_EMIT changed();
}

QCoro::QmlTask AdminUsersNotifier::refresh()
{
    m_pageCall.cancel();
    // The cancelled nextPage returns before it clears this flag.
    m_loading = false;
    m_users.clear();
    m_cursor.reset();
    m_hasMore = true;
    m_results.clear();
    m_resultsShown = false;
    m_searchCall.cancel();
    m_searching = false;
    m_searchError.clear();
    QCoro::Task<> counts = loadCounts();
    // Calls nextPage directly, past the guards of loadNextPage, so the list reloads even while a
    // search text is set.
    startDetached(nextPage());
    return QCoro::QmlTask(std::move(counts));
}

void AdminUsersNotifier::setSearchText(const QString &text)
{
    const QString lowered = text.toLower();
    // Compared in lower case, so a change of case alone starts no new search.
    if (lowered == m_searchText)
        return;
    m_searchText = lowered;
    m_searchCall.cancel();
    m_searchError.clear();
    if (m_searchText.isEmpty()) {
        m_results.clear();
        m_resultsShown = false;
        // The search cancelled above can no longer clear this flag, and no new one starts to take
        // it over.
        m_searching = false;
        Q_EMIT changed();
    } else {
        startDetached(runSearch());
    }
}

QCoro::Task<> AdminUsersNotifier::runSearch()
{
    m_searching = true;
    m_searchError.clear();
    Q_EMIT changed();
    auto result = co_await m_searchCall.run(this, m_repository.search(m_searchText));
    if (!result)
        co_return; // a later text's search runs
    m_searching = false;
    if (result->ok()) {
        m_results.setRows(rowsOf(result->value()));
        m_resultsShown = true;
    } else {
        AppLogger::w(QStringLiteral("Searching users failed"), result->error());
        m_searchError = result->error();
    }
    Q_EMIT changed();
}

void AdminUsersNotifier::retry()
{
    // The error texts double as the record of what failed; the reads started here clear their own.
    if (!m_pageError.isEmpty())
        loadNextPage();
    if (!m_countsError.isEmpty())
        startDetached(loadCounts());
    if (!m_searchError.isEmpty() && !m_searchText.isEmpty())
        startDetached(runSearch());
}

} // namespace tessaron

#include "moc_adminusers.cpp"
