#include "core/files/xlsxreader.h"

#include "xlsxwriting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using tessaron::test::TestWorkbook;
using tessaron::test::zipParts;

namespace {

TestWorkbook oneSheet(const QString &sheetData)
{
    TestWorkbook workbook;
    workbook.sheets.append({QStringLiteral("Holdings"), sheetData});
    return workbook;
}

QList<QStringList> texts(const QByteArray &bytes, XlsxLimits limits = {})
{
    return XlsxReader(bytes, limits).textRows(0);
}

// The error message a read raises, or empty when it reads.
QString failure(const QByteArray &bytes, XlsxLimits limits = {})
{
    try {
        XlsxReader reader(bytes, limits);
        for (int i = 0; i < reader.sheetNames().size(); ++i)
            reader.rows(i);
    } catch (const XlsxError &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

QList<QPair<QString, QByteArray>> replacedPart(
    QList<QPair<QString, QByteArray>> parts, const QString &name, const QByteArray &content)
{
    for (auto &part : parts)
        if (part.first == name)
            part.second = content;
    return parts;
}

} // namespace

TEST(XlsxReader, ReadsEveryKindOfCellWithItsCachedValue)
{
    TestWorkbook workbook = oneSheet(QStringLiteral(
        R"(<row r="1"><c r="A1" t="s"><v>1</v></c><c r="B1" t="inlineStr"><is><t>NABIL</t></is></c><c r="C1" t="s"><v>0</v></c></row>)"
        R"(<row r="2"><c r="A2"><v>150</v></c><c r="B2"><v>1500.5</v></c><c r="C2" t="n"><v>-2E-3</v></c></row>)"
        R"(<row r="3"><c r="A3" t="b"><v>1</v></c><c r="B3" t="e"><v>#DIV/0!</v></c>)"
        R"(<c r="C3"><f>A2*2</f><v>300</v></c><c r="D3" t="str"><f>UPPER(B1)</f><v>NABIL</v></c></row>)"
        R"(<row r="4"><c r="A4" t="inlineStr"><is><r><t>Bold</t></r><r><t xml:space="preserve"> part</t></r></is></c>)"
        R"(<c r="B4" t="s"><v>2</v></c><c r="C4"><f>1+</f></c></row>)"));
    workbook.sharedStrings = {QStringLiteral("Scrip & Co"), QStringLiteral("Current Balance"), QString()};
    // A shared string whose phonetic reading is not part of its value.
    auto parts = workbook.parts();
    parts = replacedPart(parts, QStringLiteral("xl/sharedStrings.xml"),
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Scrip &amp; Co</t></si>)"
        R"(<si><t>Current Balance</t></si><si><r><t>Ka</t></r><rPh sb="0" eb="1"><t>KANA</t></rPh><r><t>nji</t></r></si></sst>)");
    XlsxReader reader(zipParts(parts));
    const QList<XlsxRow> rows = reader.rows(0);
    ASSERT_EQ(rows.size(), 4);

    EXPECT_EQ(rows[0][0].kind, XlsxCell::Kind::Text);
    EXPECT_EQ(rows[0][0].text, QStringLiteral("Current Balance"));
    EXPECT_EQ(rows[0][1].text, QStringLiteral("NABIL"));
    EXPECT_EQ(rows[0][2].text, QStringLiteral("Scrip & Co"));

    EXPECT_EQ(rows[1][0].kind, XlsxCell::Kind::Number);
    EXPECT_TRUE(rows[1][0].isWholeNumber());
    EXPECT_EQ(rows[1][0].number, 150.0);
    EXPECT_FALSE(rows[1][1].isWholeNumber());
    EXPECT_EQ(rows[1][1].text, QStringLiteral("1500.5"));
    EXPECT_EQ(rows[1][2].number, -0.002);
    EXPECT_FALSE(rows[1][2].isWholeNumber());

    EXPECT_EQ(rows[2][0].kind, XlsxCell::Kind::Boolean);
    EXPECT_EQ(rows[2][0].displayText(), QStringLiteral("TRUE"));
    EXPECT_EQ(rows[2][1].kind, XlsxCell::Kind::Error);
    EXPECT_EQ(rows[2][1].displayText(), QStringLiteral("#DIV/0!"));
    EXPECT_EQ(rows[2][2].formula, QStringLiteral("A2*2"));
    EXPECT_EQ(rows[2][2].displayText(), QStringLiteral("300"));
    EXPECT_EQ(rows[2][3].formula, QStringLiteral("UPPER(B1)"));
    EXPECT_EQ(rows[2][3].displayText(), QStringLiteral("NABIL"));

    EXPECT_EQ(rows[3][0].text, QStringLiteral("Bold part"));
    EXPECT_EQ(rows[3][1].text, QStringLiteral("Kanji"));
    // A formula never calculated has no cached value, but is not empty.
    EXPECT_EQ(rows[3][2].kind, XlsxCell::Kind::Empty);
    EXPECT_FALSE(rows[3][2].isEmpty());
    EXPECT_EQ(rows[3][2].formula, QStringLiteral("1+"));
}

TEST(XlsxReader, NumbersInDateFormatsReadAsWallDatesInEitherDateSystem)
{
    const struct {
        const char *serial;
        int numFmtId;
        bool date1904;
        const char *expected;
    } cases[] = {
        {"45306", 14, false, "2024-01-15T00:00:00.000"}, {"45306.5", 22, false, "2024-01-15T12:00:00.000"},
        {"45306.999999999", 22, false, "2024-01-16T00:00:00.000"}, // rounds to the next day
        {"1", 14, false, "1900-01-01T00:00:00.000"}, {"59", 14, false, "1900-02-28T00:00:00.000"},
        {"61", 14, false, "1900-03-01T00:00:00.000"}, // past the day that never was
        {"0", 14, true, "1904-01-01T00:00:00.000"}, {"43844", 14, true, "2024-01-15T00:00:00.000"},
        {"45306", 164, false, "2024-01-15T00:00:00.000"}, // dd/mm/yyyy
        {"0.25", 167, false, "1899-12-31T06:00:00.000"}, // [h]:mm
        {"45306", 2, false, "45306"}, // 0.00
        {"45306", 165, false, "45306"}, // [Red]0.00
        {"45306", 166, false, "45306"}, // "m"0: a quoted m is no month
        {"45306", 168, false, "45306"}, // \d0: an escaped d neither
        {"-1", 14, false, "-1"}, // before the first day: kept as a number
        {"45306", 0, false, "45306"}, // General
    };
    for (const auto &c : cases) {
        TestWorkbook workbook = oneSheet(
            QStringLiteral(R"(<row r="1"><c r="A1" s="1"><v>%1</v></c></row>)").arg(QLatin1String(c.serial)));
        workbook.date1904 = c.date1904;
        workbook.numberFormats = QStringLiteral(
            R"(<numFmt numFmtId="164" formatCode="dd/mm/yyyy"/><numFmt numFmtId="165" formatCode="[Red]0.00"/>)"
            R"(<numFmt numFmtId="166" formatCode="&quot;m&quot;0"/><numFmt numFmtId="167" formatCode="[h]:mm"/>)"
            R"(<numFmt numFmtId="168" formatCode="\d0"/>)");
        workbook.cellFormats = {0, c.numFmtId};
        XlsxReader reader(workbook.bytes());
        EXPECT_EQ(reader.uses1904Dates(), c.date1904);
        EXPECT_EQ(reader.textRows(0), QList<QStringList>({{QLatin1String(c.expected)}}))
            << c.serial << " in format " << c.numFmtId;
    }
}

TEST(XlsxReader, RowsAndCellsMissingBetweenStoredOnesReadEmpty)
{
    const struct {
        const char *sheetData;
        QList<QStringList> expected;
    } cases[] = {
        {R"(<row r="2"><c r="C2" t="inlineStr"><is><t>x</t></is></c></row>)", {{}, {"", "", "x"}}},
        {R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="4"><c r="B4"><v>2</v></c></row>)",
            {{"1"}, {}, {}, {"", "2"}}},
        // Without references a row and a cell follow the one before.
        {R"(<row><c><v>1</v></c><c><v>2</v></c></row><row><c r="B2"><v>3</v></c><c><v>4</v></c></row>)",
            {{"1", "2"}, {"", "3", "4"}}},
        {R"(<row r="1"><c r="AA1"><v>7</v></c></row>)", {QStringList(26, QString()) << "7"}},
        {R"(<row r="1"><c r="A1" s="0"/><c r="B1"><v>5</v></c></row>)", {{"", "5"}}},
        // Elements under a prefix of the sheet's namespace.
        {R"(<x:row r="1" xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:c r="B1" t="inlineStr">)"
         R"(<x:is><x:t>y</x:t></x:is></x:c><x:c r="C1"><x:v>5</x:v></x:c></x:row>)",
            {{"", "y", "5"}}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(texts(oneSheet(QLatin1String(c.sheetData)).bytes()), c.expected) << c.sheetData;
}

TEST(XlsxReader, ListsSheetsInWorkbookOrderAndReadsEachOne)
{
    TestWorkbook workbook;
    workbook.sheets = {{QStringLiteral("Summary"), QStringLiteral(R"(<row r="1"><c r="A1"><v>1</v></c></row>)")},
        {QStringLiteral("Detail"), QStringLiteral(R"(<row r="1"><c r="A1"><v>2</v></c></row>)")}};
    XlsxReader reader(workbook.bytes());
    EXPECT_EQ(reader.sheetNames(), QStringList({QStringLiteral("Summary"), QStringLiteral("Detail")}));
    EXPECT_EQ(reader.textRows(1), QList<QStringList>({{QStringLiteral("2")}}));
    EXPECT_THROW(reader.rows(2), XlsxError);

    XlsxReader empty(TestWorkbook {}.bytes());
    EXPECT_TRUE(empty.sheetNames().isEmpty());
}

TEST(XlsxReader, FollowsThePackageRelationshipsToPartsOutsideTheUsualPlaces)
{
    const QByteArray relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray package = "http://schemas.openxmlformats.org/package/2006/relationships";
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QList<QPair<QString, QByteArray>> parts = {
        {QStringLiteral("_rels/.rels"),
            "<Relationships xmlns=\"" + package + "\"><Relationship Id=\"a\" Type=\"" + relationships
                + "/officeDocument\" Target=\"book/main.xml\"/></Relationships>"},
        {QStringLiteral("book/main.xml"),
            "<workbook xmlns=\"" + main + "\" xmlns:rel=\"" + relationships
                + "\"><workbookPr date1904=\"true\"/><sheets><sheet name=\"Only\" rel:id=\"s\"/></sheets></workbook>"},
        {QStringLiteral("book/_rels/main.xml.rels"),
            "<Relationships xmlns=\"" + package + "\"><Relationship Id=\"s\" Type=\"" + relationships
                + "/worksheet\" Target=\"../data/one.xml\"/><Relationship Id=\"t\" Type=\"" + relationships
                + "/sharedStrings\" Target=\"/text/strings.xml\"/><Relationship Id=\"y\" Type=\"" + relationships
                + "/styles\" Target=\"look.xml\"/></Relationships>"},
        {QStringLiteral("data/one.xml"),
            "<worksheet xmlns=\"" + main
                + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>0</v></c></row>"
                  "</sheetData></worksheet>"},
        {QStringLiteral("text/strings.xml"), "<sst xmlns=\"" + main + "\"><si><t>moved</t></si></sst>"},
        {QStringLiteral("book/look.xml"),
            "<styleSheet xmlns=\"" + main
                + "\"><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>"},
    };
    XlsxReader reader(zipParts(parts));
    EXPECT_EQ(reader.sheetNames(), QStringList({QStringLiteral("Only")}));
    EXPECT_TRUE(reader.uses1904Dates());
    EXPECT_EQ(
        reader.textRows(0), QList<QStringList>({{QStringLiteral("moved"), QStringLiteral("1904-01-01T00:00:00.000")}}));
}

TEST(XlsxReader, DamagedWorkbooksFailWithAClearError)
{
    const QByteArray good = oneSheet(QStringLiteral(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)")).bytes();
    QByteArray flipped = good;
    // Inside the sheet's compressed data, just past the name in its local header.
    const qsizetype sheetData = good.indexOf("xl/worksheets/sheet1.xml") + 24 + 8;
    for (qsizetype i = sheetData; i < sheetData + 4; ++i)
        flipped[i] = char(flipped[i] ^ 0x5a);
    auto withoutWorkbook = oneSheet(QString()).parts();
    withoutWorkbook.removeIf([](const auto &part) { return part.first == QStringLiteral("xl/workbook.xml"); });
    auto withoutSheet = oneSheet(QString()).parts();
    withoutSheet.removeIf([](const auto &part) { return part.first == QStringLiteral("xl/worksheets/sheet1.xml"); });

    const struct {
        const char *name;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"empty file", QByteArray(), "not a zip archive"},
        {"text", QByteArray("Scrip,Balance\nNABIL,10\n"), "not a zip archive"},
        {"cut short", good.left(good.size() / 2), "not a zip archive"},
        {"flipped bytes", flipped, "damaged"},
        {"no workbook part", zipParts(withoutWorkbook), "has no part xl/workbook.xml"},
        {"no sheet part", zipParts(withoutSheet), "has no part xl/worksheets/sheet1.xml"},
        {"malformed sheet",
            zipParts(replacedPart(oneSheet(QString()).parts(), QStringLiteral("xl/worksheets/sheet1.xml"),
                "<worksheet><sheetData><row>")),
            "xl/worksheets/sheet1.xml is malformed"},
        {"missing shared string", oneSheet(QStringLiteral(R"(<row r="1"><c r="A1" t="s"><v>3</v></c></row>)")).bytes(),
            "shared string 3"},
    };
    for (const auto &c : cases) {
        const QString message = failure(c.bytes);
        EXPECT_TRUE(message.contains(QLatin1String(c.message))) << c.name << ": " << message.toStdString();
    }
}

TEST(XlsxReader, RefusesWhatUnpacksPastItsLimits)
{
    // A highly compressible sheet: small in the file, large unpacked.
    QString bigRow = QStringLiteral(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)") + QString(200'000, u'x')
        + QStringLiteral("</t></is></c></row>");
    const QByteArray big = oneSheet(bigRow).bytes();
    ASSERT_LT(big.size(), 20'000);

    QList<QPair<QString, QByteArray>> manyParts = oneSheet(QString()).parts();
    for (int i = 0; i < 30; ++i)
        manyParts.append({QStringLiteral("xl/media/image%1.png").arg(i), QByteArray("x")});

    QString wideRows;
    for (int r = 1; r <= 20; ++r)
        wideRows += QStringLiteral(R"(<row r="%1"><c r="J%1"><v>1</v></c></row>)").arg(r);

    const struct {
        const char *name;
        QByteArray bytes;
        XlsxLimits limits;
        const char *message;
    } cases[] = {
        {"one part", big, {.maxEntryBytes = 100'000}, "xl/worksheets/sheet1.xml unpacks to more than 100000 bytes"},
        {"all parts", big, {.maxTotalBytes = 150'000}, "unpacks to more than 150000 bytes"},
        {"part count", zipParts(manyParts), {.maxEntries = 20}, "more than the 20 allowed"},
        {"cells, gaps counted", oneSheet(wideRows).bytes(), {.maxCells = 150}, "more than 150 cells"},
        {"rows", oneSheet(QStringLiteral(R"(<row r="5000"/>)")).bytes(), {.maxRows = 4999}, "more than 4999 rows"},
        {"columns", oneSheet(QStringLiteral(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)")).bytes(), {},
            "more than 16384 columns"},
    };
    for (const auto &c : cases) {
        const QString message = failure(c.bytes, c.limits);
        EXPECT_TRUE(message.contains(QLatin1String(c.message))) << c.name << ": " << message.toStdString();
    }
    // Within the limits the same files read.
    EXPECT_EQ(texts(big).value(0).value(0).size(), 200'000);
    EXPECT_EQ(texts(oneSheet(wideRows).bytes(), {.maxCells = 200}).size(), 20);
}
