#pragma once

#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/statenotifier.h"
#include "features/volume_scanner/volumemodels.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class RestClient;

enum class VolumeSpikeMode { all, selected };

VolumeSpikeMode volumeSpikeModeFromWire(const QJsonValue &value);
QString volumeSpikeModeWire(VolumeSpikeMode mode);

struct VolumeSpikeOptions {
    QList<double> multiplierPresets;
    QList<qint64> periodPresets;
    QList<VolumeDirectionOption> directions;
    double defaultMultiplier = 2.0;
    qint64 defaultPeriod = 20;

    static VolumeSpikeOptions fromJson(const QJsonObject &object);
    // Used whenever the server's options cannot be read.
    static VolumeSpikeOptions builtIn();
    bool operator==(const VolumeSpikeOptions &) const = default;
};

// The user's one volume-spike alert rule.
struct VolumeSpikeConfig {
    bool enabled = false;
    double multiplier = 2.0;
    qint64 period = 20;
    QString direction = QStringLiteral("all");
    VolumeSpikeMode mode = VolumeSpikeMode::all;
    QStringList symbols;

    static VolumeSpikeConfig fromJson(const QJsonObject &object);
    static VolumeSpikeConfig initial(const VolumeSpikeOptions &options);
    // Picked symbols travel only in mode "selected".
    QJsonObject toBody() const;
    bool operator==(const VolumeSpikeConfig &) const = default;
};

// The alert editor's chips. Multipliers: the distinct presets (2, 3, 5 and
// 10 without any) with the rule's own, ascending. Periods: the presets as
// sent, duplicates kept, with the rule's own when missing, ascending.
// Directions: the offered keys, else all, bullish and bearish.
QList<double> volumeAlertMultiplierChoices(const QList<double> &presets, double current);
// "2× normal"; "2.5× normal" off a whole number by 0.05 or more.
QString volumeAlertMultiplierLabel(double value);
QList<qint64> volumeAlertPeriodChoices(const QList<qint64> &presets, qint64 current);
QStringList volumeAlertDirectionKeys(const QList<VolumeDirectionOption> &directions);

// The rule on the REST API. Status failures carry "Failed to ...: " and the
// reply's body; the client's own failures become their AppException.
class VolumeSpikeAlertRepository {
public:
    explicit VolumeSpikeAlertRepository(RestClient &client) : m_client(&client) { }
    virtual ~VolumeSpikeAlertRepository() = default;

    virtual QCoro::Task<VolumeSpikeOptions> getOptions();
    // None when the user keeps no rule.
    virtual QCoro::Task<std::optional<VolumeSpikeConfig>> getConfig();
    virtual QCoro::Task<> putConfig(VolumeSpikeConfig config);
    virtual QCoro::Task<> deleteConfig();

protected:
    VolumeSpikeAlertRepository() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
};

inline const auto volumeSpikeAlertRepositoryProvider = construct<VolumeSpikeAlertRepository>(
    "volumeSpikeAlertRepositoryProvider", ProviderLifetime::AutoDispose, tessaronApiClientProvider);

// The alert sheet's state: the options (the built-in ones when the server's
// fail) and the rule, loaded afresh whenever the provider is made.
class VolumeSpikeAlertNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from VolumeSpikeAlertWatch")
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY stateChanged)
    Q_PROPERTY(QVariant config READ qmlConfig NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap initialConfig READ qmlInitialConfig NOTIFY stateChanged)
    Q_PROPERTY(QVariantList multiplierPresets READ multiplierPresets NOTIFY stateChanged)
    Q_PROPERTY(QVariantList periodPresets READ periodPresets NOTIFY stateChanged)
    Q_PROPERTY(QVariantList directions READ directions NOTIFY stateChanged)
public:
    explicit VolumeSpikeAlertNotifier(VolumeSpikeAlertRepository &repository, QObject *parent = nullptr);

    const VolumeSpikeOptions &options() const { return m_options; }
    const std::optional<VolumeSpikeConfig> &config() const { return m_config; }
    bool loaded() const { return m_loaded; }

    // Both fail as the repository does and leave the state as it was.
    QCoro::Task<> save(VolumeSpikeConfig config);
    QCoro::Task<> remove();

    // QML: settles with the failure's sentence, or "" once done. A rule is a
    // map of enabled, multiplier, period, direction, mode and symbols.
    Q_INVOKABLE QCoro::QmlTask saveRule(const QVariantMap &rule);
    Q_INVOKABLE QCoro::QmlTask removeRule();

    // The editor's chips for the rule being edited: {value, label} maps, and
    // the direction keys.
    Q_INVOKABLE QVariantList multiplierChoices(double current) const;
    Q_INVOKABLE QVariantList periodChoices(int current) const;
    Q_INVOKABLE QStringList directionKeys() const;

    static VolumeSpikeConfig configFromMap(const QVariantMap &rule);
    static QVariantMap configToMap(const VolumeSpikeConfig &config);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<QString> sentenceOf(QCoro::Task<> task);

    bool hasConfig() const { return m_config.has_value(); }
    QVariant qmlConfig() const;
    QVariantMap qmlInitialConfig() const { return configToMap(VolumeSpikeConfig::initial(m_options)); }
    QVariantList multiplierPresets() const;
    QVariantList periodPresets() const;
    QVariantList directions() const;

    VolumeSpikeAlertRepository &m_repository;
    VolumeSpikeOptions m_options = VolumeSpikeOptions::builtIn();
    std::optional<VolumeSpikeConfig> m_config;
    bool m_loaded = false;
    LatestCall m_fetch;
    LatestCall m_write;
};

// Made with the sign-out step that drops it, so the next account reads its own rule.
std::shared_ptr<VolumeSpikeAlertNotifier> makeVolumeSpikeAlertNotifier(Ref &ref);

inline const Provider<VolumeSpikeAlertNotifier> volumeSpikeAlertProvider {
    "volumeSpikeAlertProvider", makeVolumeSpikeAlertNotifier, ProviderLifetime::AutoDispose};

// QML: VolumeSpikeAlertWatch { id: alert } gives alert.value, the rule's notifier.
class VolumeSpikeAlertWatch : public ProviderWatchOf<VolumeSpikeAlertNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::VolumeSpikeAlertNotifier *value READ value NOTIFY valueChanged)
public:
    explicit VolumeSpikeAlertWatch(QObject *parent = nullptr) : ProviderWatchOf(volumeSpikeAlertProvider, parent) { }
};

} // namespace tessaron
