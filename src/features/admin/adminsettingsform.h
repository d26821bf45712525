#pragma once

#include "core/config/configproviders.h"
#include "core/di/providerwatch.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

class AppConfigNotifier;

// The app settings form: the nine texts of the configuration document. The
// fields fill from the configuration whenever it arrives until the admin
// types; saving waits until the stored values have been read (so values
// never shown are never written over them), and a non-empty address must be
// an http(s) one.
class AdminSettingsForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AdminSettingsFormWatch")
    // The stored values have been read (a missing document reads as empty).
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // Reading them failed: the form cannot save; retry() reads again.
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)
    // Field key -> why it cannot be saved ("" when it can).
    Q_PROPERTY(QVariantMap problems READ problems NOTIFY changed)
public:
    explicit AdminSettingsForm(AppConfigNotifier &config, QObject *parent = nullptr);

    // The nine keys, in the order the form shows them.
    static const QStringList &keys();
    // Empty, or an absolute http(s) address with a host.
    static bool isWebAddressOrEmpty(const QString &text);

    bool ready() const { return m_ready; }
    QString loadError() const { return m_loadError; }
    bool saving() const { return m_saving; }
    QVariantMap values() const { return m_values; }
    QVariantMap problems() const;

    Q_INVOKABLE void setValue(const QString &key, const QString &text);
    Q_INVOKABLE void retry();
    // Resolves to {"ok": bool, "message": the snack bar's text}; nothing is
    // written before the form is ready or while a field has a problem.
    Q_INVOKABLE QCoro::QmlTask save();
    QCoro::Task<QVariantMap> saveTask();

Q_SIGNALS:
    void changed();

private:
    void follow();

    AppConfigNotifier &m_config;
    QVariantMap m_values;
    bool m_ready = false;
    bool m_edited = false;
    bool m_saving = false;
    QString m_loadError;
};

inline const auto adminSettingsFormProvider
    = construct<AdminSettingsForm>("adminSettingsFormProvider", ProviderLifetime::AutoDispose, appConfigProvider);

// QML: AdminSettingsFormWatch { id: form } gives form.value.
class AdminSettingsFormWatch : public ProviderWatchOf<AdminSettingsForm> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::AdminSettingsForm *value READ value NOTIFY valueChanged)
public:
    explicit AdminSettingsFormWatch(QObject *parent = nullptr) : ProviderWatchOf(adminSettingsFormProvider, parent) { }
};

} // namespace tessaron
