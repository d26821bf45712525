/*
 * Drives one deletion request through an acknowledgement flag, a submitting flag and an error
 * text, emitting changed as they change. submitRequest() does the work and submit() wraps it for
 * QML. While the submitting flag is set, ticking, resetting and a second submit are all ignored.
 */
#include "features/profile/datadeletionstate.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "features/auth/authexception.h"
#include "features/auth/authrepository.h"

#include <QPointer>

namespace tessaron {

DataDeletionState::DataDeletionState(Lazy<AuthRepository> auth, QObject *parent)
    : QObject(parent), m_auth(std::move(auth))
{
}

DataDeletionState::~DataDeletionState() = default;

void DataDeletionState::setAcknowledged(bool acknowledged)
{
    if (m_submitting)
        return;
    m_acknowledged = acknowledged;
    m_error.clear();
    Q_EMIT changed();
}

void DataDeletionState::reset()
{
    if (m_submitting)
        return;
    m_acknowledged = false;
    m_error.clear();
    Q_EMIT changed();
}

QCoro::QmlTask DataDeletionState::submit()
{
    return submitRequest();
}

QCoro::Task<bool> DataDeletionState::submitRequest()
{
    if (!canSubmit())
        co_return false;
    m_submitting = true;
    m_error.clear();
    Q_EMIT changed();

    // This object may be destroyed while the request is awaited; the pointer then turns null and
    // no member may be touched.
    QPointer<DataDeletionState> self(this);
    QString failure;
    try {
        AuthRepository *auth = m_auth.get();
        if (!auth)
            throw std::runtime_error("no authentication service");
        co_await auth->requestDataDeletion();
    } catch (const AuthException &error) {
        // The outcome goes into a local because the handlers run before the check on self. An
        // AuthException's own message is shown; other errors are logged and shown as a general
        // sentence.
        failure = error.message();
    } catch (...) {
        AppLogger::w(QStringLiteral("Account deletion request failed"), errorText(std::current_exception()));
        failure = QStringLiteral("Unable to submit request. Please try again.");
    }
    if (!self)
        co_return false;
    if (failure.isEmpty())
        co_return true; // still submitting: the sheet closes now
    m_submitting = false;
    m_error = failure;
    Q_EMIT changed();
    co_return false;
}

} // namespace tessaron

#include "moc_datadeletionstate.cpp"
