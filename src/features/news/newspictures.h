#pragma once

#include <QString>

class QQmlEngine;
class QQuickImageProvider;

namespace tessaron {

// News pictures, fetched once and kept in a disk cache: QML shows
// NewsFormat.pictureSource(imageUrl) in an Image. Only http(s) pictures are
// fetched; any other address gives an empty source, and the placeholder shows.
class NewsPictures {
public:
    NewsPictures() = delete;
    static constexpr const char *ProviderId = "newspicture";

    // Registers the provider with the engine once.
    static void install(QQmlEngine &engine);
    static QString sourceOf(const QString &imageUrl);
    // Fetches an http(s) picture into the disk cache ahead of its showing,
    // through the engine's provider; anything else, or a failure, is ignored.
    static void precache(QQmlEngine &engine, const QString &imageUrl);

    // The provider behind "image://newspicture/...", over its own network
    // access with a disk cache in `cacheFolder`.
    static QQuickImageProvider *makeProvider(const QString &cacheFolder);
};

} // namespace tessaron
