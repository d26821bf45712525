import QtQuick
import QtTest

// The page as a route opens it: from the address the build registered, over
// canned scans (examplescan_qmltest.cpp).
TestCase {
    id: testCase
    name: "ExampleScanPage"
    when: windowShown
    width: 400
    height: 600

    Component {
        id: loaderComponent
        Loader { source: pages.url("ExampleScanPage") }
    }

    function test_showsTheZoneRows_andAnotherZoneOnClick() {
        const loader = createTemporaryObject(loaderComponent, testCase.parent,
                                             { width: testCase.width, height: testCase.height })
        tryCompare(loader, "status", Loader.Ready)
        const list = findChild(loader.item, "rows")
        tryCompare(list, "count", 2)
        compare(list.model.get(0).symbol, "NABIL")

        mouseClick(findChild(loader.item, "overbought"))
        tryCompare(list, "count", 1)
        compare(list.model.get(0).symbol, "NICA")
        verify(!findChild(loader.item, "error").visible)
    }
}
