#include "features/news/newspictures.h"

#include "core/ui/picturedelivery.h"
#include "kits/web/websurface.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStandardPaths>
#include <QThread>

#include <memory>

namespace tessaron {

namespace {

// Lives on the main thread with the network access and its disk cache.
class PictureFetcher final : public QObject {
public:
    explicit PictureFetcher(const QString &cacheFolder)
    {
        auto *cache = new QNetworkDiskCache(&m_network);
        cache->setCacheDirectory(cacheFolder);
        // 67,108,864 bytes; QNetworkDiskCache drops old entries to stay under it.
        cache->setMaximumCacheSize(64 * 1024 * 1024);
        m_network.setCache(cache);
    }
    void fetch(const QUrl &url, const QSize &requested, std::shared_ptr<PictureDelivery> delivery)
    {
        QNetworkRequest request(url);
        // A stored copy is used even when it has expired, so a picture that changes under the same
        // address can go on showing its old version.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = m_network.get(request);
        connect(reply, &QNetworkReply::finished, this, [reply, requested, delivery] {
            // Deleted later because this runs inside the reply's own signal; its data is still
            // read below.
            reply->deleteLater();
            QImage image;
            QString error;
            if (reply->error() != QNetworkReply::NoError)
                error = reply->errorString();
            else if (!image.loadFromData(reply->readAll()))
                error = QStringLiteral("not a picture");
            // Only ever shrinks, and by width alone: 800x600 asked for at width 200 becomes
            // 200x150. An invalid or zero-width request keeps the full size.
            if (!image.isNull() && requested.isValid() && requested.width() > 0 && image.width() > requested.width())
                image = image.scaledToWidth(requested.width(), Qt::SmoothTransformation);
            delivery->deliver(image, error);
        });
    }

private:
    QNetworkAccessManager m_network;
};

class PictureProvider final : public QQuickAsyncImageProvider {
public:
    explicit PictureProvider(const QString &cacheFolder) : m_fetcher(new PictureFetcher(cacheFolder)) { }
    // The fetcher has no parent, so it is released here, through its own thread's event loop, as
    // this may run on another thread.
    ~PictureProvider() override { m_fetcher->deleteLater(); }

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override
    {
        auto delivery = std::make_shared<PictureDelivery>();
        QQuickImageResponse *response = PictureDelivery::respond(delivery);
        const QUrl url = QUrl::fromPercentEncoding(id.toLatin1());
        if (!webview::isWebAddress(url)) {
            delivery->deliver({}, QStringLiteral("not a web address"));
            return response;
        }
        QPointer<PictureFetcher> fetcher = m_fetcher;
        // Runs fetch() on the fetcher's thread: queued from another thread, at once from the same
        // one. QNetworkAccessManager must not be used across threads.
        QMetaObject::invokeMethod(fetcher, [fetcher, url, requestedSize, delivery] {
            if (fetcher)
                fetcher->fetch(url, requestedSize, delivery);
        });
        return response;
    }

private:
    QPointer<PictureFetcher> m_fetcher;
};

} // namespace

void NewsPictures::install(QQmlEngine &engine)
{
    // Makes repeated calls harmless: the first provider stays, with its fetcher and cache.
    if (engine.imageProvider(QLatin1String(ProviderId)))
        return;
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/news_pictures");
    engine.addImageProvider(QLatin1String(ProviderId), makeProvider(folder));
}

QString NewsPictures::sourceOf(const QString &imageUrl)
{
    const QString trimmed = imageUrl.trimmed();
    if (!webview::isWebAddress(trimmed))
        return {};
    return QStringLiteral("image://") + QLatin1String(ProviderId) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(trimmed));
}

void NewsPictures::precache(QQmlEngine &engine, const QString &imageUrl)
{
    const QString trimmed = imageUrl.trimmed();
    if (!webview::isWebAddress(trimmed))
        return;
    install(engine);
    auto *provider = dynamic_cast<QQuickAsyncImageProvider *>(engine.imageProvider(QLatin1String(ProviderId)));
    if (!provider)
        return;
    // The empty size means no scaling; what counts is that the download fills the disk cache.
    QQuickImageResponse *response
        = provider->requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(trimmed)), QSize());
    // No Image owns this response, so it has to delete itself once finished.
    QObject::connect(response, &QQuickImageResponse::finished, response, &QObject::deleteLater);
}

QQuickImageProvider *NewsPictures::makeProvider(const QString &cacheFolder)
{
    return new PictureProvider(cacheFolder);
}

} // namespace tessaron
