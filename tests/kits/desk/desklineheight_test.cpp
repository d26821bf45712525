/*
 * Checks that a fixed line height reaches every block of a text document, passes on to blocks
 * added later and stays out of the undo history. The tests apply a height, edit through a cursor,
 * then read the block formats back.
 */
#include "kits/desk/desklineheight.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Walks the blocks in document order and returns each one's line height type and value, so one
// comparison covers both the formats and the number of blocks.
std::vector<std::pair<int, double>> heights(const QTextDocument &document)
{
    std::vector<std::pair<int, double>> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        found.emplace_back(block.blockFormat().lineHeightType(), block.blockFormat().lineHeight());
    return found;
}

TEST(DeskLineHeightTest, EveryLineTakesTheHeightAndNewLinesInheritIt)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("first\nsecond\nthird"));
    DeskLineHeight::apply(document, 21.7);
    const std::pair<int, double> fixed {QTextBlockFormat::FixedHeight, 21.7};
    EXPECT_EQ(heights(document), (std::vector {fixed, fixed, fixed}));

    // Enter in the middle, and a pasted line break at the end.
    QTextCursor cursor(document.findBlockByNumber(1));
    // The cursor starts in "second". A block inserted at its end is empty and pushes "third" down,
    // and the later paste adds "fifth", which makes five blocks.
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\nfifth"));
    EXPECT_EQ(heights(document), (std::vector(5, fixed)));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("first\nsecond\n\nthird\nfifth")) << "the text is untouched";

    DeskLineHeight::apply(document, 0);
    for (const auto &[type, height] : heights(document))
        EXPECT_EQ(type, QTextBlockFormat::SingleHeight) << "0 gives the font's own spacing back";
}

TEST(DeskLineHeightTest, ApplyingIsNoEditTheUserCanUndo)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("note"));
    DeskLineHeight::apply(document, 20);
    // setPlainText clears the undo history, so a step found here could come only from apply. The
    // next check makes sure that undo was not simply left switched off.
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isUndoRedoEnabled());
    QTextCursor(&document).insertText(QStringLiteral("a "));
    document.undo();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("note"));
    EXPECT_EQ(document.begin().blockFormat().lineHeight(), 20) << "undoing an edit keeps the height";
}

} // namespace
} // namespace tessaron
