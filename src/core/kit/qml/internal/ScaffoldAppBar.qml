import QtQuick
import Tessaron.Core
import Tessaron.Routing
import Tessaron.Theme
import Tessaron.Kit

// The flat page bar of AnimatedScaffold: a back arrow that pops the current
// route, then the title and an optional second line, in the theme's page-bar
// colours.
Rectangle {
    id: bar

    property string title
    property string subtitle
    property real toolbarHeight: 56
    readonly property color foreground: AppTheme.appBarForeground

    implicitHeight: toolbarHeight
    color: AppTheme.appBarBackground

    AppRouterWatch { id: routerWatch }

    Item {
        id: back
        objectName: "scaffoldBack"
        width: 48
        height: parent.height
        AppIcon {
            anchors.centerIn: parent
            name: "chevron-left"
            size: DesignMetrics.sp(20)
            color: bar.foreground
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: if (routerWatch.value) routerWatch.value.pop()
        }
    }

    Column {
        anchors.left: back.right
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter

        AppText {
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 1
            text: bar.title
            style: AppTextStyle.text16Bold.spaceGrotesk.color(bar.foreground)
        }

        AppText {
            visible: bar.subtitle !== ""
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 1
            text: bar.subtitle
            style: AppTextStyle.text12Regular.poppins.textTertiary
        }
    }
}
