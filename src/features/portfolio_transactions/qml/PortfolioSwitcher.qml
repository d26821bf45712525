import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.PortfolioState
import Tessaron.PortfolioTransactions

// The strip of classic portfolio chips pinned under the classic pages: a tap
// selects a portfolio, a long press opens its actions (rename; delete while
// more than one is left), and "+" creates one while fewer than ten exist.
Rectangle {
    id: strip
    objectName: "portfolioSwitcher"

    // The bottom system inset the strip keeps clear of; none on the desktop.
    property real safeAreaBottom: 0

    implicitHeight: DesignMetrics.w(56) + safeAreaBottom
    color: AppColors.surface

    ClassicPortfoliosWatch { id: portfoliosWatch }
    SelectedPortfolioIdWatch { id: selectionWatch }
    ClassicPortfolioSheets { id: sheets; context: strip }
    readonly property var actions: sheets.actions
    readonly property var list: portfoliosWatch.value
    readonly property string selectedId: selectionWatch.value ? selectionWatch.value.selectedId : ""

    function select(id) {
        if (selectionWatch.value)
            selectionWatch.value.selectedId = id
    }
    function showCreateDialog() { sheets.showCreateDialog() }
    function showActions(id) { sheets.showActions(id) }
    function showRenameDialog(portfolio) { sheets.showRenameDialog(portfolio) }
    function showDeleteConfirmation(portfolio) { sheets.showDeleteConfirmation(portfolio) }

    Rectangle { width: parent.width; height: 1; color: AppColors.border }

    Item {
        id: bar
        x: DesignMetrics.w(12)
        y: 1
        width: parent.width - DesignMetrics.w(24)
        height: parent.height - 1 - strip.safeAreaBottom

        BusyIndicator {
            objectName: "switcherLoading"
            anchors.centerIn: parent
            height: DesignMetrics.w(28)
            width: height
            visible: running
            running: strip.list !== null && strip.list.loading && !strip.list.loaded
        }
        AppText {
            objectName: "switcherError"
            anchors.centerIn: parent
            visible: strip.list !== null && !strip.list.loading && strip.list.error !== "" && !strip.list.loaded
            text: "Error loading portfolios"
            style: AppTextStyle.text12Regular
            color: AppColors.textSecondary
        }
        ListView {
            id: chips
            objectName: "portfolioChips"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            visible: strip.list !== null && strip.list.loaded
            anchors.left: parent.left
            anchors.right: addButton.visible ? addButton.left : parent.right
            anchors.rightMargin: addButton.visible ? DesignMetrics.w(8) : 0
            anchors.verticalCenter: parent.verticalCenter
            height: DesignMetrics.w(36)
            orientation: ListView.Horizontal
            spacing: DesignMetrics.w(8)
            clip: true
            model: strip.list ? strip.list.rows : null
            delegate: PortfolioChip {
                required property var modelData
                objectName: "portfolioChip:" + modelData.name
                name: modelData.name
                isDefault: modelData.isDefault
                selected: modelData.id === strip.selectedId
                onTapped: strip.select(modelData.id)
                onLongPressed: strip.showActions(modelData.id)
            }
        }
        Rectangle {
            id: addButton
            objectName: "addPortfolioButton"
            visible: chips.visible && actions.canCreate
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.w(36)
            height: width
            radius: width / 2
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            Accessible.role: Accessible.Button
            Accessible.name: "Create portfolio"
            AppIcon { anchors.centerIn: parent; name: "plus"; size: DesignMetrics.w(18); color: AppColors.brandGreen }
            TapHandler { onTapped: strip.showCreateDialog() }
        }
    }
}
