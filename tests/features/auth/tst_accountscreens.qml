import QtQuick
import QtTest
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DeskAccount

TestCase {
    id: testCase
    name: "AccountScreens"
    when: windowShown
    width: 1200
    height: 760

    Component {
        id: scopeComponent
        DeskScope {
            property alias source: loader.source
            width: 1200
            height: 760
            availableWidth: 1200
            Loader { id: loader; anchors.fill: parent }
        }
    }

    function test_desktopLayoutOpensTheAccountWindowOnThePagesSection() {
        const cases = [
            { page: "ProfileScreen", section: DeskAccountSection.Profile },
            { page: "SettingsScreen", section: DeskAccountSection.Appearance },
            { page: "NotificationSettingsScreen", section: DeskAccountSection.Notifications }
        ]
        for (const c of cases) {
            const scope = createTemporaryObject(scopeComponent, testCase, { active: true, source: pages.url(c.page) })
            tryVerify(() => findChild(scope, "deskAccountWindow") !== null, 2000, c.page)
            const window = findChild(scope, "deskAccountWindow")
            tryVerify(() => window.account !== null, 1000, c.page)
            compare(window.account.section, c.section, c.page)
            scope.destroy()
        }
    }

    function test_phoneLayoutKeepsThePlaceholder() {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: false, source: pages.url("SettingsScreen") })
        tryVerify(() => findChild(scope, "placeholderPage") !== null, 2000)
        compare(findChild(scope, "deskAccountWindow"), null)
    }
}
