/*
 * Checks how feedback pictures are sized, encoded and refused. The size tests compare plain
 * numbers, the encoding tests take the JPEG apart segment by segment or decode it again, and the
 * failure tests compare the message a user would get. The helpers turn an image into PNG input,
 * decode the result, catch the picture error from a task and walk the segments of a JPEG header.
 */
#include "features/feedback/feedbackimage.h"

#include "asynctesting.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <array>

using namespace tessaron;

namespace {

// PNG is lossless and keeps alpha, so the compressor gets exactly the pixels that the test
// painted.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage decoded(const FeedbackImage &image)
{
    // The format is named, so bytes that aren't a JPEG decode to a null image and fail the size
    // check that follows.
    return QImage::fromData(image.bytes, "JPEG");
}

QString failureOf(QCoro::Task<FeedbackImage> task)
{
    try {
        test::waitFor(std::move(task));
    } catch (const FeedbackImageException &error) {
        // Only the picture error is turned into text; another exception type passes through and
        // fails the test.
        return error.message();
    }
    return QStringLiteral("no failure");
}

// The markers of a JPEG file, each with its payload.
struct Segment {
    uchar marker;
    QByteArray payload;
};
std::vector<Segment> segmentsOf(const QByteArray &jpeg)
{
    std::vector<Segment> out;
    qsizetype at = 2; // after SOI
    // Four bytes must be left: 0xFF, the marker and a two-byte length. Anything else at this place
    // ends the walk.
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        // The length counts its own two bytes but not the marker. A length of 67 therefore means
        // 65 bytes of payload and a step of 69 to the next marker.
        out.push_back({marker, jpeg.mid(at + 4, length - 2)});
        // What comes after the scan header carries no length, so walking on would read picture
        // data as markers.
        if (marker == 0xDA) // the scan's data follows
            break;
        at += 2 + length;
    }
    return out;
}

} // namespace

TEST(FeedbackImageSizes, PickedPicturesAndCaptures)
{
    struct Case {
        QSize source;
        QSize target;
    };
    // The longer side is capped at 1080 and the other follows: 4000×3000 shrinks by 0.27 to
    // 1080×810, and 1080×2400 by 0.45 to 486×1080. Smaller pictures are not enlarged. For 3000×1
    // the height would come to 0.36, and it stays at 1 so that the picture isn't empty.
    const Case picked[] = {
        {{4000, 3000}, {1080, 810}},
        {{1080, 2400}, {486, 1080}},
        {{800, 600}, {800, 600}},
        {{1080, 1080}, {1080, 1080}},
        {{3000, 1}, {1080, 1}},
    };
    for (const Case &c : picked)
        EXPECT_EQ(feedbackTargetSize(c.source), c.target) << c.source.width() << "x" << c.source.height();

    // At a ratio of 1.5 the width would be 1920, so the ratio drops to 1080 / 1280 = 0.84375, and
    // the height of 607.5 becomes 608. The 600×400 window gives 900×600, which fits, and keeps its
    // 1.5.
    EXPECT_DOUBLE_EQ(feedbackCaptureRatio({1280, 720}, 1.5), 0.84375);
    EXPECT_EQ(feedbackCaptureSize({1280, 720}, 1.5), QSize(1080, 608)) << "sizes rounded up";
    EXPECT_DOUBLE_EQ(feedbackCaptureRatio({600, 400}, 1.5), 1.5);
    EXPECT_EQ(feedbackCaptureSize({600, 400}, 1.5), QSize(900, 600));
}

