import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

// The filter chips (All, Gainers, Losers) and the list/grid switch.
Item {
    id: toolbar
    objectName: "pv2HoldingsToolbar"

    property int filter: 0
    property bool grid: false
    property color accent: "#009E72"
    property var labels: ["All", "Gainers", "Losers"]

    signal filterChosen(int filter)
    signal layoutToggled()
    signal selectionClick()

    implicitHeight: DesignMetrics.w(44)

    Flickable {
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: DesignMetrics.w(8)
        height: parent.height
        contentWidth: chips.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: chips
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(8)
            Repeater {
                model: toolbar.labels
                DeskAccessibleButton {
                    id: chip
                    required property string modelData
                    required property int index
                    readonly property bool current: index === toolbar.filter
                    objectName: "pv2Filter_" + modelData
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData
                    Accessible.checked: current
                    checkable: false
                    focusPolicy: Qt.StrongFocus
                    implicitWidth: label.implicitWidth + DesignMetrics.w(28)
                    implicitHeight: DesignMetrics.w(32)
                    onClicked: {
                        if (current)
                            return
                        toolbar.selectionClick()
                        toolbar.filterChosen(index)
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: chip.current ? Qt.rgba(toolbar.accent.r, toolbar.accent.g, toolbar.accent.b, 0.14) : "transparent"
                        border.width: chip.visualFocus ? 2 : 1
                        border.color: chip.current ? toolbar.accent : AppColors.border
                        Behavior on color { ColorAnimation { duration: 200 } }
                    }
                    contentItem: AppText {
                        id: label
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        style: AppTextStyle.text12Medium.poppins
                        color: chip.current ? toolbar.accent : AppColors.textSecondary
                        text: chip.modelData
                    }
                }
            }
        }
    }

    AbstractButton {
        id: toggle
        objectName: "pv2LayoutToggle"
        Accessible.role: Accessible.Button
        Accessible.name: toolbar.grid ? "Show as list" : "Show as grid"
        focusPolicy: Qt.StrongFocus
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: DesignMetrics.w(40)
        height: DesignMetrics.w(34)
        onClicked: {
            toolbar.selectionClick()
            toolbar.layoutToggled()
        }
        background: Rectangle {
            radius: DesignMetrics.w(10)
            color: AppColors.card
            border.width: toggle.visualFocus ? 2 : 1
            border.color: toggle.visualFocus ? toolbar.accent : AppColors.border
        }
        contentItem: Item {
            AppIcon {
                id: glyph
                anchors.centerIn: parent
                name: toolbar.grid ? "layout-grid" : "list"
                size: DesignMetrics.w(18)
                color: AppColors.textPrimary
                onNameChanged: swap.restart()
            }
            ParallelAnimation {
                id: swap
                NumberAnimation { target: glyph; property: "opacity"; from: 0; to: 1; duration: 220 }
                NumberAnimation { target: glyph; property: "rotation"; from: 306; to: 360; duration: 220 }
            }
        }
    }
}
