#include "core/ui/appfonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace tessaron;

namespace {

// Coverage of one glyph drawn 64 px high.
qint64 ink(const QRawFont &font, char16_t codePoint)
{
    const auto glyphs = font.glyphIndexesForString(QString(QChar(codePoint)));
    QImage image(80, 80, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(8, 64);
    painter.fillPath(font.pathForGlyph(glyphs.value(0)), Qt::white);
    painter.end();
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            sum += line[x];
    }
    return sum;
}

struct BundledFace {
    const char *family;
    int weight;
    const char *face; // family and style the font database picks
};

const BundledFace BundledFaces[] = {
    {"Inter", 400, "Inter Regular"},
    {"Inter", 500, "Inter Medium"},
    {"Inter", 600, "Inter SemiBold"},
    {"Inter", 700, "Inter Bold"},
    {"Inter", 800, "Inter ExtraBold"},
    {"InterTabular", 400, "InterTabular Regular"},
    {"InterTabular", 500, "InterTabular Medium"},
    {"InterTabular", 600, "InterTabular SemiBold"},
    {"InterTabular", 700, "InterTabular Bold"},
    {"InterTabular", 800, "InterTabular ExtraBold"},
    {"Poppins", 400, "Poppins Regular"},
    {"Poppins", 500, "Poppins Medium"},
    {"Poppins", 600, "Poppins SemiBold"},
    {"Poppins", 700, "Poppins Bold"},
    {"PoppinsTabular", 400, "PoppinsTabular Regular"},
    {"PoppinsTabular", 500, "PoppinsTabular Medium"},
    {"PoppinsTabular", 600, "PoppinsTabular SemiBold"},
    {"PoppinsTabular", 700, "PoppinsTabular Bold"},
    // Named without the space of the file's family.
    {"SpaceGrotesk", 400, "Space Grotesk Regular"},
    {"SpaceGrotesk", 500, "Space Grotesk Medium"},
    {"SpaceGrotesk", 600, "Space Grotesk SemiBold"},
    {"SpaceGrotesk", 700, "Space Grotesk Bold"},
    {"Baloo2", 800, "Baloo 2 ExtraBold"},
    {"TessaronMono", 400, "TessaronMono Regular"},
    {"TessaronMono", 500, "TessaronMono Medium"},
    {"TessaronMono", 600, "TessaronMono SemiBold"},
    {"TessaronMono", 700, "TessaronMono Bold"},
    {"Lucide", 400, "lucide Regular"},
    {"Lucide600", 400, "Lucide600 Regular"},
};

// The family and style the font database picks for a family and weight.
QString pickedFace(const char *family, int weight)
{
    QFont font(QString::fromLatin1(family));
    font.setWeight(QFont::Weight(weight));
    const QFontInfo info(font);
    return info.family() + u' ' + info.styleName();
}

} // namespace

TEST(AppFontsTest, EachFamilyAndWeightResolvesToItsBundledFace)
{
    ASSERT_TRUE(loadAppFonts());
    for (const auto &c : BundledFaces)
        EXPECT_EQ(pickedFace(c.family, c.weight), QString::fromLatin1(c.face)) << c.family << " " << c.weight;
}

// Loaded on a thread of their own while the caller goes on, the fonts are all
// there once loadAppFonts() returns: each family and weight resolves as when
// loaded in place. In a process of its own, where nothing loaded them before.
TEST(AppFontsTest, FontsLoadedOnTheirOwnThreadAreAllThereOnceWaitedFor)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            startLoadingAppFonts();
            const bool loaded = loadAppFonts();
            int wrong = 0;
            for (const auto &c : BundledFaces) {
                if (pickedFace(c.family, c.weight) != QString::fromLatin1(c.face)) {
                    std::fprintf(stderr, "%s %d: %s\n", c.family, c.weight, qPrintable(pickedFace(c.family, c.weight)));
                    ++wrong;
                }
            }
            std::exit(loaded && wrong == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(AppFontsTest, IconFontsCarryTheGlyphsAtTheirCodePoints_TheHeavierCutDrawsMoreInk)
{
    ASSERT_TRUE(loadAppFonts());
    QFont regularFont(QStringLiteral("Lucide"));
    regularFont.setPixelSize(64);
    QFont heavyFont(QStringLiteral("Lucide600"));
    heavyFont.setPixelSize(64);
    const QRawFont regular = QRawFont::fromFont(regularFont);
    const QRawFont heavy = QRawFont::fromFont(heavyFont);
    ASSERT_EQ(regular.familyName().toLower(), QStringLiteral("lucide"));
    ASSERT_EQ(heavy.familyName(), QStringLiteral("Lucide600"));

    // search, home, minus, circle, the chart of the market entries
    for (char16_t codePoint : {u'\uE151', u'\uE0F5', u'\uE11C', u'\uE076', u'\uE038'}) {
        ASSERT_TRUE(regular.supportsCharacter(codePoint)) << std::hex << int(codePoint);
        ASSERT_TRUE(heavy.supportsCharacter(codePoint)) << std::hex << int(codePoint);
        const qint64 thin = ink(regular, codePoint);
        const qint64 thick = ink(heavy, codePoint);
        EXPECT_GT(thin, 0) << std::hex << int(codePoint);
        // A 2.5 stroke against a 2 stroke: about a quarter more ink, never a
        // filled blob.
        EXPECT_GT(thick, thin * 11 / 10) << std::hex << int(codePoint);
        EXPECT_LT(thick, thin * 16 / 10) << std::hex << int(codePoint);
    }
}

// The bundled font files beside the program that this process has mapped.
QStringList mappedFontFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList files;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/fonts/");
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf(folder.toUtf8());
        if (at >= 0 && !files.contains(QString::fromUtf8(line.mid(at + folder.size()))))
            files << QString::fromUtf8(line.mid(at + folder.size()));
    }
    return files;
}

