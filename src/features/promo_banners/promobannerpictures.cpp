/*
 * Serves banner pictures to QML through an asynchronous image provider. sourceFor() packs the
 * picture's address into an image URL; the provider unpacks it, then fetches web addresses on the
 * fetcher's thread and reads local files on the thread pool. Both paths meet in
 * decodeAndDeliver(), which scales while decoding and answers through the shared delivery object.
 * Every branch has to end in a deliver call, with either an image or an error text.
 */
#include "features/promo_banners/promobannerpictures.h"

#include "core/ui/picturedelivery.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tessaron {

namespace {

// Off the main thread: decodes at the size that covers the box.
void decodeAndDeliver(QByteArray data, QSize box, std::shared_ptr<PictureDelivery> delivery)
{
    QThreadPool::globalInstance()->start([data = std::move(data), box, delivery] {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The scaled size must be set before read(), so that the reader can scale while decoding.
        // When the format does not tell its size in advance, the picture is decoded at full size.
        if (const QSize original = reader.size(); original.isValid())
            reader.setScaledSize(PromoBannerPictures::coverSize(original, box));
        QImage image = reader.read();
        // An unreadable picture gives a null image, which is delivered with an error text; an
        // empty text means success.
        delivery->deliver(image, image.isNull() ? QStringLiteral("not a picture") : QString());
    });
}

// Lives on the main thread with its network access.
class PictureFetcher final : public QObject {
public:
    void fetch(const QUrl &url, QSize box, std::shared_ptr<PictureDelivery> delivery)
    {
        QNetworkRequest request(url);
        // Redirects are followed, but not from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = m_network.get(request);
        connect(reply, &QNetworkReply::finished, this, [reply, box, delivery] {
            // The reply is the receiver's to delete. deleteLater() defers that to the event loop,
            // so readAll() below can still use it.
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError)
                delivery->deliver({}, reply->errorString());
            else
                decodeAndDeliver(reply->readAll(), box, delivery);
        });
    }

private:
    QNetworkAccessManager m_network;
};

class PictureProvider final : public QQuickAsyncImageProvider {
public:
    // Made on the main thread, where its fetcher stays.
    PictureProvider() : m_fetcher(new PictureFetcher) { }
    // The fetcher belongs to the thread it was made on, and deleteLater() lets that thread's event
    // loop delete it, whichever thread destroys the provider.
    ~PictureProvider() override
    {
        if (m_fetcher)
            m_fetcher->deleteLater();
    }

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override
    {
        auto delivery = std::make_shared<PictureDelivery>();
        QQuickImageResponse *response = PictureDelivery::respond(delivery);
        // Undoes the percent-encoding of sourceFor(), which gives back the trimmed address.
        const QUrl url(QUrl::fromPercentEncoding(id.toLatin1()));
        // An Image without a sourceSize asks with an empty size and gets the fixed bound.
        const QSize box = requestedSize.isEmpty() ? bound() : requestedSize;
        if ((url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty()) {
            QPointer<PictureFetcher> fetcher = m_fetcher;
            // Posts the fetch to the fetcher's thread, because a QNetworkAccessManager may only be
            // used from the thread it lives in. The response is returned meanwhile and completes
            // later.
            QMetaObject::invokeMethod(fetcher, [fetcher, url, box, delivery] {
                if (fetcher)
                    fetcher->fetch(url, box, delivery);
                else
                    delivery->deliver({}, QStringLiteral("closing"));
            });
        } else if (const QString path = QQmlFile::urlToLocalFileOrQrc(url); !path.isEmpty()) {
            // File reading goes to the pool as well, so a slow disk does not hold up the caller.
            QThreadPool::globalInstance()->start([path, box, delivery] {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    delivery->deliver({}, file.errorString());
                else
                    decodeAndDeliver(file.readAll(), box, delivery);
            });
        } else {
            delivery->deliver({}, QStringLiteral("not a picture's address"));
        }
        return response;
    }

private:
    // The widest card's 4:5 picture box in device pixels.
    static QSize bound()
    {
        // Rounded up, so the box is never smaller than the card on screen. At a ratio of 1.5 the
        // width is 600 and the height 400 / 0.8 * 1.5 = 750.
        const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
        const int width = int(std::ceil(PromoBannerPictures::WidestCard * ratio));
        return {width, int(std::ceil(PromoBannerPictures::WidestCard / 0.8 * ratio))};
    }

    QPointer<PictureFetcher> m_fetcher;
};

} // namespace

PromoBannerPictures *PromoBannerPictures::create(QQmlEngine *engine, QJSEngine *)
{
    // The provider is this engine's before any picture asks.
    if (engine)
        install(*engine);
    return new PromoBannerPictures;
}

void PromoBannerPictures::install(QQmlEngine &engine)
{
    // Adding a provider under a taken id would replace the one there, so an engine that already
    // has it is left alone. The engine takes ownership of the new provider.
    if (!engine.imageProvider(QLatin1String(ProviderId)))
        engine.addImageProvider(QLatin1String(ProviderId), new PictureProvider);
}

QString PromoBannerPictures::sourceFor(const QString &imageUrl)
{
    const QString trimmed = imageUrl.trimmed();
    if (trimmed.isEmpty())
        return {};
    // The whole address is encoded, slashes and question marks included, so it travels as one
    // opaque id behind the provider's name.
    return QStringLiteral("image://") + QLatin1String(ProviderId) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(trimmed));
}

QSize PromoBannerPictures::coverSize(QSize original, QSize box)
{
    if (original.isEmpty() || box.isEmpty())
        return original;
    // The larger of the two ratios makes both sides reach the box. A 1600x1000 picture in a
    // 400x500 box has ratios 0.25 and 0.5, so 0.5 wins and the result is 800x500; the excess width
    // is left for the view to crop.
    const double scale = std::max(double(box.width()) / original.width(), double(box.height()) / original.height());
    if (scale >= 1)
        return original;
    // A hair under, so that an exact half stays exact.
    const auto side = [scale](int length) { return std::max(1, int(std::ceil(length * scale - 1e-6))); };
    // Each side is at least 1, so even a very long, thin picture keeps a valid size.
    return {side(original.width()), side(original.height())};
}

} // namespace tessaron
