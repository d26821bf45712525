/*
 * Fetches the remote configuration once and answers typed getters from it, with built-in defaults
 * behind them. init() applies the settings, hands over the defaults, fetches, then opens the gate
 * m_fetched and reports ready. The getters go through readBool, readInt or readString, which first
 * ask serverValue() and fall back to m_defaults. serverValue() answers nothing until the gate is
 * open, so a getter may be called at any time.
 */
#include "core/config/remoteconfigservice.h"

#include "core/base/errortext.h"

#include "core/base/applogger.h"
#include "core/base/crashlog.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/remoteconfigclient.h"

#include <QPointer>

#include <limits>

#include <qcorosignal.h>

namespace tessaron {

namespace {

const QString NudgeEnabled = QStringLiteral("notif_nudge_enabled");
const QString NudgeFirstDelaySec = QStringLiteral("notif_nudge_first_delay_sec");
const QString NudgeMaxDeniesForNever = QStringLiteral("notif_nudge_max_denies_for_never");
const QString TermsUrl = QStringLiteral("terms_url");
const QString PrivacyUrl = QStringLiteral("privacy_url");
const QString DiscoverRowEnabled = QStringLiteral("discover_row_enabled");
const QString DiscoverCardCount = QStringLiteral("discover_card_count");
const QString DashainSeasonEnabled = QStringLiteral("dashain_season_enabled");
const QString IosLatestBuild = QStringLiteral("ios_latest_build");
const QString IosMinBuild = QStringLiteral("ios_min_build");
const QString AndroidMinBuild = QStringLiteral("android_min_build");
const QString FeedbackPromptEnabled = QStringLiteral("feedback_prompt_enabled");
const QString FeedbackMinInstallDays = QStringLiteral("feedback_min_install_days");
const QString FeedbackMinActiveDays = QStringLiteral("feedback_min_active_days");
const QString FeedbackMinSessionActions = QStringLiteral("feedback_min_session_actions");
const QString FeedbackWindowStartHour = QStringLiteral("feedback_window_start_hour");
const QString FeedbackWindowEndHour = QStringLiteral("feedback_window_end_hour");
const QString FeedbackPromptGapDays = QStringLiteral("feedback_prompt_gap_days");
const QString FeedbackAfterSendDays = QStringLiteral("feedback_after_send_days");
const QString FeedbackMaxDeclines = QStringLiteral("feedback_max_declines");

// For readInt calls that need only a lower limit.
constexpr int Unbounded = std::numeric_limits<int>::max();

// Lets a failure to make the client travel the same path as a failed fetch: init() meets the
// stored exception at its first co_await and catches it there.
class UnavailableRemoteConfigClient final : public RemoteConfigClient {
public:
    explicit UnavailableRemoteConfigClient(std::exception_ptr reason) : m_reason(std::move(reason)) { }

    QCoro::Task<> setConfigSettings(RemoteConfigSettings) override { return fail<void>(m_reason); }
    QCoro::Task<> setDefaults(QVariantMap) override { return fail<void>(m_reason); }
    QCoro::Task<bool> fetchAndActivate() override { return fail<bool>(m_reason); }
    RemoteConfigValue getValue(const QString &) const override { std::rethrow_exception(m_reason); }

private:
    template <typename T> static QCoro::Task<T> fail(std::exception_ptr reason)
    {
        std::rethrow_exception(reason);
        // Never reached, but the co_return makes this function a coroutine: the exception is then
        // kept in the task and thrown at the co_await, not at the call.
        co_return T();
    }

