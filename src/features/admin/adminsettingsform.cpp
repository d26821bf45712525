/*
 * Keeps an editable copy of the app configuration and writes it back on request. Configuration
 * changes flow into the form's values until the first edit; saving then validates, trims and sends
 * all the fields together. The ready, edited and saving flags decide which of these steps may run,
 * and a change to them or to the values is announced through one signal.
 */
#include "features/admin/adminsettingsform.h"

#include "core/base/detached.h"
#include "core/config/appconfignotifier.h"
#include "features/admin/adminusers.h"

#include <QPointer>

namespace tessaron {

namespace {

const QStringList &addressKeys()
{
    static const QStringList keys {
        QStringLiteral("privacyPolicyUrl"), QStringLiteral("termsAndConditionsUrl"), QStringLiteral("aboutUsUrl")};
    return keys;
}

} // namespace

const QStringList &AdminSettingsForm::keys()
{
    static const QStringList keys {QStringLiteral("appName"), QStringLiteral("appVersion"),
        QStringLiteral("contactNumber"), QStringLiteral("contactEmail"), QStringLiteral("whatsappNumber"),
        QStringLiteral("privacyPolicyUrl"), QStringLiteral("termsAndConditionsUrl"), QStringLiteral("aboutUsUrl"),
        QStringLiteral("aboutContent")};
    return keys;
}

bool AdminSettingsForm::isWebAddressOrEmpty(const QString &text)
{
    // Trimming first makes a field of spaces count as empty, matching what a save would write.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || !AdminUserRow::usablePhotoUrl(trimmed).isEmpty();
}

AdminSettingsForm::AdminSettingsForm(AppConfigNotifier &config, QObject *parent) : QObject(parent), m_config(config)
{
    // Every key exists from the start, because setValue() ignores keys that are not in the map.
    for (const QString &key : keys())
        m_values.insert(key, QString());
    connect(&m_config, &AppConfigNotifier::stateChanged, this, &AdminSettingsForm::follow);
    // The configuration may already be loaded, in which case no signal need follow, so the current
    // state is read once here.
    follow();
}

void AdminSettingsForm::follow()
{
    const AppConfigState &state = m_config.state();
    if (!state.config || (state.isLoading && !m_ready))
        return; // still reading
    // Only a failure before the first successful read becomes a load error; the form stays
    // unready, and saveTask() refuses to write.
    if (state.error && !m_ready) {
        m_loadError = *state.error;
        Q_EMIT changed();
        return;
    }
    if (state.error)
        return; // a failed save: the form keeps what was typed
    m_loadError.clear();
    m_ready = true;
    // Once something was typed, arriving values no longer replace the fields; a successful save
    // lifts this.
    if (!m_edited) {
        const QVariantMap stored = state.config->toMap();
        for (const QString &key : keys())
            m_values.insert(key, stored.value(key).toString());
    }
    Q_EMIT changed();
}

QVariantMap AdminSettingsForm::problems() const
{
    QVariantMap out;
    for (const QString &key : addressKeys()) {
        const bool fine = isWebAddressOrEmpty(m_values.value(key).toString());
        out.insert(key, fine ? QString() : QStringLiteral("Enter an address beginning with http:// or https://"));
    }
    return out;
}

void AdminSettingsForm::setValue(const QString &key, const QString &text)
{
    // Setting the text a field already holds must not mark the form edited, or later configuration
    // changes would stop filling it.
    if (!m_values.contains(key) || m_values.value(key).toString() == text)
        return;
    m_values.insert(key, text);
    m_edited = true;
    Q_EMIT changed();
}

void AdminSettingsForm::retry()
{
    m_loadError.clear();
    Q_EMIT changed();
    startDetached(m_config.fetchConfig());
}

QCoro::QmlTask AdminSettingsForm::save()
{
    return QCoro::QmlTask(saveTask());
}

QCoro::Task<QVariantMap> AdminSettingsForm::saveTask()
{
    auto answer = [](bool ok, const QString &message) {
        return QVariantMap {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
    };
    // Refusals here and for a field problem carry an empty message, unlike a failed write, which
    // explains itself.
    if (!m_ready || m_saving)
        co_return answer(false, QString());
    const QVariantMap problemsNow = problems();
    for (const QVariant &problem : problemsNow) {
        if (!problem.toString().isEmpty())
            co_return answer(false, QString());
    }
    // Trimmed copies go into the model while the fields keep their typed text, so a failed save
    // leaves the input as it was.
    QVariantMap trimmed;
    for (const QString &key : keys())
        trimmed.insert(key, m_values.value(key).toString().trimmed());
    AppConfigModel model = AppConfigModel::fromMap(trimmed);
    model.updatedAt.reset();

    // Raised before the wait, so a second save during the write is refused by the check above.
    m_saving = true;
    Q_EMIT changed();
    QPointer<AdminSettingsForm> self(this);
    QVariantMap result;
    try {
        const bool written = co_await m_config.updateConfig(std::move(model));
        result = written ? answer(true, QStringLiteral("Settings saved successfully"))
                         : answer(false, QStringLiteral("Failed to save settings"));
    } catch (const std::exception &error) {
        result = answer(false, QStringLiteral("Error: ") + QString::fromUtf8(error.what()));
    }
    // The form may be gone once the write ends; the caller then gets an empty map, without even an
    // "ok" entry.
    if (!self)
        co_return QVariantMap();
    m_saving = false;
    if (result.value(QStringLiteral("ok")).toBool()) {
        // What was saved is what is stored now; later arrivals fill again.
        m_edited = false;
        // The fields now show the stored text: " Name " typed becomes "Name".
        m_values = trimmed;
    }
    Q_EMIT changed();
    co_return result;
}

} // namespace tessaron

#include "moc_adminsettingsform.cpp"
