#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class Firestore;
struct UserModel;

// One user as the console lists it, its texts ready to draw.
struct AdminUserRow {
    Q_GADGET
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(QString fullName MEMBER fullName)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(QString joined MEMBER joined)
    Q_PROPERTY(QString lastLogin MEMBER lastLogin)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(bool emailVerified MEMBER emailVerified)
public:
    QString uid;
    QString fullName;
    QString email;
    QString photoUrl; // empty: draw the initial
    QString initial;
    QString joined;
    QString lastLogin;
    QString phone;
    bool emailVerified = false;

    bool operator==(const AdminUserRow &) const = default;

    static AdminUserRow from(const UserModel &user);
    // The trimmed address when it is an absolute http(s) one, else empty: no image is asked for.
    static QString usablePhotoUrl(const std::optional<QString> &address);
    // "MMM d, yyyy" in Nepal time; "N/A" for none.
    static QString dateText(const std::optional<QDateTime> &time);
};

// The user documents the console reads: pages of 20 newest first, the two
// counts, the newest 100 for a search.
class AdminUsersRepository {
public:
    static constexpr int PageSize = 20;
    static constexpr int SearchWindow = 100;

    struct Page {
        QList<UserModel> users; // the readable ones, in order
        std::optional<DocumentSnapshot> last; // the last document read, readable or not
        int read = 0; // documents read
    };
    struct Counts {
        qint64 total = 0;
        qint64 newThisWeek = 0;
    };

    AdminUsersRepository(Firestore &firestore, Clock &clock) : m_firestore(firestore), m_clock(clock) { }

    QCoro::Task<Page> page(std::optional<DocumentSnapshot> after);
    // All users, and those created after the moment a week ago (strictly).
    QCoro::Task<Counts> counts();
    // The newest users whose name or, failing that, address holds the text, any case.
    QCoro::Task<QList<UserModel>> search(QString text);

private:
    QCoro::Task<Page> read(std::optional<DocumentSnapshot> after, int limit);

    Firestore &m_firestore;
    Clock &m_clock;
};

// The users page's state: the paged list, the counts and the search. A
// failed read shows its error with a retry and never leaves its busy flag
// set; the search starts 300 ms after the typing stops and only the latest
// text's answer is shown.
class AdminUsersNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminUsersWatch")
    Q_PROPERTY(tessaron::GadgetListModel *users READ users CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *results READ results CONSTANT)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(bool searchActive READ searchActive NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(QString searchError READ searchError NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString pageError READ pageError NOTIFY changed)
    Q_PROPERTY(bool countsLoaded READ countsLoaded NOTIFY changed)
    Q_PROPERTY(qint64 total READ total NOTIFY changed)
    Q_PROPERTY(qint64 newThisWeek READ newThisWeek NOTIFY changed)
    Q_PROPERTY(QString countsError READ countsError NOTIFY changed)
public:
    explicit AdminUsersNotifier(AdminUsersRepository &repository, QObject *parent = nullptr);
    ~AdminUsersNotifier() override;

    GadgetList<AdminUserRow> *users() { return &m_users; }
    GadgetList<AdminUserRow> *results() { return &m_results; }
    QString searchText() const { return m_searchText; }
    bool searchActive() const { return m_resultsShown; }
    bool searching() const { return m_searching; }
    QString searchError() const { return m_searchError; }
    bool loading() const { return m_loading; }
    bool hasMore() const { return m_hasMore; }
    QString pageError() const { return m_pageError; }
    bool countsLoaded() const { return m_countsLoaded; }
    qint64 total() const { return m_total; }
    qint64 newThisWeek() const { return m_newThisWeek; }
    QString countsError() const { return m_countsError; }

    // The next page, unless one is loading, none is left or a search is shown.
    Q_INVOKABLE void loadNextPage();
    // From the first page again, with the counts; a page still loading is
    // dropped. Settles once the counts have loaded; the page loads on.
    Q_INVOKABLE QCoro::QmlTask refresh();
    // The field's text; every change searches at once, the latest text winning.
    Q_INVOKABLE void setSearchText(const QString &text);
    // Again what failed: the page, the counts, the search.
    Q_INVOKABLE void retry();

    QCoro::Task<> nextPage();
    QCoro::Task<> loadCounts();
    QCoro::Task<> runSearch();

Q_SIGNALS:
    void changed();

private:
    AdminUsersRepository &m_repository;
    GadgetList<AdminUserRow> m_users {&AdminUserRow::uid};
    GadgetList<AdminUserRow> m_results {&AdminUserRow::uid};
    std::optional<DocumentSnapshot> m_cursor;
    bool m_loading = false;
    bool m_hasMore = true;
    QString m_pageError;
    QString m_searchText;
    bool m_resultsShown = false;
    bool m_searching = false;
    QString m_searchError;
    bool m_countsLoaded = false;
    qint64 m_total = 0;
    qint64 m_newThisWeek = 0;
    QString m_countsError;
    LatestCall m_pageCall;
    LatestCall m_countsCall;
    LatestCall m_searchCall;
};

inline const auto adminUsersRepositoryProvider = construct<AdminUsersRepository>(
    "adminUsersRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider, clockProvider);
inline const auto adminUsersProvider
    = construct<AdminUsersNotifier>("adminUsersProvider", ProviderLifetime::AutoDispose, adminUsersRepositoryProvider);

// QML: AdminUsersWatch { id: users } gives users.value.
class AdminUsersWatch : public ProviderWatchOf<AdminUsersNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminUsersNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AdminUsersWatch(QObject *parent = nullptr) : ProviderWatchOf(adminUsersProvider, parent) { }
};

} // namespace tessaron
