/*
 * Checks three pieces of a share on their own: the link text, the QR matrix and the PNG file on
 * disk. The link and matrix tests compare returned values with tables or fixed positions. The file
 * tests use real folders and follow an image from its writing, through the handle that owns it, to
 * its deletion by that handle or by the sweep. No test relies on what another leaves behind.
 */
#include "kits/interface/brandedshare.h"
#include "kits/interface/shareimagefile.h"
#include "kits/interface/styledqrcode.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaron;

TEST(BrandedShare, TheFrameShowsTheLinkWithoutSchemeAndOneTrailingSlash)
{
    // Only a leading http or https is dropped, whatever its case, while the slash goes on its own
    // account: the ftp link keeps its scheme but loses its slash, and "get//" keeps one of its
    // two.
    const struct {
        const char *link;
        const char *shown;
    } cases[] = {
        {"https://tessaron.app/", "tessaron.app"},
        {"https://tessaron.app", "tessaron.app"},
        {"http://tessaron.app/", "tessaron.app"},
        {"HTTPS://Tessaron.app", "Tessaron.app"},
        {"https://tessaron.app/get//", "tessaron.app/get/"},
        {"https://tessaron.app/app?ref=share", "tessaron.app/app?ref=share"},
        {"tessaron.app/", "tessaron.app"},
        {"ftp://tessaron.app/", "ftp://tessaron.app"},
        {"see https://tessaron.app", "see https://tessaron.app"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BrandedShare::displayUrl(QString::fromUtf8(c.link)), QString::fromUtf8(c.shown)) << c.link;
}

TEST(BrandedShare, TheDefaultLinkIsTheProductsWebSite)
{
    const QString link = BrandedShare::defaultLink();
    EXPECT_TRUE(link.startsWith("https://")) << link.toStdString();
}

TEST(StyledQrCode, EncodesAtTheLowestErrorCorrectionInTheSmallestVersion)
{
    // A QR symbol of version v is 17 + 4v modules wide, so 21, 25 and 37 stand for versions 1, 2
    // and 5. The 17 and 18 byte texts sit on either side of version 1's limit.
    const struct {
        QString text;
        int modules;
    } cases[] = {
        // Version 1 holds 17 bytes only at level L (14 at M).
        {QString(17, u'a'), 21},
        {QString(18, u'a'), 25},
        {QStringLiteral("https://tessaron.app"), 25},
        // 101 bytes: version 4 holds 78, version 5 holds 106.
        {QStringLiteral("https://tessaron.app/") + QString(80, u'x'), 37},
    };
    for (const auto &c : cases) {
        const QrMatrix matrix = QrMatrix::encode(c.text);
        EXPECT_EQ(matrix.size, c.modules) << c.text.size();
        ASSERT_EQ(matrix.dark.size(), size_t(matrix.size * matrix.size));
    }
}

TEST(StyledQrCode, HasTheThreeFinderPatternsAndTheTimingLines)
{
    const QrMatrix m = QrMatrix::encode(QStringLiteral("https://tessaron.app"));
    // A finder is 7 modules wide, so in this matrix of 25 the far ones begin at 18.
    const int far = m.size - 7;
    for (const QPoint corner : {QPoint(0, 0), QPoint(far, 0), QPoint(0, far)}) {
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(m.at(corner.x() + i, corner.y())) << "outer ring";
            EXPECT_TRUE(m.at(corner.x(), corner.y() + i)) << "outer ring";
        }
        EXPECT_FALSE(m.at(corner.x() + 1, corner.y() + 1)) << "light ring";
        EXPECT_TRUE(m.at(corner.x() + 3, corner.y() + 3)) << "centre";
        EXPECT_TRUE(m.inFinder(corner.x() + 3, corner.y() + 3));
    }
    // The bottom right corner is the one without a finder.
    EXPECT_FALSE(m.inFinder(far, far));
    // The timing lines run between the finders and their light separators, here from 8 to 16, and
    // are dark on even positions.
    for (int i = 8; i < m.size - 8; ++i) {
        EXPECT_EQ(m.at(i, 6), i % 2 == 0) << "timing row at " << i;
        EXPECT_EQ(m.at(6, i), i % 2 == 0) << "timing column at " << i;
    }
}

TEST(ShareImageFile, WritesAPngNamedByTheTimeAndDeletesItWhenLetGo)
{
    QTemporaryDir folder;
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1736049600123, Qt::UTC);

    ShareImage first = ShareImageFile::write(image, folder.path(), now);
    // The first handle is still alive, so its file holds the name for this millisecond and the
    // second write moves on by one.
    ShareImage second = ShareImageFile::write(image, folder.path(), now);
    EXPECT_EQ(QFileInfo(first->path()).fileName(), "tessaron_share_1736049600123.png");
    EXPECT_EQ(QFileInfo(second->path()).fileName(), "tessaron_share_1736049600124.png") << "the name was taken";
    EXPECT_EQ(QImage(first->path()).size(), QSize(12, 8));

    // The path is copied first because the handle is empty after the reset.
    const QString path = first->path();
    first.reset();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(second->exists());
}

TEST(ShareImageFile, AnImageThatCannotBeWrittenIsAnError)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_THROW(ShareImageFile::write(image, QStringLiteral("/nonexistent/folder"), now), std::runtime_error);
    // The folder exists this time, so the null image alone has to cause the error.
    EXPECT_THROW(ShareImageFile::write(QImage(), QDir::tempPath(), now), std::runtime_error);
}

TEST(ShareImageFile, TheStartUpSweepDeletesOnlyEarlierShareImages)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QStringList swept {"tessaron_share_1736049600123.png", "tessaron_share_1.png"};
    // Each name breaks the pattern in one way: no digits, a letter or a sign among them, something
    // after or before the name, or another ending.
    const QStringList kept {"tessaron_share_.png", "tessaron_share_12a.png", "tessaron_share_12.png.bak",
        "tessaron_share_-12.png", "xtessaron_share_12.png", "tessaron_share_12.jpg", "other.png"};
    for (const QString &name : swept + kept) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // A folder whose name fits the pattern must survive and stay out of the count.
    ASSERT_TRUE(dir.mkdir("tessaron_share_5.png"));

    EXPECT_EQ(ShareImageFile::sweep(folder.path()), 2);
    QStringList left = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    left.sort();
    QStringList expected = kept + QStringList {"tessaron_share_5.png"};
    expected.sort();
    EXPECT_EQ(left, expected);
}
