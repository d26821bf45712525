#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class AuthRepository;

// The account-deletion request sheet: the user ticks the acknowledgement,
// confirms, and the request is filed in the user's document. Nothing is
// deleted here and nobody is signed out.
class DataDeletionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DataDeletionWatch")
    Q_PROPERTY(bool acknowledged READ acknowledged WRITE setAcknowledged NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    // The last failed request's message; empty when none.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    explicit DataDeletionState(Lazy<AuthRepository> auth, QObject *parent = nullptr);
    ~DataDeletionState() override;

    bool acknowledged() const { return m_acknowledged; }
    bool submitting() const { return m_submitting; }
    const QString &error() const { return m_error; }
    bool canSubmit() const { return m_acknowledged && !m_submitting; }

    // Ticking or unticking clears the error; ignored while submitting.
    void setAcknowledged(bool acknowledged);
    // Starts fresh when the sheet opens.
    Q_INVOKABLE void reset();

    // Files the request once acknowledged (the user has confirmed). True
    // once filed, when submitting stays set until the sheet goes; a failure
    // keeps the tick and shows its message.
    Q_INVOKABLE QCoro::QmlTask submit();
    QCoro::Task<bool> submitRequest();

Q_SIGNALS:
    void changed();

private:
    Lazy<AuthRepository> m_auth;
    bool m_acknowledged = false;
    bool m_submitting = false;
    QString m_error;
};

} // namespace tessaron