// The font files are read while they register and then let go: no face stays
// in memory until it is drawn, and drawing one maps that face alone. In a
// process of its own, where nothing drew before.
TEST(AppFontsTest, RegisteredFacesStayOutOfMemoryUntilOneIsDrawn)
{
#ifdef Q_OS_LINUX
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!loadAppFonts())
                std::exit(2);
            const QStringList registered = mappedFontFiles();
            QFont font(QStringLiteral("Inter"));
            font.setPixelSize(20);
            font.setWeight(QFont::DemiBold);
            QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(QPointF(2, 30), QStringLiteral("Market open 1,234.50"));
            painter.end();
            const QStringList drawn = mappedFontFiles();
            std::fprintf(stderr, "after registering: %s\nafter drawing: %s\n", qPrintable(registered.join(u' ')),
                qPrintable(drawn.join(u' ')));
            std::exit(registered.isEmpty() && drawn == QStringList {QStringLiteral("Inter_600SemiBold.ttf")} ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
#else
    GTEST_SKIP() << "reads /proc/self/maps";
#endif
}

// Nepali text and emoji resolve in the bundled faces from every text family,
// whatever the machine has installed, and draw: the emoji in colour.
TEST(AppFontsTest, NepaliTextAndEmojiDrawFromTheBundledFallbacks)
{
    ASSERT_TRUE(loadAppFonts());
    struct Case {
        const char *family;
        bool bold;
        const char *text;
        const char *face; // of every glyph that is not a space
    };
    const Case cases[] = {
        {"Inter", false, "नेपाल स्टक एक्सचेन्ज २०८१", "TessaronDevanagari"},
        {"Inter", true, "पुस १४ गते", "TessaronDevanagari"},
        {"InterTabular", false, "नेप्से", "TessaronDevanagari"},
        // Poppins and Baloo 2 draw Devanagari of their own.
        {"Poppins", false, "कारोबार", "Poppins"},
        {"SpaceGrotesk", false, "कारोबार", "TessaronDevanagari"},
        {"Inter", false, "🎉👉", "TessaronEmoji"},
        {"Inter", true, "🎉", "TessaronEmoji"},
        {"SpaceGrotesk", false, "👉", "TessaronEmoji"},
        {"TessaronMono", false, "📈", "TessaronEmoji"},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QFont font(QString::fromLatin1(c.family));
        font.setPixelSize(32);
        font.setBold(c.bold);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int glyphs = 0;
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i).isSpace() || text.at(i).isLowSurrogate())
                continue;
            for (const QGlyphRun &run : layout.glyphRuns(i, 1)) {
                EXPECT_EQ(run.rawFont().familyName().toLower(), QString::fromLatin1(c.face).toLower())
                    << c.family << " " << c.text << " at " << i;
                for (quint32 glyph : run.glyphIndexes()) {
                    EXPECT_NE(glyph, 0u) << c.text << " at " << i; // not the missing glyph
                    ++glyphs;
                }
            }
        }
        EXPECT_GT(glyphs, 0) << c.text;

        QImage image(400, 64, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 44), text);
        painter.end();
        int inked = 0;
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                inked += pixel != Qt::white;
                coloured += pixel.hsvSaturation() > 80;
            }
        }
        EXPECT_GT(inked, 100) << c.text;
        if (QString::fromLatin1(c.face) == QLatin1String("TessaronEmoji"))
            EXPECT_GT(coloured, 40) << c.text;
        else
            EXPECT_EQ(coloured, 0) << c.text;
    }
}
