/*
 * Turns a banner switch or delete from QML into a repository write and answers with a map of
 * outcome and text. The invokable wrappers start a coroutine that awaits the write and turns an
 * exception into a failed result, so a rejected write still resolves. The coroutines take the id
 * by value, since they can outlive the caller's reference.
 */
#include "features/admin_operations/adminbanneractions.h"

#include "core/base/errortext.h"

#include <QPointer>

namespace tessaron {

QCoro::QmlTask AdminBannerActions::setActive(const QString &id, bool active)
{
    return QCoro::QmlTask(setActiveTask(id, active));
}

QCoro::QmlTask AdminBannerActions::remove(const QString &id)
{
    return QCoro::QmlTask(removeTask(id));
}

QCoro::Task<QVariantMap> AdminBannerActions::setActiveTask(QString id, bool active)
{
    QPointer<AdminBannerActions> self(this);
    QVariantMap result {{QStringLiteral("ok"), true}, {QStringLiteral("message"), QString()}};
    try {
        QCoro::Task<> writing = m_repository.setActive(id, active);
        co_await std::move(writing);
    } catch (...) {
        result = {{QStringLiteral("ok"), false},
            {QStringLiteral("message"), QStringLiteral("Could not update: ") + errorText(std::current_exception())}};
    }
    // This object may be deleted while the write is awaited; the answer is then an empty map,
    // without "ok".
    if (!self)
        co_return QVariantMap();
    co_return result;
}

QCoro::Task<QVariantMap> AdminBannerActions::removeTask(QString id)
{
    QPointer<AdminBannerActions> self(this);
    QVariantMap result {{QStringLiteral("ok"), true}, {QStringLiteral("message"), QStringLiteral("Banner deleted")}};
    try {
        QCoro::Task<> removing = m_repository.remove(id);
        co_await std::move(removing);
    } catch (...) {
        result = {{QStringLiteral("ok"), false},
            {QStringLiteral("message"), QStringLiteral("Could not delete: ") + errorText(std::current_exception())}};
    }
    if (!self)
        co_return QVariantMap();
    co_return result;
}

} // namespace tessaron

#include "moc_adminbanneractions.cpp"
