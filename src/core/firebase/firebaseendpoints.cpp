#include "core/firebase/firebaseendpoints.h"

#include "core/firebase/firebaselogging.h"
#include "core/firebase/firebaseoptions.h"

#include <optional>

namespace tessaron {

namespace {

// "host:port" or "http(s)://host:port" -> the origin, without a trailing slash.
std::optional<QUrl> emulatorOrigin(const QProcessEnvironment &env, const QString &variable)
{
    const QString text = env.value(variable).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QUrl url(text.contains(QStringLiteral("://")) ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    const bool schemeOk = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !schemeOk || url.host().isEmpty()
        || (!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() || url.hasFragment()) {
        qCWarning(lcFirebase).noquote() << variable << "is not a host:port or http(s) origin; ignored";
        return std::nullopt;
    }
    url.setPath({});
    return url;
}

QUrl under(const QUrl &origin, const QString &path)
{
    QUrl url = origin;
    url.setPath(path);
    return url;
}

} // namespace

FirebaseEndpoints FirebaseEndpoints::production()
{
    return FirebaseEndpoints {
        QUrl(QStringLiteral("https://identitytoolkit.googleapis.com/v1")),
        QUrl(QStringLiteral("https://securetoken.googleapis.com/v1")),
        QUrl(QStringLiteral("https://firestore.googleapis.com/v1")),
        QUrl(QStringLiteral("https://firebasestorage.googleapis.com/v0")),
        QUrl(QStringLiteral("https://storage.googleapis.com")),
        QUrl(QStringLiteral("https://firebaseremoteconfig.googleapis.com/v1")),
        QUrl(),
    };
}

FirebaseEndpoints FirebaseEndpoints::fromEnvironment(const FirebaseOptions &options, const QProcessEnvironment &env)
{
    FirebaseEndpoints endpoints = production();
    if (auto origin = emulatorOrigin(env, QStringLiteral("TESSARON_AUTH_EMULATOR_HOST"))) {
        endpoints.auth = under(*origin, QStringLiteral("/identitytoolkit.googleapis.com/v1"));
        endpoints.secureToken = under(*origin, QStringLiteral("/securetoken.googleapis.com/v1"));
    }
    if (auto origin = emulatorOrigin(env, QStringLiteral("TESSARON_FIRESTORE_EMULATOR_HOST")))
        endpoints.firestore = under(*origin, QStringLiteral("/v1"));
    if (auto origin = emulatorOrigin(env, QStringLiteral("TESSARON_STORAGE_EMULATOR_HOST"))) {
        endpoints.storage = under(*origin, QStringLiteral("/v0"));
        endpoints.publicStorage = *origin;
    }
    if (auto origin = emulatorOrigin(env, QStringLiteral("TESSARON_REMOTE_CONFIG_EMULATOR_HOST")))
        endpoints.remoteConfig = under(*origin, QStringLiteral("/v1"));
    if (auto origin = emulatorOrigin(env, QStringLiteral("TESSARON_FUNCTIONS_EMULATOR_HOST"))) {
        endpoints.functions = under(
            *origin, QLatin1Char('/') + options.projectId + QLatin1Char('/') + QString::fromLatin1(FunctionsRegion));
    }
    return endpoints;
}

} // namespace tessaron
