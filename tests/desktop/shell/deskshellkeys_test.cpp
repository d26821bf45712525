/*
 * Checks the desktop keyboard shortcuts at two levels. deskShellKey is a plain function from a key
 * event and the state of the window to a command, and a table of cases pins it down. DeskShellKeys
 * keeps that state in properties, and its press turns the command into a signal and reports
 * whether the key was handled.
 */
#include "desktop/shell/deskshellkeys.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using C = DeskShellCommand;

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Keypad = Qt::KeypadModifier;
constexpr auto Meta = Qt::MetaModifier;

// The defaults describe the ordinary case: chrome visible, nothing open above the page and a
// market page on top. Each named situation below changes only what its rows are about.
struct Situation {
    bool chromeShown = true;
    bool popupOpen = false;
    bool paletteOpen = false;
    const char *topPath = "/live-nepse";
};

const Situation onLive {};
const Situation paletteOpen {.paletteOpen = true};
const Situation popupOpen {.popupOpen = true};
const Situation noChrome {.chromeShown = false, .topPath = "/login"};
const Situation onJournal {.topPath = "/trading-journal"};
const Situation onServices {.topPath = "/services"};

// Packs the loose arguments into the two structs deskShellKey takes. The defaults make a fresh key
// down, so only the release and auto-repeat test has to pass the last two.
DeskShellKeyResult keyFor(
    int key, Qt::KeyboardModifiers modifiers, const Situation &at, bool down = true, bool repeat = false)
{
    return deskShellKey({key, modifiers, down, repeat},
        {at.chromeShown, at.popupOpen, at.paletteOpen, QString::fromLatin1(at.topPath)});
}

// The expected result for a key the shell takes. The destination stays empty except for
// OpenDestination, the one command in the table that carries an id.
DeskShellKeyResult does(C command, const char *destination = "")
{
    return {command, QString::fromLatin1(destination), true};
}

// A default-made result stands for a key the shell leaves alone.
const DeskShellKeyResult passes {};

} // namespace

TEST(DeskShellKeys, TheKeyTable)
{
    // The same keys come back in several situations because the state matters as much as the key.
    // With the palette open only Control+K still acts, so the palette can be closed, while
    // Control+R and the digits pass. With a dialog open or the chrome hidden, even Control+K
    // passes. Control+F depends on the page on top: the journal and the services page keep it.
    // Extra modifiers differ too: Shift leaves Control+K working, Alt and Keypad block their rows,
    // and Meta is ignored.
    const struct {
        const char *what;
        int key;
        Qt::KeyboardModifiers modifiers;
        Situation at;
        DeskShellKeyResult expected;
    } table[] = {
        {"Alt+Left goes back", Qt::Key_Left, Alt, onLive, does(C::Back)},
        {"Alt+Left is the field's while the palette is open", Qt::Key_Left, Alt, paletteOpen, passes},
        {"Control+Alt+Left is no back", Qt::Key_Left, Ctrl | Alt, onLive, passes},
        {"a plain key is the page's", Qt::Key_K, {}, onLive, passes},
        {"Shift alone is no shortcut", Qt::Key_R, Shift, onLive, passes},
        {"Control+Alt is the workspace's", Qt::Key_1, Ctrl | Alt, onLive, passes},
        {"Control+Alt+K too", Qt::Key_K, Ctrl | Alt, onLive, passes},
        {"Control+K opens the palette", Qt::Key_K, Ctrl, onLive, does(C::TogglePalette)},
        {"Control+K closes it again", Qt::Key_K, Ctrl, paletteOpen, does(C::TogglePalette)},
        {"Control+Shift+K still toggles", Qt::Key_K, Ctrl | Shift, onLive, does(C::TogglePalette)},
        {"Control+comma opens the settings", Qt::Key_Comma, Ctrl, onLive, does(C::OpenSettings)},
        {"Control+F opens the palette", Qt::Key_F, Ctrl, onLive, does(C::OpenPalette)},
        {"Control+F is the journal's own", Qt::Key_F, Ctrl, onJournal, passes},
        {"Control+F is the services page's own", Qt::Key_F, Ctrl, onServices, passes},
        {"Control+R refreshes", Qt::Key_R, Ctrl, onLive, does(C::RefreshVisible)},
        {"Control+W goes back", Qt::Key_W, Ctrl, onLive, does(C::Back)},
        {"Control+[ goes back", Qt::Key_BracketLeft, Ctrl, onLive, does(C::Back)},
        {"Control+B toggles the sidebar", Qt::Key_B, Ctrl, onLive, does(C::ToggleSidebar)},
        {"Control+1 opens the dashboard", Qt::Key_1, Ctrl, onLive, does(C::OpenDestination, "dashboard")},
        {"Control+2 the portfolio", Qt::Key_2, Ctrl, onLive, does(C::OpenDestination, "portfolio")},
        {"Control+3 the watchlist", Qt::Key_3, Ctrl, onLive, does(C::OpenDestination, "watchlist")},
        {"Control+4 the live market", Qt::Key_4, Ctrl, onLive, does(C::OpenDestination, "live")},
        {"Control+5 smart money", Qt::Key_5, Ctrl, onLive, does(C::OpenDestination, "smart_money")},
        {"Control+6 the scanner", Qt::Key_6, Ctrl, onLive, does(C::OpenDestination, "scanner")},
        {"Control+7 the alerts", Qt::Key_7, Ctrl, onLive, does(C::OpenDestination, "alerts")},
        {"Control+8 the journal", Qt::Key_8, Ctrl, onLive, does(C::OpenDestination, "journal")},
        {"Control+9 all tools", Qt::Key_9, Ctrl, onLive, does(C::OpenDestination, "services")},
        {"Control+0 is nothing", Qt::Key_0, Ctrl, onLive, passes},
        {"the keypad's digits are not shortcuts", Qt::Key_1, Ctrl | Keypad, onLive, passes},
        {"the Windows key is not looked at", Qt::Key_R, Ctrl | Meta, onLive, does(C::RefreshVisible)},
        {"any other Control key is the page's", Qt::Key_A, Ctrl, onLive, passes},
        {"Control+1 goes to the palette's field", Qt::Key_1, Ctrl, paletteOpen, passes},
        {"Control+R goes to the palette's field", Qt::Key_R, Ctrl, paletteOpen, passes},
        {"Control+comma too", Qt::Key_Comma, Ctrl, paletteOpen, passes},
        {"with a dialog open Control+K is nothing", Qt::Key_K, Ctrl, popupOpen, passes},
        {"with a dialog open Control+R is nothing", Qt::Key_R, Ctrl, popupOpen, passes},
        {"with a dialog open Alt+Left is nothing", Qt::Key_Left, Alt, popupOpen, passes},
        {"without the chrome Control+K is nothing", Qt::Key_K, Ctrl, noChrome, passes},
        {"without the chrome Control+W is nothing", Qt::Key_W, Ctrl, noChrome, passes},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.what);
        const DeskShellKeyResult result = keyFor(row.key, row.modifiers, row.at);
        // The fields are compared one by one, so a failure tells whether the command, the
        // destination or the handled flag is wrong.
        EXPECT_EQ(result.command, row.expected.command);
        EXPECT_EQ(result.destination, row.expected.destination);
        EXPECT_EQ(result.handled, row.expected.handled);
    }
}

