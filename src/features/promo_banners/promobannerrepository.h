#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/listenerregistration.h"
#include "features/promo_banners/promobanner.h"

#include <QList>
#include <QUrl>

#include <functional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class Firestore;

// The banners of app_config/promo_banners/items. Nothing here catches a
// failure: it reaches the caller (the pop-up, the admin page).
class PromoBannerRepository {
public:
    // `storage`: the storage service this run talks to, when it is not the
    // production one (a development run's stand-in serves the pictures).
    PromoBannerRepository(Firestore &firestore, Clock &clock, QUrl storage = {})
        : m_firestore(&firestore), m_clock(&clock), m_storage(std::move(storage))
    {
    }
    virtual ~PromoBannerRepository() = default;

    // The published banners that are live now and have a picture, newest
    // first (a banner without a creation time last).
    virtual QCoro::Task<QList<PromoBanner>> fetchLive();
    // Every banner, newest first, on each change; no filtering.
    ListenerRegistration watchAll(
        std::function<void(QList<PromoBanner>)> onBanners, std::function<void(QString)> onError = {}) const;
    // A new document, its id chosen by the database.
    QCoro::Task<> create(PromoBanner banner);
    // The whole document of the banner's id replaced.
    QCoro::Task<> update(PromoBanner banner);
    QCoro::Task<> remove(QString id);
    // Only "isActive" and "updatedAt".
    QCoro::Task<> setActive(QString id, bool active);

    // Newest creation first; none counts as the epoch.
    static void sortNewestFirst(QList<PromoBanner> &banners);
    // A picture address of the production storage service, moved onto
    // `storage`; any other address as it is.
    static QString servedFrom(const QString &address, const QUrl &storage);
    // The storage service of this run's pictures; empty when none is configured.
    const QUrl &storage() const { return m_storage; }

protected:
    PromoBannerRepository() = default; // a test's fake

private:
    Firestore *m_firestore = nullptr;
    Clock *m_clock = nullptr;
    QUrl m_storage;
};

extern const Provider<PromoBannerRepository> promoBannerRepositoryProvider;

} // namespace tessaron
