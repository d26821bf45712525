import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PushPermission
import Tessaron.PushPermissionTesting

// The permission sheet as the guard shows it over a page, in each state of
// the push platform and both themes (pushpermission_qmltest.cpp).
TestCase {
    id: testCase
    name: "NotificationPermissionSheet"
    when: windowShown
    visible: true
    width: 412
    height: 900

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: pageComponent
        Item {
            property alias host: host
            width: testCase.width
            height: testCase.height
            NotificationPermissionHost { id: host }
        }
    }

    function overlay() { return testCase.Window.window.contentItem }
    function sheetPart(name) {
        let sheet = null
        tryVerify(() => (sheet = findChild(overlay(), "notificationPermissionSheet")) !== null && sheet.state !== "", 3000, "the sheet is open")
        tryVerify(() => sheet.height > 0 && sheet.visible, 2000)
        return name ? findChild(sheet, name) : sheet
    }
    function ask(page) {
        const answer = { done: false, value: undefined }
        page.host.requireFor("targetAlerts", "/target-alerts").then(v => { answer.done = true; answer.value = v })
        return answer
    }

    function cleanup() {
        theme.value.setThemeMode(lightMode)
    }

    function test_grantedAnswersAtOnceWithoutASheet() {
        PushPermissionFixture.reset("granted")
        const page = createTemporaryObject(pageComponent, testCase)
        const answer = ask(page)
        tryVerify(() => answer.done, 2000)
        compare(answer.value, true)
        compare(findChild(overlay(), "notificationPermissionSheet"), null)
    }

    function test_eachStateInBothThemes_data() {
        return [
            { tag: "not asked", state: "notAsked", button: "Enable Target Alerts", allowed: true, after: "granted", denies: 0 },
            { tag: "denied", state: "denied", button: "Enable Target Alerts", allowed: false, after: "permanentlyDenied", denies: 1 },
            { tag: "blocked", state: "permanentlyDenied", button: "Open Settings", allowed: false, after: "granted", denies: 0 },
        ]
    }
    function test_eachStateInBothThemes(data) {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            PushPermissionFixture.reset(data.state)
            const page = createTemporaryObject(pageComponent, testCase)
            const answer = ask(page)
            compare(sheetPart("permissionTitle").text, "Enable Target Alerts")
            compare(sheetPart("permissionEnable").label, data.button)
            const message = sheetPart("permissionMessage").text
            verify(data.state === "permanentlyDenied" ? message.startsWith("Notifications are turned off for Tessaron.")
                                                      : message === "Target and stoploss alerts only work when Tessaron can notify you.")
            waitForRendering(sheetPart())
            wait(300) // the sheet moves in
            mouseClick(sheetPart("permissionEnable"))
            if (data.state === "denied") {
                // Refused again: the sheet stays and now offers the settings.
                tryCompare(sheetPart(), "state", "permanentlyDenied")
                compare(sheetPart("permissionEnable").label, "Open Settings")
                mouseClick(sheetPart("permissionLater"))
            }
            tryVerify(() => answer.done, 3000)
            compare(answer.value, data.allowed)
            compare(PushPermissionFixture.state, data.after)
            compare(PushPermissionFixture.denyCount(), data.denies)
            tryVerify(() => findChild(overlay(), "notificationPermissionSheet") === null, 2000)
        }
    }

    function test_maybeLaterPutsItOff_andTheSameSurfaceWaits() {
        PushPermissionFixture.reset("notAsked")
        const page = createTemporaryObject(pageComponent, testCase)
        const first = ask(page)
        wait(300)
        mouseClick(sheetPart("permissionLater"))
        tryVerify(() => first.done, 2000)
        compare(first.value, false)
        compare(PushPermissionFixture.denyCount(), 1)
        tryVerify(() => findChild(overlay(), "notificationPermissionSheet") === null, 2000)
        const second = ask(page)
        tryVerify(() => second.done, 2000)
        compare(second.value, false, "within 30 seconds: no sheet")
        compare(findChild(overlay(), "notificationPermissionSheet"), null)
    }
}
