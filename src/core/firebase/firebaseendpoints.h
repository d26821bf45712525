#pragma once

#include <QProcessEnvironment>
#include <QUrl>

namespace tessaron {

struct FirebaseOptions;

// Where each cloud service is reached. The public services by default; a
// variable TESSARON_<SERVICE>_EMULATOR_HOST ("host:port", or a full
// "http(s)://host:port") points one service at a local stand-in instead.
struct FirebaseEndpoints {
    // The one region callable functions run in.
    static constexpr auto FunctionsRegion = "us-central1";

    QUrl auth; // account API root
    QUrl secureToken; // token refresh API root
    QUrl firestore; // document database API root
    QUrl storage; // file storage API root
    // Where a bucket's public files are read ("<root>/<bucket>/<name>"); the
    // stand-in that serves storage serves them too.
    QUrl publicStorage;
    QUrl remoteConfig; // remote configuration API root
    // Callable functions' base (the function name follows after "/"); empty
    // means the region's public address of the project.
    QUrl functions;

    static FirebaseEndpoints production();
    // Production with the environment's stand-in hosts; a malformed host is
    // reported as a warning and ignored.
    static FirebaseEndpoints fromEnvironment(
        const FirebaseOptions &options, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

    bool operator==(const FirebaseEndpoints &) const = default;
};

} // namespace tessaron
