import QtQuick
import Tessaron.Core
import Tessaron.DeskFrame
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit

// The flat bar at the top of a mobile page: a leading control (by default a
// back arrow that pops `router`), the title with an optional subtitle, and the
// `actions` at the trailing end. The router is the application's unless the
// page hands it its own (a workspace pane's). On a page of the application's
// router in the desktop layout the shell's top bar already shows the title
// and the back control: the bar keeps only its actions and a page's own
// leading control (a step back, not the router's) there, and takes no room
// without them; a subtitle keeps its title above it, as alone it reads as a
// bar scrolled half away.
Rectangle {
    id: bar

    property string title
    property string subtitle
    property Component leading: null // replaces the back arrow
    property alias actions: actionRow.data
    property real toolbarHeight: 56
    property color backgroundColor: AppColors.appBarBackground
    property color foregroundColor: AppColors.textPrimary
    property Router router: appRouter.value

    // The leading slot's width and the gaps around the title.
    readonly property real leadingWidth: 56
    readonly property real titleSpacing: 16

    readonly property bool inDeskFrame: DesktopLayout.isActive && router !== null && router === appRouter.value
    readonly property bool ownLeading: leading !== null
    readonly property bool keptInDeskFrame: subtitle !== "" || actionRow.children.length > 0 || ownLeading

    readonly property bool titleShown: !inDeskFrame || subtitle !== ""

    implicitHeight: inDeskFrame && subtitle === "" ? (keptInDeskFrame ? 44 : 0) : toolbarHeight
    visible: !inDeskFrame || keptInDeskFrame
    color: backgroundColor

    AppRouterWatch { id: appRouter }

    Component {
        id: backButton
        Item {
            objectName: "backButton"
            implicitWidth: 48
            implicitHeight: 48
            Accessible.role: Accessible.Button
            Accessible.name: "Back"
            Accessible.onPressAction: if (bar.router) bar.router.pop()

            AppIcon {
                anchors.centerIn: parent
                name: "chevron-left"
                size: DesignMetrics.sp(20)
                color: bar.foregroundColor
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: if (bar.router) bar.router.pop()
            }
        }
    }

    Loader {
        id: leadingSlot
        objectName: "leading"
        active: !bar.inDeskFrame || bar.ownLeading
        anchors.verticalCenter: parent.verticalCenter
        x: (bar.leadingWidth - width) / 2
        sourceComponent: bar.leading ? bar.leading : backButton
    }

    Column {
        anchors {
            left: parent.left
            leftMargin: bar.inDeskFrame && !bar.ownLeading ? bar.titleSpacing : bar.leadingWidth + bar.titleSpacing
            right: actionRow.left
            rightMargin: bar.titleSpacing
            verticalCenter: parent.verticalCenter
        }

        AppText {
            objectName: "title"
            visible: bar.titleShown
            width: parent.width
            text: bar.title
            // Titles may be outside text (a symbol from a link): never markup.
            textFormat: Text.PlainText
            style: AppTextStyle.text16Bold.spaceGrotesk.color(bar.foregroundColor)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        AppText {
            objectName: "subtitle"
            width: parent.width
            visible: bar.subtitle !== ""
            text: bar.subtitle
            textFormat: Text.PlainText
            style: AppTextStyle.text12Regular.poppins.textTertiary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Row {
        id: actionRow
        anchors {
            right: parent.right
            verticalCenter: parent.verticalCenter
        }
    }
}