TEST(FeedbackImageEncoding, BaselineQuality55With420Chroma)
{
    QImage picture(64, 48, QImage::Format_RGBA8888);
    picture.fill(QColor(20, 140, 90));
    const QByteArray rgba(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes());
    const QByteArray jpeg = encodeFeedbackJpeg(rgba, 64, 48);
    ASSERT_GT(jpeg.size(), 4);
    // segmentsOf() skips the first two bytes without looking at them, so the start marker is
    // checked here.
    ASSERT_EQ(uchar(jpeg[0]), 0xFF);
    ASSERT_EQ(uchar(jpeg[1]), 0xD8);

    // The standard luminance table (natural order) and the zigzag order
    // that DQT segments store it in.
    const std::array<int, 64> luminance {16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24,
        40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113,
        92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    const std::array<int, 64> zigzag {0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48,
        41, 34, 27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59,
        52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

    // These flags make a missing segment fail the test; without them the loop would simply skip
    // its checks.
    bool baselineFrame = false;
    bool lumaTable = false;
    for (const Segment &segment : segmentsOf(jpeg)) {
        EXPECT_NE(segment.marker, 0xC2) << "not progressive";
        if (segment.marker == 0xC0) {
            baselineFrame = true;
            // Six bytes of precision, height, width and component count, then three for each
            // component: id, sampling, table number. The sampling bytes are therefore at 7, 10 and
            // 13.
            ASSERT_EQ(segment.payload.size(), 6 + 3 * 3);
            EXPECT_EQ(uchar(segment.payload[0]), 8) << "8 bits a sample";
            EXPECT_EQ(uchar(segment.payload[5]), 3) << "three components";
            EXPECT_EQ(uchar(segment.payload[7]), 0x22) << "luma sampled 2×2";
            EXPECT_EQ(uchar(segment.payload[10]), 0x11) << "Cb once per 2×2";
            EXPECT_EQ(uchar(segment.payload[13]), 0x11) << "Cr once per 2×2";
        }
        // The first byte holds the precision in its high half and the table number in its low
        // half; 0x00 is table 0 with 8-bit entries.
        if (segment.marker == 0xDB && uchar(segment.payload[0]) == 0x00) {
            lumaTable = true;
            // The scale is 200 - 2 × 55 = 90. Entry 0 is (16 × 90 + 50) / 100 = 14 in whole
            // numbers. Entry 2 is place 8 in natural order, so 12 gives 11.
            for (int i = 0; i < 64; ++i) {
                // Quality 55 scales the standard table to 90 %.
                const int expected = std::clamp((luminance[zigzag[i]] * 90 + 50) / 100, 1, 255);
                EXPECT_EQ(uchar(segment.payload[1 + i]), expected) << i;
            }
        }
    }
    EXPECT_TRUE(baselineFrame);
    EXPECT_TRUE(lumaTable);
}

TEST(FeedbackImageEncoding, PickedPicture_ShrunkOverWhite)
{
    QImage picture(4000, 3000, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // Only the upper 1500 rows are opaque. Shrunk by 0.27 they end at row 405, so row 100 below
    // lies in the blue part and row 700 in the transparent one.
    for (int y = 0; y < 1500; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < 4000; ++x)
            line[x] = qRgb(10, 60, 160);
    }
    const FeedbackImage image = test::waitFor(compressFeedbackImage(pngOf(picture)));
    EXPECT_EQ(image.extension, QStringLiteral("jpg"));
    const QImage back = decoded(image);
    ASSERT_EQ(back.size(), QSize(1080, 810));
    const QColor transparentPart = back.pixelColor(540, 700);
    // JPEG is lossy, so the test allows a margin around pure white, and below around the painted
    // red of 10.
    EXPECT_GT(transparentPart.red(), 245);
    EXPECT_GT(transparentPart.green(), 245);
    EXPECT_GT(transparentPart.blue(), 245) << "transparent regions come out white";
    EXPECT_LT(back.pixelColor(540, 100).red(), 40);
}

TEST(FeedbackImageEncoding, Failures)
{
    // Junk bytes, no bytes, a missing file and a null image all lead to the same sentence.
    EXPECT_EQ(failureOf(compressFeedbackImage("no picture in here")), QStringLiteral("Could not open that picture."));
    EXPECT_EQ(failureOf(compressFeedbackImage({})), QStringLiteral("Could not open that picture."));
    EXPECT_EQ(failureOf(compressFeedbackImageFile(QStringLiteral("/nonexistent/shot.png"))),
        QStringLiteral("Could not open that picture."));
    EXPECT_EQ(failureOf(feedbackJpegOf(QImage())), QStringLiteral("Could not open that picture."));

    // 1,572,864 bytes is 1.5 × 1024 × 1024. The filler is no JPEG, so these two cases are about
    // the length alone.
    EXPECT_EQ(acceptedFeedbackJpeg(QByteArray(1572864, 'j')).bytes.size(), 1572864) << "exactly the limit";
    try {
        acceptedFeedbackJpeg(QByteArray(1572865, 'j'));
        ADD_FAILURE() << "one byte more was accepted";
    } catch (const FeedbackImageException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("That picture is too big to send."));
    }
}
