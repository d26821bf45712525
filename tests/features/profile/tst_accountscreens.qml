import QtQuick
import QtTest
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.DeskAccount

TestCase {
    id: testCase
    name: "AccountScreens"
    when: windowShown
    visible: true
    width: 1200
    height: 760

    AppRouterWatch { id: routerWatch }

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

    function test_phoneLayoutShowsThePhonePages() {
        const cases = [
            { page: "ProfileScreen", shown: "profilePhonePage" },
            { page: "SettingsScreen", shown: "settingsPhonePage" },
            { page: "NotificationSettingsScreen", shown: "notificationSettingsPhone" }
        ]
        for (const c of cases) {
            const scope = createTemporaryObject(scopeComponent, testCase, { active: false, source: pages.url(c.page) })
            tryVerify(() => findChild(scope, c.shown) !== null, 2000, c.page)
            compare(findChild(scope, "deskAccountWindow"), null, c.page)
            scope.destroy()
        }
    }

    function test_desktopWindowBorrowsTheProfileSheets() {
        const scope = createTemporaryObject(scopeComponent, testCase, { active: true, source: pages.url("ProfileScreen") })
        tryVerify(() => findChild(scope, "deskAccountWindow") !== null, 2000)
        const window = findChild(scope, "deskAccountWindow")
        tryVerify(() => window.account !== null, 1000)
        compare(window.account.flows.profileEditSheet.toString(), "qrc:/qt/qml/Tessaron/Profile/qml/ProfileEditSheet.qml")
        compare(window.account.flows.dataDeletionSheet.toString(),
                "qrc:/qt/qml/Tessaron/Profile/qml/DataDeletionRequestSheet.qml")
        compare(window.account.flows.devicesPage, "AccountDevicesPage")
    }

    function test_desktopDevicesAction_pushesTheDevicesPageOverTheRoute() {
        const router = routerWatch.value
        router.go("/settings")
        const scope = createTemporaryObject(scopeComponent, testCase, { active: true, source: pages.url("SettingsScreen") })
        tryVerify(() => findChild(scope, "deskAccountWindow") !== null, 2000)
        findChild(scope, "settingsScreen").router = router
        const window = findChild(scope, "deskAccountWindow")
        tryVerify(() => window.account !== null, 1000)
        window.openDevices() // the devices row's action
        tryCompare(router, "depth", 2)
        compare(router.stack.get(1).pageName, "AccountDevicesPage")
        compare(router.currentLocation, "/settings")
        verify(router.pop())
    }
}
