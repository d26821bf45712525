import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// One setup in the learn sheet: its icon, title and short line; a tap on the
// header opens its longer explanation and tints the border in its tone.
ScannerPanel {
    id: card

    // { key, title, icon, tone, line, detail }
    property var setup: null
    property bool expanded: false

    signal selectionClick()

    readonly property color tone: setup ? AppColors[setup.tone] : AppColors.brandGreen

    objectName: "explainer_" + (setup ? setup.key : "")
    inset: DesignMetrics.w(14)
    radius: DesignMetrics.w(14)
    border.color: expanded ? AppColors.withOpacityFactor(tone, 0.3) : AppColors.border

    Column {
        width: parent.width

        AbstractButton {
            id: header
            objectName: "explainerHeader"
            width: parent.width
            height: DesignMetrics.w(30)
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: card.setup ? card.setup.title : ""
            Accessible.checkable: true
            Accessible.checked: card.expanded
            onClicked: {
                card.selectionClick()
                card.expanded = !card.expanded
            }
            contentItem: Item {
                Rectangle {
                    id: tile
                    width: DesignMetrics.w(30)
                    height: width
                    radius: DesignMetrics.w(9)
                    color: AppColors.withOpacityFactor(card.tone, 0.12)
                    SwingIcon {
                        anchors.centerIn: parent
                        code: card.setup ? card.setup.icon : 0
                        size: DesignMetrics.sp(15)
                        color: card.tone
                    }
                }
                AppText {
                    objectName: "explainerTitle"
                    anchors.left: tile.right
                    anchors.leftMargin: DesignMetrics.w(10)
                    anchors.right: chevron.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: card.setup ? card.setup.title : ""
                    style: AppTextStyle.text13SemiBold.textPrimary
                }
                AppIcon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: DesignMetrics.sp(16)
                    color: AppColors.textTertiary
                    rotation: card.expanded ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 200 } }
                }
            }
        }
        Item { width: 1; height: DesignMetrics.w(9) }
        AppText {
            objectName: "explainerLine"
            width: parent.width
            wrapMode: Text.WordWrap
            text: card.setup ? card.setup.line : ""
            style: AppTextStyle.text12Regular.textSecondary.height(1.5)
        }
        Item {
            id: detailSlot
            width: parent.width
            height: card.expanded ? detailBox.height + DesignMetrics.w(10) : 0
            clip: true
            Behavior on height { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
            Rectangle {
                id: detailBox
                objectName: "explainerDetail"
                y: DesignMetrics.w(10)
                width: parent.width
                height: detailText.implicitHeight + 2 * DesignMetrics.w(11)
                radius: DesignMetrics.w(9)
                color: AppColors.surface
                visible: card.expanded
                opacity: card.expanded ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 220 } }
                AppText {
                    id: detailText
                    x: DesignMetrics.w(11)
                    y: DesignMetrics.w(11)
                    width: parent.width - 2 * DesignMetrics.w(11)
                    wrapMode: Text.WordWrap
                    text: card.setup ? card.setup.detail : ""
                    style: AppTextStyle.text11Regular.textSecondary.height(1.55)
                }
            }
        }
    }
}
