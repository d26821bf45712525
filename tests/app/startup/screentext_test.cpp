/*
 * Checks functions that judge the texts a screen shows. Two of them return a message for each
 * fault found in a list of texts, one sums up the number formats of a list in a single line, and
 * one collects the texts from a tree of Qt Quick items. The first three are tested with tables of
 * inputs and expected results, the last with a small scene built from inline QML.
 */
#include "app/startup/screentext.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

// A fault message names the offending part and then quotes the whole text. Page names count only
// when written as one word: "StockDetailPage" is a fault, while "Next page" and "Page 2 of 3" are
// not.
TEST(ScreenTextTest, FaultsAreWhatAUserMustNeverRead)
{
    struct Case {
        const char *text;
        const char *fault; // "" for a clean text
    };
    const Case cases[] = {
        {"Rs NaN", "NaN in \"Rs NaN\""},
        {"LTP undefined", "undefined in \"LTP undefined\""},
        {"Sector: null", "null in \"Sector: null\""},
        {"[object Object]", "[object in \"[object Object]\""},
        {"StockDetailPage", "StockDetailPage in \"StockDetailPage\""},
        {"Opening DeskMarketIndicesPage…", "DeskMarketIndicesPage in \"Opening DeskMarketIndicesPage…\""},
        // Words that hold the bad ones are words.
        {"Nullable field", ""},
        {"Nancy Bank", ""},
        {"Undefined risk", ""},
        {"Page 2 of 3", ""},
        {"Next page", ""},
        {"Rs 44,309.00", ""},
    };
    // Each text is passed alone and the whole list is compared, so a second fault reported for the
    // same text fails the case too.
    for (const auto &c : cases) {
        const QStringList faults = textFaults({QString::fromUtf8(c.text)});
        // The first character of "" is the terminator, so this picks out the cases that expect no
        // fault.
        if (*c.fault == 0)
            EXPECT_TRUE(faults.isEmpty()) << c.text << ": " << faults.join(u';').toStdString();
        else
            EXPECT_EQ(faults, QStringList {QString::fromUtf8(c.fault)}) << c.text;
    }
}

TEST(ScreenTextTest, NumberStyleFaultsNameEachFigureAgainstTheMoneyStyle)
{
    struct Case {
        const char *text;
        const char *fault; // "" for a clean text
    };
    const Case cases[] = {
        {"Rs. 7,280.00", "Rs. in \"Rs. 7,280.00\""},
        {"Book value of Rs. 319.85 a share", "Rs. in \"Book value of Rs. 319.85 a share\""},
        {"Rs 236,220.00", "grouping by threes in \"Rs 236,220.00\""},
        {"3,417,836.69", "grouping by threes in \"3,417,836.69\""},
        {"0.7 K", "K under a thousand in \"0.7 K\""},
        {"1487.14", "ungrouped amount in \"1487.14\""},
        {"Rs 1342.96 Cr", "ungrouped amount in \"Rs 1342.96 Cr\""},
        {"Rs 503757", "ungrouped amount in \"Rs 503757\""},
        {"Fees:\nRs. 5", "Rs. in \"Fees: Rs. 5\""},
        // The style itself, and figures that are not amounts.
        {"Rs 2,36,220.00", ""},
        {"1,342.96 Cr", ""},
        {"-Rs 4.5 K", ""},
        {"700", ""},
        {"1,234", ""},
        {"1888.5%", ""},
        {"• Minimum balance: Rs 0 to Rs 1,000, depending on the bank", ""},
        {"DP 13700", ""},
        {"2081-09-14", ""},
        {"e.g. 1234.50", ""},
    };
    for (const auto &c : cases) {
        const QStringList faults = numberStyleFaults({QString::fromUtf8(c.text)});
        if (*c.fault == 0)
            EXPECT_TRUE(faults.isEmpty()) << c.text << ": " << faults.join(u';').toStdString();
        else
            EXPECT_EQ(faults, QStringList {QString::fromUtf8(c.fault)}) << c.text;
    }
}

// Counts that are zero are left out, and "decimals 0:2 2:1" means two figures without decimals and
// one with two. In the percent case +22.08, -0.50 and −1.2 are signed, the last with a typographic
// minus, and 21.38 is not. A lone 2081 is taken for a year, yet 1060 counts as an ungrouped
// figure.
TEST(ScreenTextTest, CensusListsEachNumberFormatSoAMixShows)
{
    struct Case {
        QStringList texts;
        const char *census;
    };
    const Case cases[] = {
        {{"Rs 44,309", "Rs. 44,308.50", "NPR 43,399"}, "grouped 3, Rs 1, Rs. 1, NPR 1, decimals 0:2 2:1"},
        {{"3,348.48", "3348.48"}, "grouped 1, ungrouped 1, decimals 2:2"},
        {{"59.7K", "4.55 L", "Rs 37.61 Cr"}, "Rs 1, K 1, L 1, Cr 1, unit unspaced 1, decimals 1:1 2:2"},
        {{"+22.08 %", "21.38 %", "-0.50%", "−1.2 %"}, "signed % 3, unsigned % 1, decimals 1:1 2:3"},
        {{"-Rs 0.10", "+Rs 0.10", "Rs -126.00"}, "Rs 3, decimals 2:3"},
        // Years, dates, times and ranges are not figures.
        {{"2081", "2081-09-14", "13:30", "1/2"}, "none"},
        {{"1060", "1060", "10600"}, "ungrouped 3, decimals 0:3"},
        {{"Top 5", "No figures here"}, "decimals 0:1"},
        {{}, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatCensus(c.texts).toStdString(), c.census) << c.texts.join(u" | ").toStdString();
}

TEST(ScreenTextTest, ShownTextsAreTheVisibleOnesOutsideThePlaceholder)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each text that must be left out has a reason of its own: not visible, fully transparent,
    // inside the item named placeholderPage, or empty.
    component.setData(R"(
        import QtQuick
        Item {
            Text { text: "Rs 1,200" }
            Text { text: "hidden"; visible: false }
            Text { text: "faded"; opacity: 0 }
            Item { Text { text: " LTP " } TextInput { text: "12" } }
            Item { objectName: "placeholderPage"; Text { text: "StockDetailPage" } }
            Text { text: "" }
        })",
        QUrl());
    // The caller owns what create() returns. The engine is declared earlier and so outlives the
    // root object, which is destroyed first.
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // Texts come in the order of the tree, with outer blanks trimmed (" LTP " gives "LTP"), and
    // the content of a TextInput counts like that of a Text.
    EXPECT_EQ(shownTexts(*qobject_cast<QQuickItem *>(root.get())),
        (QStringList {QStringLiteral("Rs 1,200"), QStringLiteral("LTP"), QStringLiteral("12")}));
}
