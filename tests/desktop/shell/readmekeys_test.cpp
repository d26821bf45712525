// The README's keyboard shortcuts are the shell's: every key it lists does
// what it says, and every key the shell takes is listed.
#include "desktop/shell/desknavigation.h"
#include "desktop/shell/deskshellkeys.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

using namespace tessaron;

namespace {

// Both members hold README text: keys is not parsed until the test hands it to QKeySequence.
struct Listed {
    QString keys;
    QString does;
};

// Each key of the "Keyboard shortcuts" table, with the row's second cell.
std::vector<Listed> readmeShortcuts()
{
    QFile file(QStringLiteral(TESSARON_README_PATH));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    // The leading newline ties the heading to the start of a line, and the trailing one demands
    // the exact title. Without a match the list is empty, just as for a file that cannot be
    // opened.
    const qsizetype start = text.indexOf(QStringLiteral("\n## Keyboard shortcuts\n"));
    if (start < 0)
        return {};
    // Searching from start + 1 skips this section's own "\n## ", which would otherwise match at
    // once and leave an empty section. If no heading follows, end is negative and mid() with -1
    // takes the rest of the text.
    const qsizetype end = text.indexOf(QStringLiteral("\n## "), start + 1);
    const QString section = text.mid(start, end < 0 ? -1 : end - start);
    std::vector<Listed> listed;
    // Neither cell may contain a pipe, so a row with a third cell does not match. Header and dash
    // rows may match, but without backquoted text they add nothing.
    static const QRegularExpression row(
        QStringLiteral("^\\|([^|]*)\\|([^|]*)\\|$"), QRegularExpression::MultilineOption);
    static const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    for (auto rows = row.globalMatch(section); rows.hasNext();) {
        const auto match = rows.next();
        // A first cell with two backquoted keys gives two entries that share one description.
        for (auto keys = code.globalMatch(match.captured(1)); keys.hasNext();)
            listed.push_back({keys.next().captured(1), match.captured(2).trimmed()});
    }
    return listed;
}

// Both directions of the test go through this one call with the same page and flags, so the two
// results differ by key combination alone.
DeskShellKeyResult pressed(QKeyCombination combination)
{
    return deskShellKey({int(combination.key()), combination.keyboardModifiers(), true, false},
        {true, false, false, QStringLiteral("/live-nepse")});
}

} // namespace

TEST(ReadmeKeys, EveryListedKeyDoesWhatTheReadmeSays_AndEveryShellKeyIsListed)
{
    using C = DeskShellCommand;
    // The wording must equal the trimmed README cell exactly, so a rephrased row needs the same
    // change here. Rows that open a destination are not in this map; they are compared with the
    // destination's label.
    const std::map<QString, C> commands {
        {QStringLiteral("opens or closes the command palette"), C::TogglePalette},
        {QStringLiteral("opens the command palette (on All Tools and the trade journal: searches the page)"),
            C::OpenPalette},
        {QStringLiteral("opens the settings"), C::OpenSettings},
        {QStringLiteral("refreshes what the page shows"), C::RefreshVisible},
        {QStringLiteral("shows or hides the sidebar"), C::ToggleSidebar},
        {QStringLiteral("goes back (so does the mouse's back button)"), C::Back},
    };
    const std::vector<Listed> listed = readmeShortcuts();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(listed.empty()) << "no shortcut table in " << TESSARON_README_PATH;

    QList<QKeyCombination> documented;
    for (const Listed &entry : listed) {
        SCOPED_TRACE(entry.keys.toStdString());
        const QKeySequence sequence = QKeySequence::fromString(entry.keys, QKeySequence::PortableText);
        // Text such as "Ctrl+K, Ctrl+S" parses to two combinations, while the code below looks at
        // sequence[0] alone. A failed ASSERT ends the whole test, not just this entry.
        ASSERT_EQ(sequence.count(), 1);
        documented.append(sequence[0]);
        const DeskShellKeyResult result = pressed(sequence[0]);
        ASSERT_TRUE(result.handled);
        if (result.command == C::OpenDestination) {
            const DeskDestination *destination = nullptr;
            for (const DeskDestination &d : deskDestinations()) {
                if (d.id == result.destination)
                    destination = &d;
            }
            ASSERT_NE(destination, nullptr);
            EXPECT_EQ(entry.does.toStdString(), destination->label.toStdString());
        } else {
            const auto command = commands.find(entry.does);
            ASSERT_NE(command, commands.end()) << "unknown description: " << entry.does.toStdString();
            EXPECT_EQ(result.command, command->second);
        }
    }

    // Every key the shell takes, of the keys a shortcut could be made of.
    QList<Qt::Key> keys {Qt::Key_Comma, Qt::Key_Period, Qt::Key_Slash, Qt::Key_BracketLeft, Qt::Key_BracketRight,
        Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Tab};
    // Qt numbers the letters, the digits and the function keys consecutively, so plain integer
    // loops cover them. With the 12 keys above that makes 60 keys, or 180 presses over the three
    // modifier sets.
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        keys.append(Qt::Key(key));
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        keys.append(Qt::Key(key));
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        keys.append(Qt::Key(key));
    // (Shift does not change a shortcut: the README lists each once.)
    for (const Qt::KeyboardModifiers modifiers :
        {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        for (const Qt::Key key : keys) {
            const QKeyCombination combination(modifiers, key);
            if (pressed(combination).handled) {
                // Key and modifiers must both match, so listing Ctrl with a letter does not cover
                // Alt with that letter.
                EXPECT_TRUE(documented.contains(combination))
                    << "not in the README: " << QKeySequence(combination).toString().toStdString();
            }
        }
    }
}
