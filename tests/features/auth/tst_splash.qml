import QtQuick
import QtTest
import Tessaron.Routing
import Tessaron.Auth

TestCase {
    id: testCase
    name: "SplashPage"
    when: windowShown
    width: 520
    height: 720

    AppRouterWatch { id: routerWatch }
    UserWatch { id: user }

    function test_nobodySignedIn_goesToTheSignInPage() {
        routerWatch.value.go("/splash")
        const page = createTemporaryObject(Qt.createComponent(pages.url("SplashPage")), testCase,
                                           { router: routerWatch.value, width: 520, height: 720 })
        verify(page !== null)
        compare(page.objectName, "app-splash-root")
        tryCompare(routerWatch.value, "currentLocation", "/login", 2000)
    }
}
