#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QNetworkAccessManager;
class QQmlEngine;
class QQuickImageProvider;

namespace tessaron {

// News pictures, fetched once and kept in a disk cache: QML shows
// NewsPictures.source(imageUrl) in an Image. Only http(s) pictures are
// fetched; any other address gives an empty source, and the placeholder shows.
class NewsPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static NewsPictures *create(QQmlEngine *engine, QJSEngine *);
    static constexpr const char *ProviderId = "newspicture";

    // Not static: QML reaches it through the singleton, which registers the provider.
    Q_INVOKABLE QString source(const QString &imageUrl) const;
    static QString sourceOf(const QString &imageUrl);

    // The provider behind "image://newspicture/...", over its own network
    // access with a disk cache in `cacheFolder`.
    static QQuickImageProvider *makeProvider(const QString &cacheFolder);

private:
    using QObject::QObject;
};

} // namespace tessaron
