#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tessaron {

// The cloud project's settings. Each has a default fixed when the program is
// built and may be replaced at run time by an environment variable of the
// same name (TESSARON_FIREBASE_PROJECT_ID, ...); an empty variable counts as
// unset. None of them is ever written to a log.
struct FirebaseOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString authDomain;
    QString databaseUrl;
    QString storageBucket;
    QString measurementId;

    // The values the program was built with.
    static FirebaseOptions fromBuild();
    // The build's values with the environment's replacements.
    static FirebaseOptions fromEnvironment(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    bool operator==(const FirebaseOptions &) const = default;
};

} // namespace tessaron