TEST(DeskShellKeys, OnlyAFreshKeyDownCounts)
{
    // Comparing with the whole default result also shows that no command is left behind in a
    // result that is not handled.
    EXPECT_EQ(keyFor(Qt::Key_W, Ctrl, onLive, /*down*/ false), passes) << "a release";
    // A held key sends repeated key downs. If they counted, holding Control+W would close one page
    // after another.
    EXPECT_EQ(keyFor(Qt::Key_W, Ctrl, onLive, true, /*repeat*/ true), passes) << "holding pops one page only";
    EXPECT_EQ(keyFor(Qt::Key_Left, Alt, onLive, true, true), passes);
}

TEST(DeskShellKeys, TheFilterStopsHandledKeysAndSignalsTheirCommand)
{
    DeskShellKeys keys;
    QSignalSpy back(&keys, &DeskShellKeys::backRequested);
    QSignalSpy refresh(&keys, &DeskShellKeys::refreshRequested);
    QSignalSpy destination(&keys, &DeskShellKeys::destinationRequested);

    // A new object starts with the chrome hidden, so a shortcut that works elsewhere is passed on
    // until the property below is set.
    EXPECT_FALSE(keys.press({Qt::Key_W, Ctrl})) << "no chrome yet";
    // The state is set by property name, as a QML binding would do it. Qt turns an unknown name
    // into a dynamic property without failing, so a renamed property would show up here only
    // through the presses that follow.
    keys.setProperty("chromeShown", true);
    keys.setProperty("topPath", QStringLiteral("/news"));
    EXPECT_TRUE(keys.press({Qt::Key_W, Ctrl}));
    EXPECT_EQ(back.count(), 1);
    // The return value says that the key was a shortcut and goes no further. It does not say that
    // something came of the signal.
    EXPECT_TRUE(keys.press({Qt::Key_R, Ctrl})) << "handled whether or not anything refreshes";
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_TRUE(keys.press({Qt::Key_4, Ctrl}));
    // Stops the test if no signal came, because reading the first entry of an empty spy would be
    // out of range.
    ASSERT_EQ(destination.count(), 1);
    EXPECT_EQ(destination.at(0).at(0).toString(), QStringLiteral("live"));
    EXPECT_FALSE(keys.press({Qt::Key_A, Ctrl}));

    // The same Control+W as before is now refused, and the unchanged count below shows that the
    // signal is held back as well, not just the return value.
    keys.setProperty("popupOpen", true);
    EXPECT_FALSE(keys.press({Qt::Key_W, Ctrl}));
    EXPECT_EQ(back.count(), 1);
}
