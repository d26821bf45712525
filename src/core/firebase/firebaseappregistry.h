#pragma once

#include "core/firebase/firebaseapp.h"

#include <QMap>

#include <memory>

namespace tessaron {

// The initialised cloud applications of one run. Start-up initialises the
// default one; clients are built on it.
class FirebaseAppRegistry {
public:
    // Throws FirebaseException "duplicate-app" (the text contains it) when an
    // application of that name was initialised before; the first one stays.
    std::shared_ptr<FirebaseApp> initializeApp(const FirebaseOptions &options, const FirebaseEndpoints &endpoints,
        const QString &name = QString::fromLatin1(FirebaseApp::DefaultName));
    // The build's settings with the environment's replacements.
    std::shared_ptr<FirebaseApp> initializeDefaultApp();

    // Throws FirebaseException "no-app" when none of that name exists.
    std::shared_ptr<FirebaseApp> app(const QString &name = QString::fromLatin1(FirebaseApp::DefaultName)) const;
    bool contains(const QString &name = QString::fromLatin1(FirebaseApp::DefaultName)) const;

private:
    QMap<QString, std::shared_ptr<FirebaseApp>> m_apps;
};

} // namespace tessaron
