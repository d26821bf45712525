/*
 * Reads and writes the promo banner documents in Firestore and prepares them for their two
 * readers. fetchLive() queries once, drops what cannot show now, sorts and rewrites picture
 * addresses, while watchAll() passes on each snapshot sorted but otherwise untouched. The writing
 * methods each wait for a single database call. The provider at the end ties the lifetimes of the
 * database and the clock to the repository, which holds them only as raw pointers.
 */
#include "features/promo_banners/promobannerrepository.h"

#include "core/base/clock.h"
#include "core/firebase/cloudfailure.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"

#include <algorithm>

namespace tessaron {

namespace {

QList<PromoBanner> bannersOf(const QuerySnapshot &snapshot)
{
    QList<PromoBanner> banners;
    for (const DocumentSnapshot &document : snapshot.documents())
        banners.append(PromoBanner::fromFirestore(document.id(), document.data()));
    return banners;
}

} // namespace

void PromoBannerRepository::sortNewestFirst(QList<PromoBanner> &banners)
{
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // The sort is stable, so banners with equal times keep the order they came in. Creation times
    // 5, none and 9 end up as 9, 5, none.
    std::stable_sort(banners.begin(), banners.end(), [&](const PromoBanner &a, const PromoBanner &b) {
        return a.createdAt.value_or(epoch) > b.createdAt.value_or(epoch);
    });
}

QString PromoBannerRepository::servedFrom(const QString &address, const QUrl &storage)
{
    const QString production = FirebaseEndpoints::production().storage.toString();
    const QString here = storage.toString();
    // The slash is part of the test so that a longer host name which merely begins like production
    // is not taken for it. An address that stays is returned untrimmed, exactly as stored.
    if (here.isEmpty() || here == production || !address.trimmed().startsWith(production + QLatin1Char('/')))
        return address;
    // Only the prefix is swapped and mid() keeps the slash: with production P and storage H,
    // "P/a.png" becomes "H/a.png".
    return here + address.trimmed().mid(production.size());
}

QCoro::Task<QList<PromoBanner>> PromoBannerRepository::fetchLive()
{
    const QuerySnapshot snapshot = co_await m_firestore->collection(PromoBanner::Collection)
                                       .where(QStringLiteral("isActive"), FilterOperator::Equal, true)
                                       .get();
    // Read after the query has returned, so that a banner which expired during the wait is judged
    // by the later time.
    const QDateTime now = m_clock->now();
    QList<PromoBanner> banners = bannersOf(snapshot);
    // The query filters on the isActive field alone; the time check and the picture check happen
    // here, on the device.
    banners.removeIf([&](const PromoBanner &banner) { return !banner.isLiveAt(now) || !banner.hasImage(); });
    sortNewestFirst(banners);
    for (PromoBanner &banner : banners)
        banner.imageUrl = servedFrom(banner.imageUrl, m_storage);
    co_return banners;
}

ListenerRegistration PromoBannerRepository::watchAll(
    std::function<void(QList<PromoBanner>)> onBanners, std::function<void(QString)> onError) const
{
    return m_firestore->collection(PromoBanner::Collection)
        .listen(
            [onBanners](const QuerySnapshot &snapshot) {
                QList<PromoBanner> banners = bannersOf(snapshot);
                sortNewestFirst(banners);
                onBanners(std::move(banners));
            },
            [onError](const FirebaseException &error) {
                // onError is empty by default, and calling an empty std::function throws.
                if (onError)
                    onError(cloudCause(error));
            });
}

QCoro::Task<> PromoBannerRepository::create(PromoBanner banner)
{
    co_await m_firestore->collection(PromoBanner::Collection).add(banner.toFirestore());
}

QCoro::Task<> PromoBannerRepository::update(PromoBanner banner)
{
    co_await m_firestore->doc(PromoBanner::Collection, banner.id.value_or(QString())).set(banner.toFirestore());
}

QCoro::Task<> PromoBannerRepository::remove(QString id)
{
    co_await m_firestore->doc(PromoBanner::Collection, id).remove();
}

QCoro::Task<> PromoBannerRepository::setActive(QString id, bool active)
{
    QVariantMap fields;
    fields.insert(QStringLiteral("isActive"), active);
    // A placeholder that the database replaces with its own time on writing, so the device's clock
    // plays no part.
    fields.insert(QStringLiteral("updatedAt"), FieldValue::serverTimestamp());
    co_await m_firestore->doc(PromoBanner::Collection, id).update(fields);
}

const Provider<PromoBannerRepository> promoBannerRepositoryProvider {"promoBannerRepositoryProvider",
    [](Ref &ref) {
        std::shared_ptr<Firestore> firestore = ref.watch(firestoreProvider);
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        QUrl storage;
        try {
            // A throw here leaves `storage` empty, and servedFrom() then returns each address
            // unchanged.
            storage = ref.watch(firebaseAppProvider)->endpoints().storage;
        } catch (...) {
            // No backend project configured: addresses stay as stored.
        }
        auto repository = std::make_shared<PromoBannerRepository>(*firestore, *clock, storage);
        // The returned pointer's deleter owns everything: its captures keep the database and the
        // clock alive as long as someone holds the repository. Resetting `repository` inside the
        // deleter destroys it first, while the objects behind its raw pointers still exist.
        return std::shared_ptr<PromoBannerRepository>(
            repository.get(), [repository, firestore, clock](PromoBannerRepository *) mutable { repository.reset(); });
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
