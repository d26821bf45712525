import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Services

// "Customize Trading Desk": the fixed tools under "PINNED", then every tool
// that can be pinned, by section, ticked when pinned. A tap pins or unpins
// and the sheet stays open. Dragging the header resizes the sheet, and so
// does dragging the list: it grows the sheet before it scrolls, and pulling
// it down from its top shrinks the sheet.
Rectangle {
    id: root
    objectName: "tradingDeskEditSheet"

    property var sheet: null
    property TradingDeskNotifier desk: null
    readonly property var groups: ServicesCatalogue.addableGroups()
    readonly property var fixedItems: ServicesCatalogue.deskItems([])

    signal pinRequested(string title)

    readonly property bool atFullHeight: sheet === null || sheet.fraction >= sheet.maxFraction
    property real dragStart: 0
    function beginDrag() {
        if (sheet)
            dragStart = sheet.fraction
    }
    // Moves the sheet's top by dy pixels (down when positive) from where the drag began.
    function dragBy(dy) {
        if (!sheet || !sheet.parent)
            return
        const next = dragStart - dy / sheet.parent.height
        sheet.fraction = Math.max(sheet.minFraction, Math.min(sheet.maxFraction, next))
    }

    color: AppColors.card
    radius: DesignMetrics.w(18)

    // Square lower corners under the rounded top.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 2
        color: AppColors.card
    }

    component Caption: Text {
        Layout.fillWidth: true
        Layout.leftMargin: DesignMetrics.w(20)
        Layout.topMargin: DesignMetrics.w(12)
        Layout.bottomMargin: DesignMetrics.w(4)
        color: AppColors.textTertiary
        font.pixelSize: DesignMetrics.sp(11)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    component ToolRow: Item {
        id: row
        property string title
        property string icon
        property string mark
        property color titleColor: AppColors.textPrimary
        property color markColor: AppColors.textTertiary
        property bool tappable: false
        signal tapped()
        Layout.fillWidth: true
        implicitHeight: DesignMetrics.w(48)
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: DesignMetrics.w(20)
            anchors.rightMargin: DesignMetrics.w(20)
            spacing: DesignMetrics.w(12)
            Item {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                AppIcon { anchors.centerIn: parent; name: row.icon; size: 22; color: AppColors.iconColor }
            }
            Text {
                Layout.fillWidth: true
                text: row.title
                color: row.titleColor
                font.pixelSize: DesignMetrics.sp(14)
                elide: Text.ElideRight
            }
            AppIcon { objectName: "mark"; name: row.mark; size: 20; color: row.markColor }
        }
        MouseArea {
            anchors.fill: parent
            enabled: row.tappable
            cursorShape: Qt.PointingHandCursor
            onClicked: row.tapped()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "dragHeader"
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + DesignMetrics.w(40)

            DragHandler {
                target: null
                xAxis.enabled: false
                onActiveChanged: if (active) root.beginDrag()
                onTranslationChanged: if (active) root.dragBy(translation.y)
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: DesignMetrics.w(10)
                width: DesignMetrics.w(36)
                height: 4
                radius: 2
                color: AppColors.border
            }

            RowLayout {
                id: header
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: DesignMetrics.w(26)
                anchors.leftMargin: DesignMetrics.w(20)
                anchors.rightMargin: DesignMetrics.w(16)
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        text: "Customize Trading Desk"
                        color: AppColors.textPrimary
                        font.pixelSize: DesignMetrics.sp(17)
                        font.weight: Font.Bold
                    }
                    Text {
                        text: "Add shortcuts to your Trading Desk"
                        color: AppColors.textTertiary
                        font.pixelSize: DesignMetrics.sp(12)
                    }
                }
                Item {
                    objectName: "closeButton"
                    implicitWidth: 40
                    implicitHeight: 40
                    AppIcon { anchors.centerIn: parent; name: "x"; size: 22; color: AppColors.textSecondary }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: if (root.sheet) root.sheet.close()
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: "Close"
                }
            }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: AppColors.divider }

        Flickable {
            id: editList
            objectName: "editList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: list.implicitHeight + DesignMetrics.w(24)
            ScrollBar.vertical: ScrollBar {}
            // Below its full height the sheet takes the list's drags; at it,
            // the list scrolls, and a pull past its top shrinks the sheet.
            interactive: root.atFullHeight || dragging
            boundsBehavior: Flickable.DragOverBounds
            boundsMovement: Flickable.StopAtBounds

            // Where the pointer was when the pull past the top began; the
            // sheet follows the pointer from there (the list moves with it).
            property real pullFrom: NaN
            function followPull() {
                if (!dragging) {
                    pullFrom = NaN
                } else if (isNaN(pullFrom)) {
                    if (verticalOvershoot < 0) {
                        pullFrom = pointer.point.scenePosition.y
                        root.beginDrag()
                    }
                } else {
                    root.dragBy(Math.max(0, pointer.point.scenePosition.y - pullFrom))
                }
            }
            onDraggingChanged: followPull()
            onVerticalOvershootChanged: followPull()

            DragHandler {
                target: null
                xAxis.enabled: false
                enabled: !editList.interactive
                onActiveChanged: if (active) root.beginDrag()
                onTranslationChanged: if (active) root.dragBy(translation.y)
            }

            ColumnLayout {
                id: list
                width: parent.width
                spacing: 0

                Caption { text: "PINNED" }
                Repeater {
                    model: root.fixedItems
                    ToolRow {
                        required property var modelData
                        title: modelData.title
                        icon: modelData.icon
                        mark: "pin"
                        titleColor: AppColors.textSecondary
                    }
                }
                Repeater {
                    model: root.groups
                    ColumnLayout {
                        id: group
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 0
                        Caption { text: group.modelData.label.toUpperCase() }
                        Repeater {
                            model: group.modelData.items
                            ToolRow {
                                required property var modelData
                                readonly property bool pinned: root.desk !== null
                                                               && root.desk.titles.indexOf(modelData.title) >= 0
                                objectName: "addable:" + modelData.title
                                title: modelData.title
                                icon: modelData.icon
                                mark: pinned ? "check-circle-2" : "circle-plus"
                                markColor: pinned ? "#009E72" : AppColors.textTertiary
                                tappable: true
                                onTapped: root.pinRequested(modelData.title)
                            }
                        }
                    }
                }
            }
        }
    }

    // Watches the pointer over the whole sheet without taking it from anything.
    Item {
        anchors.fill: parent
        PointHandler {
            id: pointer
            onPointChanged: editList.followPull()
        }
    }
}
