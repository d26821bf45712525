#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/firebaseproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "features/app_reviews/reviewrepository.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class Clock;
class Firestore;

// One review as the console draws it.
struct AdminReviewRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(int rating MEMBER rating)
    Q_PROPERTY(QString platform MEMBER platform)
    Q_PROPERTY(bool nativeReview MEMBER nativeReview)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QString feedback MEMBER feedback)
    Q_PROPERTY(QString version MEMBER version)
public:
    QString id;
    QString email;
    QString date; // "MMM d, yyyy" in Nepal time
    int rating = 0;
    QString platform;
    bool nativeReview = false;
    QStringList tags;
    QString feedback; // "" draws no box
    QString version; // "v" and the app's version

    bool operator==(const AdminReviewRow &) const = default;

    static AdminReviewRow from(const AppReviewModel &review);
};

// "app_reviews" newest first, 20 a page, of one rating or all.
class AdminReviewsRepository {
public:
    static constexpr int PageSize = 20;

    struct Page {
        QList<AppReviewModel> reviews; // the readable ones, in order
        std::optional<DocumentSnapshot> last; // the last document read, readable or not
        int read = 0; // documents read
    };

    AdminReviewsRepository(Firestore &firestore, Clock &clock) : m_firestore(&firestore), m_clock(&clock) { }
    virtual ~AdminReviewsRepository() = default;

    // Virtual so that tests hold its replies.
    virtual QCoro::Task<Page> page(std::optional<DocumentSnapshot> after, std::optional<int> rating);

protected:
    AdminReviewsRepository() = default; // a test's fake

private:
    Firestore *m_firestore = nullptr;
    Clock *m_clock = nullptr;
};

// The reviews page: the figures of every review, the distribution of the
// ratings, a rating filter and the reviews page by page. A filter change
// drops a read still under way, so an older read never joins the newer
// list; a failed read shows its error with a retry and clears its flag.
// A read holds the store it runs in: it resumes there after the page may
// have gone.
class AdminReviewsNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminReviewsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *reviews READ reviews CONSTANT)
    // {"label", "value"}: "All" (0), "5 Stars" ... "1 Star".
    Q_PROPERTY(QVariantList filterChoices READ filterChoices CONSTANT)
    Q_PROPERTY(int ratingFilter READ ratingFilter NOTIFY changed) // 0: every rating
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(QString pageError READ pageError NOTIFY changed)
    Q_PROPERTY(bool statsLoaded READ statsLoaded NOTIFY changed)
    Q_PROPERTY(QString statsError READ statsError NOTIFY changed)
    Q_PROPERTY(QString average READ average NOTIFY changed) // one decimal place
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int feedbackCount READ feedbackCount NOTIFY changed)
    // {"rating", "count", "share" (0 to 1)} for 5, 4, 3, 2, 1.
    Q_PROPERTY(QVariantList distribution READ distribution NOTIFY changed)
public:
    AdminReviewsNotifier(std::shared_ptr<AdminReviewsRepository> pages, std::shared_ptr<ReviewRepository> stats,
        QObject *parent = nullptr);
    ~AdminReviewsNotifier() override;

    GadgetList<AdminReviewRow> *reviews() { return &m_reviews; }
    static QVariantList filterChoices();
    int ratingFilter() const { return m_rating.value_or(0); }
    bool loading() const { return m_loading; }
    bool hasMore() const { return m_hasMore; }
    QString pageError() const { return m_pageError; }
    bool statsLoaded() const { return m_stats.has_value(); }
    QString statsError() const { return m_statsError; }
    QString average() const;
    int total() const { return m_stats ? m_stats->total : 0; }
    int feedbackCount() const { return m_stats ? m_stats->feedbackCount : 0; }
    QVariantList distribution() const;

    // The figures and the first page, once; nothing is read before.
    Q_INVOKABLE void start();
    Q_INVOKABLE void loadNextPage();
    // 0 for every rating; the figures stay, they describe all reviews.
    Q_INVOKABLE void setRatingFilter(int rating);
    // The figures, then the list from its first page; settles once the
    // figures have loaded and the list has started again.
    Q_INVOKABLE QCoro::QmlTask refresh();
    Q_INVOKABLE void retry();

    QCoro::Task<> nextPage();
    QCoro::Task<> loadStats();
    QCoro::Task<> refreshTask();

Q_SIGNALS:
    void changed();

private:
    void restart();

    std::shared_ptr<AdminReviewsRepository> m_pages;
    std::shared_ptr<ReviewRepository> m_statsStore;
    GadgetList<AdminReviewRow> m_reviews {&AdminReviewRow::id};
    std::optional<DocumentSnapshot> m_cursor;
    std::optional<int> m_rating;
    bool m_started = false;
    bool m_loading = false;
    bool m_hasMore = true;
    QString m_pageError;
    std::optional<ReviewStats> m_stats;
    QString m_statsError;
    LatestCall m_pageCall;
    LatestCall m_statsCall;
};

inline const auto adminReviewsRepositoryProvider = construct<AdminReviewsRepository>(
    "adminReviewsRepositoryProvider", ProviderLifetime::AutoDispose, firestoreProvider, clockProvider);
inline const auto adminReviewsProvider = construct<AdminReviewsNotifier>(
    "adminReviewsProvider", ProviderLifetime::AutoDispose, adminReviewsRepositoryProvider, reviewRepositoryProvider);

// QML: AdminReviewsWatch { id: reviews } gives reviews.value.
class AdminReviewsWatch : public ProviderWatchOf<AdminReviewsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminReviewsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit AdminReviewsWatch(QObject *parent = nullptr) : ProviderWatchOf(adminReviewsProvider, parent) { }
};

} // namespace tessaron
