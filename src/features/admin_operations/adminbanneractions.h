#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/promo_banners/promobannerrepository.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

// The banner list's row actions. Each resolves to {"ok", "message"}; the
// list follows the database, so success changes nothing here.
class AdminBannerActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminBannerActionsWatch")
public:
    explicit AdminBannerActions(PromoBannerRepository &repository, QObject *parent = nullptr)
        : QObject(parent), m_repository(repository)
    {
    }

    Q_INVOKABLE QCoro::QmlTask setActive(const QString &id, bool active);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &id);
    QCoro::Task<QVariantMap> setActiveTask(QString id, bool active);
    QCoro::Task<QVariantMap> removeTask(QString id);

private:
    PromoBannerRepository &m_repository;
};

inline const auto adminBannerActionsProvider = construct<AdminBannerActions>(
    "adminBannerActionsProvider", ProviderLifetime::AutoDispose, promoBannerRepositoryProvider);

// QML: AdminBannerActionsWatch { id: actions } gives actions.value.
class AdminBannerActionsWatch : public ProviderWatchOf<AdminBannerActions> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminBannerActions *value READ value NOTIFY valueChanged)
public:
    explicit AdminBannerActionsWatch(QObject *parent = nullptr)
        : ProviderWatchOf(adminBannerActionsProvider, parent) { }
};

} // namespace tessaron
