import QtQuick
import QtTest
import Tessaron.Auth
import Tessaron.Theme

TestCase {
    id: testCase
    name: "SignOutFlow"
    when: windowShown
    width: 640
    height: 420

    readonly property int lightMode: 1
    readonly property int darkMode: 2
    property var answer: "pending"

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Rectangle {
            width: 640
            height: 420
            color: AppColors.background
            Text { anchors.centerIn: parent; text: "Profile"; color: AppColors.textPrimary }
        }
    }

    function shown(name) {
        const item = findChild(testCase.Window.contentItem, name)
        return item !== null && item.visible
    }

    function showTheme(mode, dark) {
        theme.value.setThemeMode(mode)
        tryCompare(AppColors, "isDark", dark)
    }

    function test_a_stayOrDismissChangesNothing() {
        for (const how of ["stay", "escape"]) {
            const page = createTemporaryObject(pageComponent, testCase)
            answer = "pending"
            SignOutFlow.confirmAndLogout(true, page).then(done => testCase.answer = done)
            tryVerify(() => shown("signOutTitle"), 2000, how)
            compare(findChild(testCase.Window.contentItem, "signOutTitle").text, "Sign out?")
            if (how === "stay")
                mouseClick(findChild(testCase.Window.contentItem, "signOutStay"))
            else
                keyClick(Qt.Key_Escape)
            tryCompare(testCase, "answer", false, 2000, how)
            verify(!shown("signingOutText"), how)
            tryVerify(() => !shown("signOutTitle"), 2000, how)
        }
    }

    function test_b_questionRenders_data() {
        return [
            { tag: "light", mode: lightMode, dark: false },
            { tag: "dark", mode: darkMode, dark: true }
        ]
    }

    function test_b_questionRenders(data) {
        showTheme(data.mode, data.dark)
        const page = createTemporaryObject(pageComponent, testCase)
        SignOutFlow.confirmAndLogout(true, page)
        tryVerify(() => shown("signOutTitle"), 2000)
        wait(350) // the dim settles
        verify(kitRenders.save(testCase.Window.contentItem, "SignOutQuestion-" + data.tag))
        keyClick(Qt.Key_Escape)
        tryVerify(() => !shown("signOutTitle"), 2000)
    }

    // Without the question (the device gate's way) the cover comes at once and
    // stays while the steps run; the page going takes it along.
    function test_c_coverRenders_data() {
        return test_b_questionRenders_data()
    }

    function test_c_coverRenders(data) {
        showTheme(data.mode, data.dark)
        const page = createTemporaryObject(pageComponent, testCase)
        SignOutFlow.confirmAndLogout(false, page)
        tryVerify(() => shown("signingOutText"), 2000)
        verify(!shown("signOutTitle"))
        compare(findChild(testCase.Window.contentItem, "signingOutText").text, "Signing out\u2026")
        verify(kitRenders.save(testCase.Window.contentItem, "SigningOut-" + data.tag))
        page.destroy()
        tryVerify(() => !shown("signingOutText"), 2000)
    }
}
