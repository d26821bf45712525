#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class UserNotifier;

// Asks for a new verification e-mail for the signed-in user; the e-mail
// action page's "Request a new link".
class ResendVerification : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit ResendVerification(QObject *parent = nullptr);
    ~ResendVerification() override;

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE void send();

Q_SIGNALS:
    void sent();
    void failed();

private:
    QCoro::Task<> sendTask();

    std::shared_ptr<UserNotifier> m_user;
};

} // namespace tessaron
