import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.Ipo

// "Apply Now" of an open issue: the apply sheet, or with no MeroShare login
// saved, a word and the credentials page. A vault that could not be read
// opens the sheet, which says so.
Rectangle {
    id: button
    objectName: "applyNow"

    property var issue

    readonly property bool present: logins.value ? logins.value.hasMeroShare : true

    implicitHeight: 44
    radius: 10
    color: present ? "#00C853" : Qt.alpha(AppColors.textTertiary, 0.3)

    MeroShareLoginsWatch { id: logins }

    // Over the window, so that the sheet outlives a card scrolled away.
    function showApplyBottomSheet() {
        const host = button.Window.window ? button.Window.window.contentItem : button
        return sheetHost.createObject(host, { destroyOnClose: true }).presentWith(sheetBody)
    }
    Component {
        id: sheetHost
        AppBottomSheet { initialSize: 0.85; minSize: 0.5; maxSize: 0.95; maxWidth: 720 }
    }
    Component {
        id: sheetBody
        ApplySheet { Component.onCompleted: issue = button.issue }
    }
    AppRouterWatch { id: appRouter }

    AppText {
        anchors.centerIn: parent
        text: "Apply Now"
        style: AppTextStyle.text14Bold.color("white")
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (button.present) {
                button.showApplyBottomSheet()
                return
            }
            SnackBar.showErrorSnackBar(button, "Add a MeroShare login first")
            if (appRouter.value)
                appRouter.value.pushLocation("/credentials")
        }
    }
}
