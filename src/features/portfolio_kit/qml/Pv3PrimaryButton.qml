import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The filled button of the portfolio sheets. Enabled with an action and not
// busy; busy shows a white spinner in place of the icon. A disabled or busy
// button is drawn at half opacity without its shadow and neither shrinks,
// clicks nor reacts.
Item {
    id: button

    property string label
    property var action: null
    property string icon
    property bool busy: false
    property color color: AppColors.brandGreen
    property bool fullWidth: true
    readonly property bool enabledNow: typeof action === "function" && !busy

    signal selectionClick()

    implicitWidth: fullWidth ? (parent ? parent.width : row.implicitWidth + DesignMetrics.w(40))
                             : row.implicitWidth + DesignMetrics.w(40)
    implicitHeight: DesignMetrics.w(52)
    opacity: enabledNow ? 1 : 0.5
    Behavior on opacity { NumberAnimation { duration: 180 } }

    Pv3Pressable {
        id: press
        objectName: "pv3PrimaryPress"
        anchors.fill: parent
        tapAction: button.enabledNow ? () => button.action() : null
        onSelectionClick: button.selectionClick()
        // The pressable is the Tab stop and what a reader hears.
        accessibleName: button.label
        focusRadius: DesignMetrics.w(14)

        Item {
            width: press.width
            height: press.height

            BoxShadow {
                objectName: "pv3PrimaryShadow"
                anchors.fill: box
                visible: button.enabledNow
                radius: box.radius
                color: AppColors.withOpacityFactor(button.color, 0.28)
                blur: 8
                offsetY: 4
            }
            Rectangle {
                id: box
                anchors.fill: parent
                radius: DesignMetrics.w(14)
                color: button.color
            }
            Row {
                id: row
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                ProgressRing {
                    objectName: "pv3PrimarySpinner"
                    visible: button.busy
                    width: DesignMetrics.w(18)
                    height: width
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppIcon {
                    objectName: "pv3PrimaryIcon"
                    visible: !button.busy && button.icon !== ""
                    name: button.icon
                    size: DesignMetrics.w(18)
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                AppText {
                    objectName: "pv3PrimaryLabel"
                    text: button.label
                    style: AppTextStyle.text14Bold.poppins
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
