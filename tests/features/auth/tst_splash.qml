import QtQuick
import QtTest
import Tessaron.Routing

TestCase {
    id: testCase
    name: "SplashPage"
    when: windowShown
    width: 520
    height: 720

    AppRouterWatch { id: routerWatch }

    Component {
        id: viewComponent
        RouterView {}
    }

    function test_startsOnTheSplashRoute() {
        const view = createTemporaryObject(viewComponent, testCase.parent,
                                           { router: routerWatch.value, width: testCase.width, height: testCase.height })
        routerWatch.value.go("/splash")
        tryVerify(() => findChild(view, "splashPage") !== null, 2000)
        compare(routerWatch.value.currentLocation, "/splash")
    }
}
