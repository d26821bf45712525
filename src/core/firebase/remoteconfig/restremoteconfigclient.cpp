#include "core/firebase/remoteconfig/restremoteconfigclient.h"

#include "core/base/clock.h"
#include "core/base/redact.h"
#include "core/firebase/firebaseapp.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/remoteconfig/remoteconfigfetchreply.h"
#include "core/firebase/remoteconfig/remoteconfiglogging.h"
#include "core/network/boundedreply.h"
#include "core/storage/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUuid>

#include <qcoronetworkreply.h>

namespace tessaron {

namespace {

FirebaseException remoteConfigError(const QString &code, const QString &message)
{
    return FirebaseException(QStringLiteral("firebase_remote_config"), code, message);
}

bool isTransportError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code > 0 && code < 200) || error == QNetworkReply::ProtocolFailure;
}

FirebaseException errorFromStatus(int status, const QByteArray &body)
{
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    const QString serverMessage = error.value(QLatin1String("message")).toString();
    QString message = QStringLiteral("Fetch failed (%1)").arg(status);
    if (!serverMessage.isEmpty())
        message += QStringLiteral(": ") + serverMessage;
    return remoteConfigError(status == 429 ? QStringLiteral("throttled") : QStringLiteral("internal"), message);
}

QJsonObject toJson(const QMap<QString, QString> &entries)
{
    QJsonObject object;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace

RestRemoteConfigClient::RestRemoteConfigClient(
    QUrl root, FirebaseOptions options, Clock &clock, std::shared_ptr<Preferences> preferences)
    : m_root(std::move(root)),
      m_options(std::move(options)),
      m_clock(clock),
      m_preferences(std::move(preferences)),
      m_network(std::make_shared<QNetworkAccessManager>())
{
    if (m_preferences)
        m_appInstanceId = m_preferences->value(QLatin1String(AppInstanceIdKey)).toString();
    if (m_appInstanceId.isEmpty()) {
        m_appInstanceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (m_preferences)
            m_preferences->setValue(QLatin1String(AppInstanceIdKey), m_appInstanceId);
    }
    restoreLastFetch();
}

RestRemoteConfigClient::RestRemoteConfigClient(
    const FirebaseApp &app, Clock &clock, std::shared_ptr<Preferences> preferences)
    : RestRemoteConfigClient(app.endpoints().remoteConfig, app.options(), clock, std::move(preferences))
{
}

RestRemoteConfigClient::~RestRemoteConfigClient()
{
    *m_alive = false;
}

QUrl RestRemoteConfigClient::fetchUrl() const
{
    QUrl url = m_root;
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/projects/") + QString::fromLatin1(QUrl::toPercentEncoding(m_options.projectId))
            + QStringLiteral("/namespaces/firebase:fetch"),
        QUrl::StrictMode);
    url.setQuery(
        QStringLiteral("key=") + QString::fromLatin1(QUrl::toPercentEncoding(m_options.apiKey)), QUrl::StrictMode);
    return url;
}

std::optional<QDateTime> RestRemoteConfigClient::lastFetchTime() const
{
    if (!m_fetched)
        return std::nullopt;
    return m_fetched->time;
}

QString RestRemoteConfigClient::fetchSource() const
{
    // Values fetched from another server or for another app never answer.
    return fetchUrl().adjusted(QUrl::RemoveQuery).toString() + QLatin1Char('|') + m_options.appId;
}

void RestRemoteConfigClient::restoreLastFetch()
{
    if (!m_preferences)
        return;
    const QByteArray text = m_preferences->value(QLatin1String(LastFetchKey)).toString().toUtf8();
    if (text.isEmpty())
        return;
    const QJsonObject saved = QJsonDocument::fromJson(text).object();
    const QDateTime time
        = QDateTime::fromString(saved.value(QLatin1String("time")).toString(), Qt::ISODateWithMs).toUTC();
    if (!time.isValid() || saved.value(QLatin1String("source")).toString() != fetchSource())
        return;
    Fetched fetched {time, {}};
    const QJsonObject entries = saved.value(QLatin1String("entries")).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!it.value().isString())
            return; // not ours: ignore it all
        fetched.entries.insert(it.key(), it.value().toString());
    }
    m_fetched = std::move(fetched);
}

void RestRemoteConfigClient::persistLastFetch() const
{
    if (!m_preferences || !m_fetched)
        return;
    const QJsonObject saved {
        {QStringLiteral("time"), m_fetched->time.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("source"), fetchSource()},
        {QStringLiteral("entries"), toJson(m_fetched->entries)},
    };
    m_preferences->setValue(
        QLatin1String(LastFetchKey), QString::fromUtf8(QJsonDocument(saved).toJson(QJsonDocument::Compact)));
}

