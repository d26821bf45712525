/*
 * Turns a picked picture or a captured image into a small JPEG that can go with a feedback. A
 * picked file is decoded at its reduced size on the calling thread, flattened and encoded on a
 * worker, then checked against the byte limit. Captured images join at feedbackJpegOf(). Failures
 * on the picked path reach the caller as FeedbackImageException, whose text the form can show.
 */
#include "features/feedback/feedbackimage.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

#include <qcorofuture.h>

namespace tessaron {

namespace {

// These only narrow the file dialog; QImageReader works out the format itself, and a file it
// cannot decode ends as unreadable.
const QStringList PictureExtensions {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
    QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("webp")};

// Decodes the first frame at its target size; throws unreadable.
QImage decodeAtTarget(QImageReader &reader)
{
    // The size comes from the header, before any pixels are decoded, so a large photo need not be
    // unpacked in full where the format can scale while reading. A format that does not report its
    // size is refused here.
    const QSize source = reader.size();
    if (!source.isValid() || source.isEmpty())
        throw FeedbackImageException::unreadable();
    const QSize target = feedbackTargetSize(source);
    if (target != source)
        reader.setScaledSize(target);
    QImage frame = reader.read();
    if (frame.isNull())
        throw FeedbackImageException::unreadable();
    return frame;
}

QCoro::Task<FeedbackImage> compressFrom(QIODevice &device)
{
    QImage frame;
    {
        // The orientation stored in the photo is applied after scaling. A quarter turn swaps the
        // sides but not the longest one, so the 1080 limit still holds. The block frees the reader
        // before encoding starts.
        QImageReader reader(&device);
        reader.setAutoTransform(true);
        frame = decodeAtTarget(reader);
    }
    // Named tasks throughout: GCC 12 may destroy an awaited call's arguments twice.
    QCoro::Task<FeedbackImage> encoding = feedbackJpegOf(std::move(frame));
    co_return co_await std::move(encoding);
}

QCoro::Task<FeedbackImage> guardedCompress(QCoro::Task<FeedbackImage> work)
{
    // Picture errors already carry a text for the user and pass through unchanged; anything else
    // is logged and becomes the unreadable error.
    try {
        FeedbackImage image = co_await std::move(work);
        co_return image;
    } catch (const FeedbackImageException &) {
        throw;
    } catch (...) {
        AppLogger::w(QStringLiteral("Feedback image could not be compressed"), errorText(std::current_exception()));
    }
    throw FeedbackImageException::unreadable();
}

} // namespace

FeedbackImageException FeedbackImageException::unreadable()
{
    return FeedbackImageException(QStringLiteral("Could not open that picture."));
}

FeedbackImageException FeedbackImageException::tooBig()
{
    return FeedbackImageException(QStringLiteral("That picture is too big to send."));
}

QSize feedbackTargetSize(const QSize &source)
{
    const int longest = std::max(source.width(), source.height());
    if (longest <= FeedbackImage::LongestSide)
        return source;
    // 4000 × 3000 has scale 0.27 and becomes 1080 × 810. A strip of 1 × 20000 would round to a
    // width of 0, so each side is held at 1 or more.
    const double scale = double(FeedbackImage::LongestSide) / double(longest);
    return {
        std::max(1, int(std::lround(source.width() * scale))), std::max(1, int(std::lround(source.height() * scale)))};
}

double feedbackCaptureRatio(const QSizeF &logical, double devicePixelRatio)
{
    const double longest = std::max(logical.width(), logical.height());
    if (longest <= 0)
        return devicePixelRatio;
    // Captures are reduced but not enlarged: 400 × 800 at ratio 3 is limited to 1080 / 800 = 1.35,
    // giving 540 × 1080, while at ratio 1 it stays 400 × 800.
    return std::min(devicePixelRatio, double(FeedbackImage::LongestSide) / longest);
}

QSize feedbackCaptureSize(const QSizeF &logical, double devicePixelRatio)
{
    const double ratio = feedbackCaptureRatio(logical, devicePixelRatio);
    // A hair under a whole pixel is that pixel: 1280 × 0.84375 is 1080, not 1081.
    auto side = [ratio](double length) { return std::max(1, int(std::ceil(length * ratio - 1e-6))); };
    return {side(logical.width()), side(logical.height())};
}

QByteArray encodeFeedbackJpeg(const QByteArray &rgba, int width, int height)
{
    // The product is computed in qsizetype, since int could overflow for large sides. A short
    // buffer gives an empty result, which acceptedFeedbackJpeg() turns into the unreadable error.
    if (width < 1 || height < 1 || rgba.size() < qsizetype(width) * height * 4)
        return {};
    // This image wraps the caller's bytes without copying them, so rgba must stay alive and
    // unchanged until the drawing is done.
    const QImage pixels(
        reinterpret_cast<const uchar *>(rgba.constData()), width, height, width * 4, QImage::Format_RGBA8888);
    QImage flat(width, height, QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, pixels);
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // Qt's writer: baseline (not progressive, not optimised), the standard
    // tables scaled for quality 55, and libjpeg's default 2×2 luma sampling.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(FeedbackImage::Quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(flat))
        return {};
    return out;
}

QCoro::Task<FeedbackImage> feedbackJpegOf(QImage image)
{
    if (image.isNull())
        throw FeedbackImageException::unreadable();
    const QImage straight = image.convertToFormat(QImage::Format_RGBA8888);
    image = QImage();
    QByteArray rgba(reinterpret_cast<const char *>(straight.constBits()), straight.sizeInBytes());
    // The encoder expects rows without gaps. An image 3 pixels wide with 16 bytes per line has 4
    // bytes of padding after its 12 of pixels, so its rows are copied one by one.
    if (straight.bytesPerLine() != straight.width() * 4) {
        rgba.clear();
        for (int y = 0; y < straight.height(); ++y)
            rgba.append(reinterpret_cast<const char *>(straight.constScanLine(y)), straight.width() * 4);
    }
    const int width = straight.width();
    const int height = straight.height();
    QFuture<QByteArray> encoding = QtConcurrent::run(encodeFeedbackJpeg, std::move(rgba), width, height);
    QByteArray jpeg = co_await encoding;
    co_return acceptedFeedbackJpeg(std::move(jpeg));
}

FeedbackImage acceptedFeedbackJpeg(QByteArray jpeg)
{
    if (jpeg.isEmpty())
        throw FeedbackImageException::unreadable();
    if (jpeg.size() > FeedbackImage::MaxBytes)
        throw FeedbackImageException::tooBig();
    return FeedbackImage {std::move(jpeg), QStringLiteral("jpg")};
}

QCoro::Task<FeedbackImage> compressFeedbackImage(QByteArray bytes)
{
    // The bytes are a parameter, not a capture, so they live in the coroutine's own frame for as
    // long as the buffer reads from them.
    auto work = [](QByteArray bytes) -> QCoro::Task<FeedbackImage> {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QCoro::Task<FeedbackImage> compressing = compressFrom(buffer);
        FeedbackImage image = co_await std::move(compressing);
        co_return image;
    };
    QCoro::Task<FeedbackImage> guardedWork = guardedCompress(work(std::move(bytes)));
    co_return co_await std::move(guardedWork);
}

QCoro::Task<FeedbackImage> compressFeedbackImageFile(QString path)
{
    auto work = [](QString path) -> QCoro::Task<FeedbackImage> {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
            throw FeedbackImageException::unreadable();
        QCoro::Task<FeedbackImage> compressing = compressFrom(file);
        FeedbackImage image = co_await std::move(compressing);
        co_return image;
    };
    QCoro::Task<FeedbackImage> guardedWork = guardedCompress(work(std::move(path)));
    co_return co_await std::move(guardedWork);
}

QCoro::Task<std::optional<FeedbackImage>> pickFeedbackImage(ImportFilePicker &picker)
{
    QCoro::Task<std::optional<QList<PickedImportFile>>> picking = picker.pickFiles(PictureExtensions);
    const std::optional<QList<PickedImportFile>> picked = co_await std::move(picking);
    if (!picked || picked->isEmpty())
        co_return std::nullopt;
    const PickedImportFile &file = picked->first();
    // Bytes win over a path when the picker supplies both, and present but empty bytes are an
    // error, not a reason to try the path.
    if (file.bytes) {
        if (file.bytes->isEmpty())
            throw FeedbackImageException::unreadable();
        QCoro::Task<FeedbackImage> compressing = compressFeedbackImage(*file.bytes);
        FeedbackImage image = co_await std::move(compressing);
        co_return image;
    }
    if (file.path.isEmpty())
        throw FeedbackImageException::unreadable();
    QCoro::Task<FeedbackImage> compressing = compressFeedbackImageFile(file.path);
    FeedbackImage image = co_await std::move(compressing);
    co_return image;
}

} // namespace tessaron
