#pragma once

#include "features/device_sessions/devicesessiongatecontroller.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class DeviceSessionGateway;

// The answer of the device approval sheet: sends allow or don't allow for one
// request, one answer at a time, and keeps the message of a failed one.
class DeviceApprovalController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString requestId READ requestId WRITE setRequestId NOTIFY changed)
    // Whose service answers: the gate's when given, else one of its own.
    Q_PROPERTY(tessaron::DeviceSessionGateController *gate READ gate WRITE setGate NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    static constexpr auto FallbackError = "We could not complete that. Please try again.";

    explicit DeviceApprovalController(QObject *parent = nullptr);
    // Tests: over a given service.
    DeviceApprovalController(std::shared_ptr<DeviceSessionGateway> gateway, QObject *parent = nullptr);
    ~DeviceApprovalController() override;

    void classBegin() override { }
    void componentComplete() override;

    const QString &requestId() const { return m_requestId; }
    void setRequestId(const QString &id);
    DeviceSessionGateController *gate() const { return m_gate; }
    void setGate(DeviceSessionGateController *gate);
    bool busy() const { return m_busy; }
    const QString &error() const { return m_error; }

    // Ignored while an answer is being sent.
    Q_INVOKABLE void respond(bool approve);

Q_SIGNALS:
    void changed();
    // The backend took the answer.
    void answered(bool approved);

private:
    QCoro::Task<> run(bool approve);
    std::shared_ptr<DeviceSessionGateway> service();

    QString m_requestId;
    QPointer<DeviceSessionGateController> m_gate;
    std::shared_ptr<DeviceSessionGateway> m_gateway;
    bool m_busy = false;
    QString m_error;
};

} // namespace tessaron
