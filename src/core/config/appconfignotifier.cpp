/*
 * Runs the reads and writes of the configuration and turns their outcomes into states: loading
 * first, then a config or an error text. A read goes through LatestCall and ends quietly when no
 * result is handed back. A write checks a QPointer after its wait, because the notifier may be
 * destroyed meanwhile.
 */
#include "core/config/appconfignotifier.h"

#include "core/base/detached.h"
#include "core/base/errortext.h"

#include "core/base/applogger.h"
#include "core/config/appconfigrepository.h"

#include <QPointer>

namespace tessaron {

AppConfigNotifier::AppConfigNotifier(std::shared_ptr<AppConfigRepository> repository, QObject *parent)
    : QObject(parent), m_repository(std::move(repository))
{
    // Set without a signal, as nothing can be connected yet. The first fetch sets an equal loading
    // state, which setState passes over.
    m_state.isLoading = true;
    QMetaObject::invokeMethod(
        this, [this] { startDetached(fetchConfig()); }, Qt::QueuedConnection);
}

AppConfigNotifier::~AppConfigNotifier() = default;

void AppConfigNotifier::setState(AppConfigState state)
{
    if (state == m_state)
        return;
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

QCoro::Task<> AppConfigNotifier::fetchConfig()
{
    // Drops the config held so far, while updateConfig keeps it during its wait.
    setState(AppConfigState {std::nullopt, true, std::nullopt});
    auto fetched = co_await m_fetch.run(this, m_repository->getAppConfig());
    if (!fetched)
        co_return;
    if (!fetched->ok()) {
        const QString text = errorText(fetched->failure());
        AppLogger::e(QStringLiteral("Error fetching app config"), text);
        setState(AppConfigState {AppConfigModel::empty(), false, text});
        co_return;
    }
    AppLogger::i(QStringLiteral("App config fetched successfully"));
    // A document that does not exist is no error here: it shows as the empty model.
    setState(AppConfigState {fetched->value().value_or(AppConfigModel::empty()), false, std::nullopt});
}

QCoro::Task<bool> AppConfigNotifier::updateConfig(AppConfigModel model)
{
    setState(AppConfigState {m_state.config, true, std::nullopt});
    QPointer<AppConfigNotifier> self(this);
    // Keeps the repository alive through the wait, since m_repository goes with the notifier.
    const std::shared_ptr<AppConfigRepository> repository = m_repository;
    std::exception_ptr failure;
    try {
        co_await repository->updateAppConfig(model);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const QString text = errorText(failure);
        AppLogger::e(QStringLiteral("Error updating app config"), text);
        if (!self)
            co_return false;
        // Takes the config as it stands now, which a fetch may have replaced during the write.
        setState(AppConfigState {m_state.config, false, text});
        co_return false;
    }
    AppLogger::i(QStringLiteral("App config updated successfully"));
    if (!self)
        co_return false;
    setState(AppConfigState {std::move(model), false, std::nullopt});
    co_return true;
}

} // namespace tessaron

#include "moc_appconfignotifier.cpp"
