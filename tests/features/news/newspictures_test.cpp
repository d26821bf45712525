/*
 * Fetches news pictures through the image provider much as a QML engine would, against a local
 * scripted server. An address becomes an image source, its id goes to the provider, and the answer
 * arrives on the event loop as a picture or an error text. Counting the server's requests shows
 * whether the disk cache or the network answered.
 */
#include "features/news/newspictures.h"

#include "scriptedhttpserver.h"

#include <QBuffer>
#include <QImage>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace newspictures_cases {

QByteArray png()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The picture of an address, or the error the provider gave.
QString fetch(QQuickImageProvider &provider, const QString &address, QImage *image = nullptr)
{
    // Needs a provider of the asynchronous kind, since the response object comes from that
    // interface.
    auto *async = dynamic_cast<QQuickAsyncImageProvider *>(&provider);
    const QString source = NewsPictures::sourceOf(address);
    // An engine passes on the part behind the provider's name. A refused address has no source, so
    // its id is encoded by hand here; that way the provider's own refusal is reached too.
    const QString id = source.isEmpty() ? QString::fromLatin1(QUrl::toPercentEncoding(address))
                                        : source.mid(QStringLiteral("image://newspicture/").size());
    std::unique_ptr<QQuickImageResponse> response(async->requestImageResponse(id, QSize()));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    if (!finished.wait(5000))
        return QStringLiteral("(no answer)");
    if (image && response->errorString().isEmpty()) {
        // The caller owns the factory, so it is held here just long enough to take the image out.
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        *image = texture->image();
    }
    return response->errorString();
}

} // namespace newspictures_cases

using namespace newspictures_cases;

TEST(NewsPictures, OnlyWebAddressesHaveASource)
{
    const std::pair<const char *, bool> cases[]
        = {{"http://127.0.0.1/p.png", true}, {" https://x.org/p.png ", true}, {"file:///etc/hostname", false},
            {"data:image/png;base64,AAAA", false}, {"qrc:/a.png", false}, {"   ", false}, {"", false}};
    for (const auto &[address, web] : cases) {
        const QString source = NewsPictures::sourceOf(QString::fromLatin1(address));
        EXPECT_EQ(!source.isEmpty(), web) << address;
        if (web) {
            EXPECT_TRUE(source.startsWith(QLatin1String("image://newspicture/"))) << address;
        }
    }
}

TEST(NewsPictures, APictureIsFetchedOnce_ThenServedFromTheDiskCache)
{
    // Declared first, so the directory is removed after the provider that uses it is gone.
    QTemporaryDir cache;
    test::ScriptedHttpServer server;
    test::ScriptedResponse picture = test::ScriptedResponse::text(200, png(), "image/png");
    // Lets the disk cache treat the answer as fresh for a day, so the second fetch needs no
    // request.
    picture.headers.append(qMakePair(QByteArray("Cache-Control"), QByteArray("max-age=86400")));
    server.setFallback(picture);
    std::unique_ptr<QQuickImageProvider> provider(NewsPictures::makeProvider(cache.path()));
    const QString address = server.baseUrl().toString(QUrl::StripTrailingSlash) + QStringLiteral("/news/picture/a.png");

    QImage first, second;
    EXPECT_EQ(fetch(*provider, address, &first), QString());
    EXPECT_EQ(fetch(*provider, address, &second), QString());
    EXPECT_EQ(first.size(), QSize(8, 6));
    EXPECT_EQ(second.size(), QSize(8, 6));
    EXPECT_EQ(server.requests().size(), 1);

    // Not a web address: refused without a request.
    EXPECT_FALSE(fetch(*provider, QStringLiteral("file:///etc/hostname")).isEmpty());
    EXPECT_EQ(server.requests().size(), 1);
}
