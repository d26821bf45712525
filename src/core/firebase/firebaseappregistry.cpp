#include "core/firebase/firebaseappregistry.h"

#include "core/firebase/firebaseexception.h"

namespace tessaron {

std::shared_ptr<FirebaseApp> FirebaseAppRegistry::initializeApp(
    const FirebaseOptions &options, const FirebaseEndpoints &endpoints, const QString &name)
{
    if (m_apps.contains(name)) {
        throw FirebaseException(QStringLiteral("core"), QStringLiteral("duplicate-app"),
            QStringLiteral("A Firebase app named \"%1\" already exists").arg(name));
    }
    auto app = std::make_shared<FirebaseApp>(name, options, endpoints);
    m_apps.insert(name, app);
    return app;
}

std::shared_ptr<FirebaseApp> FirebaseAppRegistry::initializeDefaultApp()
{
    const FirebaseOptions options = FirebaseOptions::fromEnvironment();
    return initializeApp(options, FirebaseEndpoints::fromEnvironment(options));
}

std::shared_ptr<FirebaseApp> FirebaseAppRegistry::app(const QString &name) const
{
    auto found = m_apps.constFind(name);
    if (found == m_apps.constEnd()) {
        throw FirebaseException(QStringLiteral("core"), QStringLiteral("no-app"),
            QStringLiteral("No Firebase app named \"%1\" has been initialised").arg(name));
    }
    return found.value();
}

bool FirebaseAppRegistry::contains(const QString &name) const
{
    return m_apps.contains(name);
}

} // namespace tessaron
