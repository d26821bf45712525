import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The filled button of the mobile pages. A button without an action is built
// with `enabled: false`; while `isLoading` it shows a progress ring in place
// of its content. In both cases it ignores taps and shows its fill at half
// alpha. Give it a width and height, or it takes its content's size.
Item {
    id: button

    property string label
    property string icon // a Lucide icon name shown before the label; none when empty
    // An appTextStyle; when none, the label is 16-point semibold Poppins in the
    // primary text colour and the progress ring is white.
    property var textStyle
    property color color: AppColors.brandGreen
    property real radius: 10
    property real horizontalPadding: DesignMetrics.w(8)
    property real verticalPadding: DesignMetrics.w(4)
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property bool isLoading: false

    signal pressed()

    readonly property bool interactive: enabled && !isLoading
    readonly property bool hasStyle: textStyle !== undefined && textStyle !== null
    readonly property appTextStyle labelStyle: hasStyle ? textStyle : AppTextStyle.text16SemiBold.textPrimary.poppins

    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: content.implicitHeight + topPadding + bottomPadding

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: if (button.interactive) button.pressed()

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: button.radius
        color: button.interactive ? button.color : AppColors.withOpacityFactor(button.color, 0.5)
    }

    Item {
        id: content
        x: button.leftPadding
        y: button.topPadding
        width: button.width - button.leftPadding - button.rightPadding
        height: button.height - button.topPadding - button.bottomPadding
        implicitWidth: button.isLoading ? spinner.width : row.implicitWidth
        implicitHeight: button.isLoading ? spinner.height : row.implicitHeight

        ProgressRing {
            id: spinner
            objectName: "spinner"
            anchors.centerIn: parent
            visible: button.isLoading
            width: DesignMetrics.w(24)
            height: DesignMetrics.w(24)
            strokeWidth: 2.5
            color: button.hasStyle && button.textStyle.hasColor ? button.textStyle.textColor : "white"
        }

        Row {
            id: row
            anchors.centerIn: parent
            visible: !button.isLoading
            spacing: DesignMetrics.w(8)

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.icon !== ""
                name: button.icon
                size: 20
            }
            AppText {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                style: button.labelStyle
                Accessible.ignored: true
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: button.interactive
        cursorShape: Qt.PointingHandCursor
        onClicked: button.pressed()
    }
}
