import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Services

// A tool's actions: open it, pin it to or remove it from the Trading Desk,
// or edit the desk. The desk action follows the desk while the sheet is open.
Item {
    id: root
    objectName: "serviceActionsSheet"

    property var sheet: null
    property string title
    property TradingDeskNotifier desk: null
    readonly property var item: ServicesCatalogue.item(title)
    readonly property bool fixed: ServicesCatalogue.isFixed(title)
    readonly property bool pinned: desk !== null && desk.titles.indexOf(title) >= 0
    readonly property bool full: desk !== null && desk.full

    signal openRequested(string title)
    signal pinRequested(string title)
    signal editRequested()

    function close() {
        if (sheet)
            sheet.close()
    }

    implicitHeight: column.implicitHeight + DesignMetrics.w(12)
    clip: true

    // Rounded at the top only: the panel runs on past the bottom edge.
    Rectangle {
        width: parent.width
        height: parent.height + radius
        color: AppColors.background
        radius: DesignMetrics.w(18)
        border.color: AppColors.border
        border.width: 1
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: DesignMetrics.w(10)
            width: DesignMetrics.w(36)
            height: 4
            radius: 2
            color: AppColors.border
        }

        RowLayout {
            objectName: "header"
            Layout.fillWidth: true
            Layout.margins: DesignMetrics.w(18)
            spacing: DesignMetrics.w(12)

            AppIcon {
                visible: root.item.icon !== undefined && root.item.icon !== ""
                name: root.item.icon || ""
                size: DesignMetrics.w(26)
                color: AppColors.iconColor
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "sheetTitle"
                    Layout.fillWidth: true
                    text: root.title
                    color: AppColors.textPrimary
                    font.pixelSize: DesignMetrics.sp(15)
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "sheetDescription"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.item.description || ""
                    color: AppColors.textTertiary
                    font.pixelSize: DesignMetrics.sp(12)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }

        Rectangle { Layout.fillWidth: true; height: 1; color: AppColors.border }

        ServiceActionTile {
            objectName: "openAction"
            icon: "arrow-up-right"
            label: "Open " + root.title
            tint: AppColors.textPrimary
            onActivated: { root.close(); root.openRequested(root.title) }
        }
        ServiceActionTile {
            objectName: "deskAction"
            icon: root.fixed ? "lock" : root.pinned ? "pin-off" : root.full ? "ban" : "pin"
            label: root.fixed ? "Always on your desk"
                 : root.pinned ? "Remove from Trading Desk"
                 : !root.full ? "Pin to Trading Desk" : "Trading Desk is full"
            tint: root.fixed ? AppColors.textTertiary
                : root.pinned ? AppColors.loss
                : !root.full ? "#009E72" : AppColors.textTertiary
            enabled: !root.fixed && (root.pinned || !root.full)
            onActivated: { root.close(); root.pinRequested(root.title) }
        }
        ServiceActionTile {
            objectName: "editAction"
            icon: "settings-2"
            label: "Edit Trading Desk"
            tint: AppColors.textPrimary
            onActivated: { root.close(); root.editRequested() }
        }
        Item { Layout.preferredHeight: DesignMetrics.w(8) }
    }
}
