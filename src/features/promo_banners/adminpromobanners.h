#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/listenerregistration.h"
#include "features/promo_banners/promobannerrepository.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// Every banner as the database holds it, newest first, following each
// change while watched: the admin console's list.
class AdminPromoBanners : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminPromoBannersWatch")
    // Until the first answer.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The database's reason when listening failed; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // One map per banner: id, title, isActive, frequency, action, expiresAt,
    // endsText (the end in Nepal time, "d MMM, h:mm AP"), and the card's fields.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    explicit AdminPromoBanners(PromoBannerRepository &repository, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    const QString &error() const { return m_error; }
    const QList<PromoBanner> &banners() const { return m_banners; }
    QVariantList rows() const;

Q_SIGNALS:
    void changed();

private:
    bool m_loading = true;
    QString m_error;
    QList<PromoBanner> m_banners;
    ListenerRegistration m_listening;
};

inline const auto adminPromoBannersProvider = construct<AdminPromoBanners>(
    "adminPromoBannersProvider", ProviderLifetime::AutoDispose, promoBannerRepositoryProvider);

// QML: AdminPromoBannersWatch { id: banners } gives banners.value.
class AdminPromoBannersWatch : public ProviderWatchOf<AdminPromoBanners> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminPromoBanners *value READ value NOTIFY valueChanged)
public:
    explicit AdminPromoBannersWatch(QObject *parent = nullptr) : ProviderWatchOf(adminPromoBannersProvider, parent) { }
};

} // namespace tessaron
