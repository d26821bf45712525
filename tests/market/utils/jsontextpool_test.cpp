#include "market/utils/jsontextpool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaron;

TEST(JsonTextPool, EqualTextsShareOneString_OthersStayApart)
{
    JsonTextPool pool;
    // Texts that differ only past the first eight bytes, or in length.
    const std::string texts[] = {"", "a", "ab", "Listed Company 1", "Listed Company 2", "Listed Company 12",
        "Listed Company 1 ", "K\xc4\x81th", "12345678", "123456789"};
    std::vector<QString> first;
    for (const std::string &text : texts)
        first.push_back(pool.plain(text));
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        // Another copy of the same bytes finds the same string.
        const std::string copy = texts[i];
        const QString again = pool.plain(copy);
        EXPECT_EQ(again, QString::fromUtf8(texts[i].data(), qsizetype(texts[i].size())));
        EXPECT_EQ(again.constData(), first[i].constData());
    }
    EXPECT_EQ(pool.number(-42), QStringLiteral("-42"));
    EXPECT_EQ(pool.number(-42).constData(), pool.number(-42).constData());
    EXPECT_EQ(pool.number(0), QStringLiteral("0"));
    // Small numbers, found by their value, and past them; also after a clear.
    for (const qint64 number : {qint64(58), qint64(255), qint64(256), qint64(99999)}) {
        const QString text = pool.number(number);
        EXPECT_EQ(text, QString::number(number));
        EXPECT_EQ(pool.number(number).constData(), text.constData());
        pool.clear();
        EXPECT_EQ(pool.number(number), QString::number(number));
        EXPECT_NE(pool.number(number).constData(), text.constData());
    }
}

TEST(JsonTextPool, ManyDistinctTexts_EachKeepsItsOwnString)
{
    // Far more than a page's worth, so that the table grows several times.
    JsonTextPool pool;
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i)
        texts.push_back("SYM" + std::to_string(i));
    std::vector<QString> strings;
    for (const std::string &text : texts)
        strings.push_back(pool.plain(text));
    for (qint64 i = 0; i < 20000; ++i)
        EXPECT_EQ(pool.number(i * 7919), QString::number(i * 7919));
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString again = pool.plain(texts[i]);
        ASSERT_EQ(again, QString::fromStdString(texts[i]));
        ASSERT_EQ(again.constData(), strings[i].constData());
        ASSERT_EQ(pool.number(qint64(i) * 7919), QString::number(qint64(i) * 7919));
    }
}

TEST(JsonTextPool, CopiedKeys_OutliveTheTextsTheyCameFrom)
{
    JsonTextPool pool;
    // Short texts, and one longer than the blocks the copies are kept in.
    const std::string texts[] = {"Hydro Power", "", "K\xc4\x81th", std::string(40000, 'x'), "Commercial Banks"};
    std::vector<QString> first;
    for (const std::string &text : texts) {
        std::string source = text;
        first.push_back(pool.plain(source));
        source.assign(source.size(), '?'); // the reply's buffer is reused
    }
    for (size_t i = 0; i < std::size(texts); ++i) {
        const QString again = pool.plain(texts[i]);
        EXPECT_EQ(again, QString::fromStdString(texts[i]));
        EXPECT_EQ(again.constData(), first[i].constData());
    }
    pool.clear();
    EXPECT_EQ(pool.size(), 0u);
    const QString afresh = pool.plain(texts[0]);
    EXPECT_EQ(afresh, QStringLiteral("Hydro Power"));
    EXPECT_NE(afresh.constData(), first[0].constData());
}

TEST(JsonTextPool, LastingTexts_ReadAsCountedOnes_AndOutliveThePool)
{
    // Many long texts too: past the budget for lasting storage, texts are
    // counted again and still read right.
    std::vector<std::string> texts = {"", "Hydro Power", "K\xc4\x81th", std::string(40000, 'x')};
    for (int i = 0; i < 40; ++i)
        texts.push_back(std::string(65536, 'a' + char(i % 26)) + std::to_string(i));
    std::vector<QString> lasting;
    {
        JsonTextPool counted;
        JsonTextPool pool(JsonTextPool::Storage::Lasting);
        for (const std::string &text : texts) {
            const QString made = pool.plain(text);
            ASSERT_EQ(made, counted.plain(text));
            ASSERT_EQ(made.isNull(), counted.plain(text).isNull());
            // Shared, as counted texts are.
            ASSERT_EQ(pool.plain(text).constData(), made.constData());
            lasting.push_back(made);
        }
        EXPECT_EQ(pool.number(58), QStringLiteral("58"));
        lasting.push_back(pool.number(-123456789));
        pool.clear();
    }
    for (size_t i = 0; i < texts.size(); ++i)
        ASSERT_EQ(lasting[i], QString::fromStdString(texts[i]));
    EXPECT_EQ(lasting.back(), QStringLiteral("-123456789"));
}
