import QtQuick
import QtTest

// Nothing leaves the machine: the setup fails the test that reaches for a host
// off it. 0.0.0.0 is no loopback host to Qt, yet Linux connects it here, so the
// requests stay on this machine even without the guard.
TestCase {
    id: testCase
    name: "OffThisMachine"

    Component {
        id: imageComponent
        Image { source: "http://0.0.0.0:9/logo.png" }
    }

    function test_aRequestOffThisMachineFailsTheTest_data() {
        return [ { tag: "script request" }, { tag: "image of a page" } ]
    }

    function test_aRequestOffThisMachineFailsTheTest(data) {
        expectFail(data.tag, "the setup fails a test that reaches off this machine")
        if (data.tag === "script request") {
            const request = new XMLHttpRequest()
            request.open("GET", "http://0.0.0.0:9/")
            request.send()
            tryVerify(() => request.readyState === XMLHttpRequest.DONE, 5000)
        } else {
            // The image reports its failed load as a warning, named by its
            // C++ class once another test of the run has loaded our modules.
            ignoreWarning(/QML (QQuick)?Image: /)
            const image = createTemporaryObject(imageComponent, testCase)
            tryVerify(() => image.status === Image.Error, 5000)
        }
    }
}