    std::exception_ptr m_reason;
};

} // namespace

std::shared_ptr<RemoteConfigClient> unavailableRemoteConfigClient(std::exception_ptr reason)
{
    return std::make_shared<UnavailableRemoteConfigClient>(std::move(reason));
}

// The defaults are built here and the client is not touched, so getters work before init().
RemoteConfigService::RemoteConfigService(Lazy<RemoteConfigClient> client, const QString &webSiteUrl, QObject *parent)
    : QObject(parent), m_client(std::move(client)), m_defaults(builtInDefaults(webSiteUrl))
{
}

RemoteConfigService::~RemoteConfigService() = default;

QVariantMap RemoteConfigService::builtInDefaults(const QString &webSiteUrl)
{
    // The stored type matters, as the readers check it and do not convert. A card count written as
    // 8.0 would be a double, so readInt would start from 0 and answer 1, its lower limit.
    return {
        {NudgeEnabled, true},
        {NudgeFirstDelaySec, 30},
        {NudgeMaxDeniesForNever, 5},
        {TermsUrl, webSiteUrl + QStringLiteral("/terms-and-conditions")},
        {PrivacyUrl, webSiteUrl + QStringLiteral("/privacy-policy")},
        {DiscoverRowEnabled, true},
        {DiscoverCardCount, 8},
        {DashainSeasonEnabled, false},
        {IosLatestBuild, 0},
        {IosMinBuild, 0},
        {AndroidMinBuild, 0},
        {FeedbackPromptEnabled, true},
        {FeedbackMinInstallDays, 5},
        {FeedbackMinActiveDays, 3},
        {FeedbackMinSessionActions, 2},
        {FeedbackWindowStartHour, 9},
        {FeedbackWindowEndHour, 21},
        {FeedbackPromptGapDays, 30},
        {FeedbackAfterSendDays, 90},
        {FeedbackMaxDeclines, 2},
    };
}

QCoro::Task<> RemoteConfigService::init()
{
    if (m_started)
        co_return;
    // Set before the first suspension, so a second call made during the fetch cannot start
    // another. That call returns without waiting; whenReady() is the one that waits. A failed run
    // is not retried either.
    m_started = true;

    // The service may be destroyed while the coroutine is suspended. The pointer then turns null,
    // so it is checked after each co_await before any member is used.
    QPointer<RemoteConfigService> self(this);
    std::exception_ptr failure;
    try {
        // Makes the client on first use, inside the try so that a throwing factory counts as a
        // failed fetch. Null means the provider container has gone.
        RemoteConfigClient *client = m_client.get();
        if (!client)
            throw FirebaseException(QStringLiteral("core"), QStringLiteral("not-configured"),
                QStringLiteral("the remote configuration client has gone"));
        co_await client->setConfigSettings(RemoteConfigSettings {FetchTimeout, MinimumFetchInterval});
        if (!self)
            co_return;
        co_await client->setDefaults(m_defaults);
        if (!self)
            co_return;
        // The result is not looked at: only an exception counts as failure.
        co_await client->fetchAndActivate();
        if (!self)
            co_return;
        m_fetched = true;
        AppLogger::i(QStringLiteral("RemoteConfig initialized"));
        CrashLog::info(QStringLiteral("RemoteConfig initialized"));
    } catch (...) {
        // Kept for later, because the exception may arrive after the service has gone; the check
        // below must come before the logging and markReady().
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        const QString text = errorText(failure);
        AppLogger::e(QStringLiteral("RemoteConfig init failed; using defaults"), text);
        CrashLog::info(QStringLiteral("RemoteConfig init failed; using defaults: ") + text);
    }
    // Reached after a failure too, otherwise whoever awaits whenReady() would stay suspended.
    markReady();
}

void RemoteConfigService::markReady()
{
    if (m_ready)
        return;
    // Set before the signal, so a slot that asks isReady() or whenReady() already sees the final
    // state.
    m_ready = true;
    Q_EMIT ready();
}

QCoro::Task<> RemoteConfigService::whenReady()
{
    // The signal comes only once; a caller arriving after it would wait forever without this
    // check.
    if (m_ready)
        co_return;
    co_await qCoro(this, &RemoteConfigService::ready);
}

std::optional<RemoteConfigValue> RemoteConfigService::serverValue(const QString &key) const
{
    // Testing m_fetched first also keeps a getter from creating the client, which m_client.get()
    // would do.
    const RemoteConfigClient *client = m_fetched ? m_client.get() : nullptr;
    if (!client)
        return std::nullopt;
    try {
        RemoteConfigValue value = client->getValue(key);
        // Values from any other source are dropped, so the fallback is always taken from
        // m_defaults.
        if (value.source() == RemoteConfigSource::Remote)
            return value;
    } catch (...) {
        // An unreadable value counts as none.
    }
    return std::nullopt;
}

bool RemoteConfigService::readBool(const QString &key) const
{
    if (const auto value = serverValue(key)) {
        try {
            return value->asBool();
        } catch (...) {
        }
    }
    const QVariant fallback = m_defaults.value(key);
    // A key without a default gives an invalid QVariant and reads as false.
    return fallback.metaType().id() == QMetaType::Bool && fallback.toBool();
}

int RemoteConfigService::readInt(const QString &key, int min, int max) const
{
    // Held in 64 bits until clamped, so the final cast to int cannot overflow. The default goes in
    // first and is replaced only if the server value converts. With limits 1 and 12, a server
    // value of 40 gives 12 and 0 gives 1.
    qint64 result = 0;
    const QVariant fallback = m_defaults.value(key);
    if (fallback.metaType().id() == QMetaType::Int)
        result = fallback.toInt();
    if (const auto value = serverValue(key)) {
        try {
            result = value->asInt();
        } catch (...) {
        }
    }
    return int(std::clamp<qint64>(result, min, max));
}

QString RemoteConfigService::readString(const QString &key) const
{
    if (const auto value = serverValue(key))
        return value->asString();
    const QVariant fallback = m_defaults.value(key);
    return fallback.metaType().id() == QMetaType::QString ? fallback.toString() : QString();
}

bool RemoteConfigService::nudgeEnabled() const
{
    return readBool(NudgeEnabled);
}

int RemoteConfigService::nudgeMaxDeniesForNever() const
{
    return readInt(NudgeMaxDeniesForNever, 0, Unbounded);
}

QString RemoteConfigService::termsUrl() const
{
    return readString(TermsUrl);
}

QString RemoteConfigService::privacyUrl() const
{
    return readString(PrivacyUrl);
}

bool RemoteConfigService::discoverEnabled() const
{
    return readBool(DiscoverRowEnabled);
}

int RemoteConfigService::discoverCardCount() const
{
    return readInt(DiscoverCardCount, 1, 12);
}

bool RemoteConfigService::dashainSeasonEnabled() const
{
    return readBool(DashainSeasonEnabled);
}

bool RemoteConfigService::feedbackPromptEnabled() const
{
    return readBool(FeedbackPromptEnabled);
}

int RemoteConfigService::feedbackMinInstallDays() const
{
    return readInt(FeedbackMinInstallDays, 0, 365);
}

int RemoteConfigService::feedbackMinActiveDays() const
{
    return readInt(FeedbackMinActiveDays, 0, 365);
}

int RemoteConfigService::feedbackMinSessionActions() const
{
    return readInt(FeedbackMinSessionActions, 0, 100);
}

int RemoteConfigService::feedbackWindowStartHour() const
{
    return readInt(FeedbackWindowStartHour, 0, 23);
}

int RemoteConfigService::feedbackWindowEndHour() const
{
    // Clamped independently of the start hour: a pair such as 22 and 6 comes through unchanged.
    return readInt(FeedbackWindowEndHour, 1, 24);
}

int RemoteConfigService::feedbackPromptGapDays() const
{
    return readInt(FeedbackPromptGapDays, 7, 365);
}

int RemoteConfigService::feedbackAfterSendDays() const
{
    // The lower limit is the current prompt gap, so this wait is never the shorter one: with a gap
    // of 60, a value of 45 reads as 60. The gap is at most 365, which keeps the lower limit below
    // 730 as std::clamp requires.
    return readInt(FeedbackAfterSendDays, feedbackPromptGapDays(), 730);
}

int RemoteConfigService::feedbackMaxDeclines() const
{
    return readInt(FeedbackMaxDeclines, 0, 10);
}

} // namespace tessaron

#include "moc_remoteconfigservice.cpp"
