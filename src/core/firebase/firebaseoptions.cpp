#include "core/firebase/firebaseoptions.h"

#include "core/firebase/firebasebuildsettings.h"

namespace tessaron {

FirebaseOptions FirebaseOptions::fromBuild()
{
    return FirebaseOptions {
        QStringLiteral(TESSARON_FIREBASE_API_KEY_DEFAULT),
        QStringLiteral(TESSARON_FIREBASE_APP_ID_DEFAULT),
        QStringLiteral(TESSARON_FIREBASE_MESSAGING_SENDER_ID_DEFAULT),
        QStringLiteral(TESSARON_FIREBASE_PROJECT_ID_DEFAULT),
        QStringLiteral(TESSARON_FIREBASE_AUTH_DOMAIN_DEFAULT),
        QStringLiteral(TESSARON_FIREBASE_DATABASE_URL_DEFAULT),
        QStringLiteral(TESSARON_FIREBASE_STORAGE_BUCKET_DEFAULT),
        QStringLiteral(TESSARON_FIREBASE_MEASUREMENT_ID_DEFAULT),
    };
}

FirebaseOptions FirebaseOptions::fromEnvironment(const QProcessEnvironment &env)
{
    FirebaseOptions options = fromBuild();
    const auto apply = [&env](const char *name, QString &field) {
        const QString value = env.value(QString::fromLatin1(name)).trimmed();
        if (!value.isEmpty())
            field = value;
    };
    apply("TESSARON_FIREBASE_API_KEY", options.apiKey);
    apply("TESSARON_FIREBASE_APP_ID", options.appId);
    apply("TESSARON_FIREBASE_MESSAGING_SENDER_ID", options.messagingSenderId);
    apply("TESSARON_FIREBASE_PROJECT_ID", options.projectId);
    apply("TESSARON_FIREBASE_AUTH_DOMAIN", options.authDomain);
    apply("TESSARON_FIREBASE_DATABASE_URL", options.databaseUrl);
    apply("TESSARON_FIREBASE_STORAGE_BUCKET", options.storageBucket);
    apply("TESSARON_FIREBASE_MEASUREMENT_ID", options.measurementId);
    return options;
}

} // namespace tessaron
