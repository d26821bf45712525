#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class AddEmailPromptGate;
class UserNotifier;

// The add-e-mail sheet's two actions: sending the verification link for the
// address (the offer then waits for it), or skipping the offer for the rest
// of the local day.
class AddEmailCapture : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit AddEmailCapture(QObject *parent = nullptr);
    AddEmailCapture(
        std::shared_ptr<UserNotifier> user, std::shared_ptr<AddEmailPromptGate> gate, QObject *parent = nullptr);
    ~AddEmailCapture() override;

    void classBegin() override { }
    void componentComplete() override;

    // The address trimmed by the caller.
    Q_INVOKABLE void save(const QString &email);
    Q_INVOKABLE void skip();

    QCoro::Task<> saveTask(QString email);
    QCoro::Task<> skipTask();

Q_SIGNALS:
    void saved();
    // The current-user error, else the failure's text form.
    void failed(const QString &message);
    void skipped();

private:
    std::shared_ptr<UserNotifier> m_user;
    std::shared_ptr<AddEmailPromptGate> m_gate;
};

} // namespace tessaron
