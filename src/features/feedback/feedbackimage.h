#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>

#include <qcorotask.h>

class QIODevice;

namespace tessaron {

class ImportFilePicker;

// A feedback screenshot: a whole baseline JPEG of at most 1080 px on its
// longest side.
struct FeedbackImage {
    static constexpr int LongestSide = 1080;
    static constexpr qsizetype MaxBytes = 1572864;
    static constexpr int Quality = 55;

    QByteArray bytes;
    QString extension = QStringLiteral("jpg");
    friend bool operator==(const FeedbackImage &, const FeedbackImage &) = default;
};

// A picture that cannot go with a feedback; the form shows the message as is.
class FeedbackImageException : public std::runtime_error {
public:
    explicit FeedbackImageException(const QString &message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromUtf8(what()); }
    static FeedbackImageException unreadable();
    static FeedbackImageException tooBig();
};

// The size a picture is decoded at: its own up to 1080 px, else 1080 on the
// longest side with the aspect kept, neither side below 1.
QSize feedbackTargetSize(const QSize &source);
// The pixel ratio a capture of this logical size is rendered at, and its pixels.
double feedbackCaptureRatio(const QSizeF &logical, double devicePixelRatio);
QSize feedbackCaptureSize(const QSizeF &logical, double devicePixelRatio);

// Straight RGBA pixels, row by row, over white, as baseline JPEG at quality
// 55 with 4:2:0 chroma. Pure: run it on a worker.
QByteArray encodeFeedbackJpeg(const QByteArray &rgba, int width, int height);

// The encoded file as a screenshot: "That picture is too big to send." past
// 1,572,864 bytes, "Could not open that picture." when empty.
FeedbackImage acceptedFeedbackJpeg(QByteArray jpeg);
// The picture's pixels encoded on a worker; "That picture is too big to
// send." past the byte limit, "Could not open that picture." without pixels.
QCoro::Task<FeedbackImage> feedbackJpegOf(QImage image);
// A picked picture, decoded straight at its target size (first frame).
QCoro::Task<FeedbackImage> compressFeedbackImage(QByteArray bytes);
QCoro::Task<FeedbackImage> compressFeedbackImageFile(QString path);
// One picture through the file picker; none when the user cancels.
QCoro::Task<std::optional<FeedbackImage>> pickFeedbackImage(ImportFilePicker &picker);

} // namespace tessaron
