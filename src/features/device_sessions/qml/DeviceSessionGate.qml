import QtQuick
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.DeviceSessions

// The home route's page: shows its screen (the dashboard) only while this
// device holds one of the account's device slots, or while the splash's
// warm-up answer is still awaited; otherwise the gate's own views.
Item {
    id: page
    required property string screen
    property Router router

    DeviceSessionGateController {
        id: controller
        onSnackBarRequested: message => SnackBar.showSnackBar(page, message)
        onApprovalRequested: (deviceName, requestId) => page.offerApproval(deviceName, requestId)
        onSignOutRequested: page.runSignOut()
    }

    // The sign-out flow of the accounts feature, without its confirmation.
    function runSignOut() {
        try {
            const flow = Qt.createQmlObject(
                "import QtQml\nimport Tessaron.Auth\nQtObject { function run() { return SignOutFlow.confirmAndLogout(false) } }",
                page, "DeviceSessionGateSignOut")
            flow.run()
            flow.destroy()
        } catch (error) {
            console.warn("Sign-out flow unavailable:", error.message || error)
        }
    }

    function offerApproval(deviceName, requestId) {
        if (String(requestId).trim() === "")
            return
        if (!approvalSheet)
            approvalSheet = Qt.createComponent("DeviceApprovalSheet.qml")
        const sheet = approvalSheet.createObject(page, {
            objectName: "deviceApprovalSheet", gate: controller, deviceName: deviceName, requestId: requestId
        })
        if (sheet)
            sheet.open()
        else
            console.warn("Device approval sheet: " + approvalSheet.errorString())
    }

    // Made by address with the first request: every start passes the gate,
    // few are asked to approve a device.
    property Component approvalSheet: null

    RoutePageLoader {
        id: content
        anchors.fill: parent
        visible: controller.showsScreen
        source: controller.showsScreen ? controller.pageUrl(page.screen) : ""
        pageName: page.screen
        pageProperties: ({ router: page.router })
    }

    // Loaded by address while it shows: a start that goes straight to the
    // dashboard neither compiles nor builds the gate's own views.
    Loader {
        anchors.fill: parent
        active: !controller.showsScreen
        Component.onCompleted: setSource("GateScreen.qml", { gate: controller })
    }
}
