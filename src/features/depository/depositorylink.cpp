#include "features/depository/depositorylink.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"

#include <QPointer>

namespace tessaron {

namespace {

QString somethingWrong()
{
    return QStringLiteral("Something went wrong. Please try again.");
}

void logLinkFailure(const std::exception_ptr &error)
{
    AppLogger::w(QStringLiteral("Depository link failed"), errorText(error));
}

MeroShareFields fieldsOf(
    const QString &dpCode, const QString &username, const QString &password, const QString &label, const QString &demat)
{
    MeroShareFields fields;
    fields.dpId = dpCode;
    fields.username = username;
    fields.password = password;
    fields.label = label;
    fields.boid = demat;
    return fields;
}

} // namespace

DepositoryLinkNotifier::DepositoryLinkNotifier(MeroShareClient &client, CredentialsNotifier &vault, QObject *parent)
    : QObject(parent), m_client(client), m_vault(vault)
{
}

bool DepositoryLinkNotifier::canSubmit(
    bool consent, const QString &dpCode, const QString &username, const QString &password)
{
    return consent && dpCode.trimmed().size() == 5 && !username.trimmed().isEmpty() && !password.isEmpty();
}

QString DepositoryLinkNotifier::labelFor(const QString &nickname, const QString &accountName)
{
    if (!nickname.trimmed().isEmpty())
        return nickname.trimmed();
    if (!accountName.isEmpty())
        return accountName;
    return QStringLiteral("MeroShare");
}

void DepositoryLinkNotifier::setState(bool busy, const QString &error)
{
    m_busy = busy;
    m_error = error;
    Q_EMIT changed();
}

QCoro::Task<bool> DepositoryLinkNotifier::submit(QString dpCode, QString username, QString password, QString nickname)
{
    if (m_busy)
        co_return false;
    setState(true, {});
    QPointer<DepositoryLinkNotifier> self(this);
    MeroShareClient &client = m_client;
    CredentialsNotifier &vault = m_vault;
    const QString code = dpCode.trimmed();
    const QString user = username.trimmed();
    try {
        const MeroShareSession session = co_await client.login(code, user, password);
        const MeroShareOwnDetail account = co_await client.fetchOwnDetail(session);
        if (!self)
            co_return false;
        co_await vault.addMeroShare(fieldsOf(code, user, password, labelFor(nickname, account.name), account.demat));
    } catch (const MeroShareException &error) {
        if (self)
            self->setState(false, error.message());
        co_return false;
    } catch (...) {
        logLinkFailure(std::current_exception());
        if (self)
            self->setState(false, somethingWrong());
        co_return false;
    }
    if (self)
        self->setState(false, {});
    co_return true;
}

QCoro::QmlTask DepositoryLinkNotifier::submitLogin(
    const QString &dpCode, const QString &username, const QString &password, const QString &nickname)
{
    return submit(dpCode, username, password, nickname);
}

} // namespace tessaron

#include "moc_depositorylink.cpp"
