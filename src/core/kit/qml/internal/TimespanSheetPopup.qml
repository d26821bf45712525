import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The sheet TimespanSelectionSheet.show opens: a modal bottom sheet listing
// the options, the current one in brand green with a filled check.
Popup {
    id: sheet
    objectName: "timespanSheet"

    property var options: []
    property var current
    // What the promise gets: the tapped option's value, else undefined.
    property var chosen: undefined
    property var resolveWith: null
    // 0 hidden below the window, 1 fully up; a drag moves it down by dragOffset.
    property real shown: 0
    property real dragOffset: 0

    readonly property color handleGrey: "#9ca3af"

    function start(currentValue, optionList) {
        current = currentValue
        options = optionList
        return new Promise(resolve => {
            sheet.resolveWith = resolve
            sheet.open()
        })
    }

    function choose(value) {
        chosen = value
        close()
    }

    function finish() {
        const resolve = resolveWith
        resolveWith = null
        if (resolve)
            resolve(chosen)
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: parent ? Math.min(parent.width, 640) : 0
    height: parent ? Math.min(implicitHeight, parent.height) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height * shown + dragOffset : 0

    Overlay.modal: Rectangle { color: "#8a000000"; opacity: sheet.shown }

    enter: Transition {
        NumberAnimation { property: "shown"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "shown"; to: 0; duration: 200; easing.type: Easing.InCubic }
    }

    onClosed: finish()
    Component.onDestruction: finish()

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: DesignMetrics.w(16)
            color: AppColors.background
            antialiasing: true
        }
        // Square bottom corners.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 2
            color: AppColors.background
        }
    }

    contentItem: Column {
        clip: true

        // The drag handle and the header: dragging them down far enough closes the sheet.
        Item {
            id: grip
            width: parent.width
            height: handle.y + handle.height + DesignMetrics.w(8) + header.height

            Rectangle {
                id: handle
                y: DesignMetrics.w(12)
                anchors.horizontalCenter: parent.horizontalCenter
                width: DesignMetrics.w(40)
                height: DesignMetrics.w(4)
                radius: DesignMetrics.w(2)
                color: AppColors.withOpacityFactor(sheet.handleGrey, 0.3)
            }

            Item {
                id: header
                y: handle.y + handle.height + DesignMetrics.w(8)
                width: parent.width
                height: DesignMetrics.w(4) + closeButton.height

                AppText {
                    objectName: "timespanTitle"
                    x: DesignMetrics.w(16)
                    anchors.verticalCenter: closeButton.verticalCenter
                    style: AppTextStyle.text16Bold.textPrimary
                    text: qsTr("Select Timespan")
                }

                Item {
                    id: closeButton
                    objectName: "timespanClose"
                    y: DesignMetrics.w(4)
                    anchors.right: parent.right
                    anchors.rightMargin: DesignMetrics.w(4)
                    width: 48
                    height: 48

                    Rectangle {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        radius: 20
                        color: AppColors.textSecondary
                        opacity: closeTap.pressed ? 0.16 : closeHover.hovered ? 0.08 : 0
                    }
                    AppIcon { anchors.centerIn: parent; name: "x"; size: 24; color: AppColors.textSecondary }
                    HoverHandler { id: closeHover; cursorShape: Qt.PointingHandCursor }
                    TapHandler { id: closeTap; onTapped: sheet.close() }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Close")
                }
            }

            DragHandler {
                target: null
                xAxis.enabled: false
                onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (active)
                        return
                    if (sheet.dragOffset > sheet.height / 4)
                        sheet.close()
                    else
                        sheet.dragOffset = 0
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: AppColors.withOpacityFactor(sheet.handleGrey, 0.2)
        }

        Repeater {
            model: sheet.options

            Item {
                id: row

                readonly property bool isCurrent: modelData.value === sheet.current

                objectName: "timespanRow_" + index
                width: parent.width
                height: 56

                Rectangle {
                    anchors.fill: parent
                    color: AppColors.textPrimary
                    opacity: rowTap.pressed ? 0.08 : rowHover.hovered ? 0.04 : 0
                }
                AppText {
                    objectName: "timespanLabel"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    style: AppTextStyle.text14Medium.color(row.isCurrent ? AppColors.brandGreen : AppColors.textPrimary)
                    text: modelData.label
                }
                // A filled check circle: the icon font draws outlines only.
                Rectangle {
                    objectName: "timespanCheck"
                    visible: row.isCurrent
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 10
                    color: AppColors.brandGreen
                    antialiasing: true

                    AppIcon { anchors.centerIn: parent; name: "check"; size: 14; heavy: true; color: "white" }
                }
                HoverHandler { id: rowHover; cursorShape: Qt.PointingHandCursor }
                TapHandler { id: rowTap; onTapped: sheet.choose(modelData.value) }
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.label
            }
        }

        Item {
            width: parent.width
            height: DesignMetrics.w(16)
        }
    }
}
