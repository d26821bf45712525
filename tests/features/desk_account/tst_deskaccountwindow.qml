import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.DeskAccount
import Tessaron.DeskAccountTesting

TestCase {
    id: testCase
    name: "DeskAccountWindow"
    when: windowShown
    visible: true
    width: 1100
    height: 760

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: windowComponent
        DeskAccountWindow { width: 1040; height: 720 }
    }

    function init() {
        DeskAccountFixture.signIn(false)
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function open(section) {
        const window = createTemporaryObject(windowComponent, testCase, { initialSection: section })
        tryVerify(() => window.account !== null, 1000)
        verify(frames.drawn(window))
        return window
    }

    function shown(item, name) {
        const child = findChild(item, name)
        return child !== null && child.visible
    }

    function test_opensOnTheGivenSection_AndThePaneSwitchesIt() {
        const window = open(DeskAccountSection.Appearance)
        compare(findChild(window, "accountHeader").title, "Appearance")
        verify(shown(window, "themeTile0"))
        mouseClick(findChild(window, "sectionItem" + DeskAccountSection.Security))
        compare(window.account.section, DeskAccountSection.Security)
        compare(findChild(window, "accountHeader").title, "Devices & Security")
        tryVerify(() => shown(window, "devicesRow"), 1000)
        mouseClick(findChild(window, "userCard"))
        compare(window.account.section, DeskAccountSection.Profile)
        verify(shown(window, "refreshProfile"))
    }

    // The pane's three groups show no heading: a reader hears each by its
    // entries, not three lists of one name.
    function test_sectionGroupsAreHeardByTheirEntries() {
        const window = open(DeskAccountSection.Appearance)
        const label = s => window.account.sectionLabel(s)
        const groups = [[DeskAccountSection.Appearance, DeskAccountSection.Portfolio, DeskAccountSection.Notifications],
                        [DeskAccountSection.Security], [DeskAccountSection.Support, DeskAccountSection.About]]
        for (let i = 0; i < groups.length; ++i)
            compare(findChild(window, "sectionGroup" + i).accessibleName, groups[i].map(label).join(", "))
    }

    // The theme tiles are one choice: Left and Right move it as in a radio
    // group, the focus with it, and stop at the ends.
    function test_themeTilesMoveWithTheArrows() {
        const window = open(DeskAccountSection.Appearance)
        compare(findChild(window, "themeTiles").Accessible.role, Accessible.Grouping)
        findChild(window, "themeTile" + darkMode).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Left)
        compare(theme.value.mode, lightMode)
        verify(findChild(window, "themeTile" + lightMode).activeFocus, "the focus moves with the choice")
        keyClick(Qt.Key_Left)
        compare(theme.value.mode, 0)
        keyClick(Qt.Key_Left)
        compare(theme.value.mode, 0)
        verify(findChild(window, "themeTile0").activeFocus)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(theme.value.mode, darkMode)
        verify(findChild(window, "themeTile" + darkMode).activeFocus)
        verify(findChild(window, "themeTile" + darkMode).Accessible.checked)
    }

    function test_sendLinkTwice_SendsOnce() {
        const window = open(DeskAccountSection.Profile)
        const before = DeskAccountFixture.verificationEmails
        const button = findChild(window, "sendLink")
        verify(button.visible)
        mouseClick(button)
        compare(button.label, "Sending...")
        mouseClick(button)
        compare(DeskAccountFixture.verificationEmails, before + 1)
        DeskAccountFixture.answerVerificationEmails()
        compare(button.label, "Send link")
    }

    function test_guestSeesGuestAndSignIn() {
        const window = open(DeskAccountSection.Profile)
        DeskAccountFixture.signOut()
        compare(findChild(window, "userCardName").text, "Guest")
        verify(shown(window, "userCardCaption"))
        verify(shown(window, "signInItem"))
        verify(!shown(window, "signOutItem"))
        verify(shown(window, "signedOutHero"))
        verify(!shown(window, "refreshProfile"))
    }

    // Signing out makes the window's state anew while the window still shows
    // the old one: the pane and the section switch to it without a warning.
    function test_signingOutRebuildsTheStateQuietly_data() {
        return [
            { tag: "Appearance", section: DeskAccountSection.Appearance, shows: "themeTile0" },
            { tag: "Notifications", section: DeskAccountSection.Notifications, shows: "bannersSwitch" },
            { tag: "Security", section: DeskAccountSection.Security, shows: "devicesRow" }
        ]
    }
    function test_signingOutRebuildsTheStateQuietly(data) {
        const window = open(data.section)
        const before = window.account
        DeskAccountFixture.signOutAndRebuild()
        verify(window.account !== null)
        verify(window.account !== before, "a new state")
        compare(window.account.section, data.section)
        compare(findChild(window, "userCardName").text, "Guest")
        verify(shown(window, "signInItem"))
        tryVerify(() => shown(window, data.shows), 1000)
    }

    function test_verifiedUserHasTheMarkAndNoPrompt() {
        DeskAccountFixture.signIn(true)
        const window = open(DeskAccountSection.Profile)
        verify(shown(window, "verifiedMark"))
        verify(!shown(window, "verifyGroup"))
        compare(findChild(window, "userCardName").text, "Asha Gurung")
    }

    function test_sidePaneHidesBelow640() {
        const window = open(DeskAccountSection.Profile)
        verify(shown(window, "deskSplitSide"))
        window.width = 639
        verify(!shown(window, "deskSplitSide"))
    }

    function test_rendersEverySectionInBothThemes() {
        const sections = [
            { section: DeskAccountSection.Profile, name: "Profile" },
            { section: DeskAccountSection.Appearance, name: "Appearance" },
            { section: DeskAccountSection.Portfolio, name: "Portfolio" },
            { section: DeskAccountSection.Notifications, name: "Notifications" },
            { section: DeskAccountSection.Security, name: "Security" },
            { section: DeskAccountSection.Support, name: "Support" },
            { section: DeskAccountSection.About, name: "About" }
        ]
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const suffix = mode === darkMode ? "dark" : "light"
            for (const s of sections) {
                const window = open(s.section)
                wait(150)
                verify(kitRenders.save(window, "DeskAccountWindow-" + s.name + "-" + suffix), s.name)
                window.destroy()
            }
            const guest = open(DeskAccountSection.Profile)
            DeskAccountFixture.signOut()
            wait(150)
            verify(kitRenders.save(guest, "DeskAccountWindow-Guest-" + suffix))
            guest.destroy()
            const loading = open(DeskAccountSection.Profile)
            DeskAccountFixture.loading()
            verify(shown(loading, "profileSkeleton"))
            verify(!shown(loading, "refreshProfile"))
            verify(kitRenders.save(loading, "DeskAccountWindow-Loading-" + suffix))
            loading.destroy()
            DeskAccountFixture.signIn(false)
        }
    }
}
