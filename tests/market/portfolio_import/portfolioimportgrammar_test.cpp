/*
 * Checks the text helpers that turn an import file into rows, header keys and numbers, using
 * tables of literal inputs and the results they must give. The tests follow the order in which
 * text is refined: rows and cells first, decoding, then the header cells, then the numeric cells.
 * They share no state, and QString mismatches print as readable text through PrintTo.
 */
#include "market/portfolio_import/portfolioimportgrammar.h"

#include "importtesting.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(ImportCsv, SplitsByTheQuoteToggleAndKeepsEachRowsOwnLength)
{
    // In the mid-field case the quote after ab opens a quoted stretch, so the first comma is kept
    // as text. The quote before e closes it, and the next comma splits, leaving abc,de and f.
    const struct {
        const char *text;
        QList<QStringList> rows;
    } cases[] = {
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc\rd\n", {{"a", "b"}, {"c"}, {"d"}}}, // CRLF is one break, CR alone is one
        {"\"1,200\",\"two\nlines\"\nx", {{"1,200", "two\nlines"}, {"x"}}},
        {"\"say \"\"hi\"\"\",b", {{"say \"hi\"", "b"}}},
        {"ab\"c,d\"e,f", {{"abc,de", "f"}}}, // a quote toggles mid-field too
        {"\"\"\"\"", {{"\""}}},
        {"  a  , b \t\n", {{"a", "b"}}},
        {"a\n,,\n  ,\t\n\nb", {{"a"}, {"b"}}}, // rows of empty fields are dropped
        {"a,b,c\nd\ne,,", {{"a", "b", "c"}, {"d"}, {"e", "", ""}}},
        {",x", {{"", "x"}}},
        {"\"open,\nnever closed", {{"open,\nnever closed"}}},
        {"last   ", {{"last"}}},
        {"", {}},
        {"\n\r\n  ", {}},
    };
    for (const auto &c : cases) {
        QList<QStringList> expected;
        for (const QStringList &row : c.rows)
            expected.append(row);
        EXPECT_EQ(splitImportCsv(QString::fromUtf8(c.text)), expected) << c.text;
    }
}

TEST(ImportCsv, DecodesUtf8AndMarksMalformedBytes)
{
    EXPECT_EQ(decodeImportText("NABIL,\xe0\xa4\xa8"), QStringLiteral("NABIL,\u0928"));
    // The literal is in two pieces because B is a hex digit and would otherwise be read as part of
    // the \xff escape.
    EXPECT_EQ(decodeImportText("A\xff"
                               "B"),
        QStringLiteral("A\uFFFDB"));
}

TEST(ImportHeaderKey, KeepsOnlyLowerCaseLettersAndDigits)
{
    // Characters outside ASCII are dropped, not transliterated, so a trailing U+00DC leaves just
    // qty. A cell without letters or digits gives an empty key.
    const struct {
        const char *cell;
        const char *key;
    } cases[] = {
        {"Last Transaction Price (LTP)", "lasttransactionpriceltp"},
        {"CDS Free Balance", "cdsfreebalance"},
        {"  S.N. ", "sn"},
        {"Balance After Transaction", "balanceaftertransaction"},
        {"\xef\xbb\xbfScrip", "scrip"}, // a byte-order mark before the first header
        {"Qty\xc3\x9c", "qty"},
        {"---", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(importHeaderKey(QString::fromUtf8(c.cell)), QLatin1String(c.key)) << c.cell;
}

TEST(ImportNumber, StripsGroupingAndLowerCaseRupeesThenReadsAPlainNumberExactly)
{
    // No value means the cell is not a number, which differs from zero: 1e-13 is read, and rounds
    // to 0. In 0.1234567890125 the thirteenth place is an exact tie, and the 2 before it is even,
    // so it stays.
    const struct {
        const char *cell;
        std::optional<const char *> value;
    } cases[] = {
        {"1,200", "1200"},
        {"rs.1,500.50", "1500.5"},
        {"Rs. 1,500", std::nullopt}, // only lower case is stripped
        {"rs 99", "99"},
        {"12rs", "12"},
        {"-", std::nullopt},
        {"(5)", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {" 12.5 ", "12.5"},
        {"+7", "7"},
        {"-3.25", "-3.25"},
        {".5", "0.5"},
        {"5.", "5"},
        {".", std::nullopt},
        {"1e3", "1000"},
        {"1.5E-2", "0.015"},
        {"2.5e+1", "25"},
        {"165.00165", "165.00165"},
        {"0.1234567890125", "0.123456789012"}, // past twelve places, half to even
        {"1e-13", "0"},
        {"1e400", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"0x10", std::nullopt},
        {"1 200", std::nullopt},
        {"1,2,3", "123"},
        {"\xd9\xa1\xd9\xa2", std::nullopt}, // digits of another script
        {"e5", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<Decimal> read = parseImportNumber(QString::fromUtf8(c.cell));
        if (!c.value) {
            // The message dereferences read, which is fine because gtest evaluates it just when
            // the expectation fails, that is when a value is present.
            EXPECT_FALSE(read.has_value()) << c.cell << " read as " << read->toString().toStdString();
            continue;
        }
        ASSERT_TRUE(read.has_value()) << c.cell;
        EXPECT_EQ(*read, *Decimal::fromString(QString::fromLatin1(*c.value)))
            << c.cell << " read as " << read->toString().toStdString();
    }
}