QCoro::Task<> RestRemoteConfigClient::setConfigSettings(RemoteConfigSettings settings)
{
    if (settings.fetchTimeout.count() <= 0 || settings.minimumFetchInterval.count() < 0) {
        throw remoteConfigError(QStringLiteral("invalid-argument"),
            QStringLiteral("The fetch time-out must be positive and the minimum fetch interval not negative"));
    }
    m_settings = settings;
    co_return;
}

QCoro::Task<> RestRemoteConfigClient::setDefaults(QVariantMap defaults)
{
    m_defaults = std::move(defaults);
    co_return;
}

QCoro::Task<QMap<QString, QString>> RestRemoteConfigClient::fetchFromServer()
{
    const std::shared_ptr<QNetworkAccessManager> network = m_network;
    const std::shared_ptr<bool> alive = m_alive;

    QNetworkRequest request(fetchUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const QJsonObject payload {
        {QStringLiteral("appInstanceId"), m_appInstanceId},
        {QStringLiteral("appId"), m_options.appId},
    };
    QNetworkReply *reply = network->post(request, QJsonDocument(payload).toJson(QJsonDocument::Compact));

    bool timedOut = false;
    bool tooLarge = false;
    QByteArray body;
    {
        BoundedReply bounded(
            reply, m_clock, ReplyLimits {.overallTimeout = m_settings.fetchTimeout, .maxBodySize = MaxReplySize});
        co_await qCoro(reply).waitForFinished();
        body = bounded.takeBody();
        timedOut = bounded.timedOut().has_value();
        tooLarge = bounded.tooLarge();
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = redactSecrets(reply->errorString());
    reply->deleteLater();

    if (!*alive)
        throw remoteConfigError(QStringLiteral("internal"), QStringLiteral("The client was closed during the fetch"));
    if (timedOut) {
        throw remoteConfigError(QStringLiteral("deadline-exceeded"),
            QStringLiteral("The fetch timed out after %1 ms").arg(m_settings.fetchTimeout.count()));
    }
    if (tooLarge) {
        throw remoteConfigError(
            QStringLiteral("internal"), QStringLiteral("The fetch reply is larger than %1 bytes").arg(MaxReplySize));
    }
    if (isTransportError(error) || !status.isValid()) {
        throw remoteConfigError(QStringLiteral("unavailable"),
            QStringLiteral("The fetch failed: ") + (errorText.isEmpty() ? QStringLiteral("no reply") : errorText));
    }
    if (status.toInt() != 200)
        throw errorFromStatus(status.toInt(), body);

    const RemoteConfigFetchReply parsed = RemoteConfigFetchReply::parse(body);
    if (parsed.state == RemoteConfigFetchReply::State::NoChange && m_fetched)
        co_return QMap<QString, QString>(m_fetched->entries);
    co_return QMap<QString, QString>(parsed.entries);
}

QCoro::Task<bool> RestRemoteConfigClient::fetchAndActivate()
{
    const std::shared_ptr<bool> alive = m_alive;
    const QDateTime now = m_clock.now();
    QMap<QString, QString> entries;
    const bool recent = m_fetched && m_fetched->time <= now
        && now < m_fetched->time.addMSecs(m_settings.minimumFetchInterval.count());
    if (recent) {
        qCDebug(lcRemoteConfig) << "Fetched less than the minimum interval ago; using those values";
        entries = m_fetched->entries;
    } else {
        auto fetching = fetchFromServer();
        entries = co_await std::move(fetching);
        if (!*alive)
            co_return false;
        m_fetched = Fetched {m_clock.now(), entries};
        persistLastFetch();
        qCDebug(lcRemoteConfig) << "Fetched" << entries.size() << "values";
    }
    const bool changed = entries != m_active;
    m_active = std::move(entries);
    co_return changed;
}

RemoteConfigValue RestRemoteConfigClient::getValue(const QString &key) const
{
    if (const auto found = m_active.constFind(key); found != m_active.constEnd())
        return RemoteConfigValue(found.value(), RemoteConfigSource::Remote);
    if (const auto found = m_defaults.constFind(key); found != m_defaults.constEnd())
        return RemoteConfigValue(found.value().toString(), RemoteConfigSource::Default);
    return RemoteConfigValue(QString(), RemoteConfigSource::Static);
}

} // namespace tessaron
