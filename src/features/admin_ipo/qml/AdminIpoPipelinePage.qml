import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.AdminIpo

// "/admin/ipo-pipeline": every record of "ipo_pipeline", newest application
// first, filtered by issue type; each card edits or deletes its record, "+"
// adds one. A failed read offers "Retry"; a failed delete says why.
Page {
    id: page
    objectName: "adminIpoPipelinePage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AdminIpoPipelineWatch { id: watch }
    readonly property var pipeline: watch.value
    readonly property var rows: pipeline ? pipeline.rows : []
    readonly property bool failed: pipeline !== null && !pipeline.loading && pipeline.error !== ""
    // Green, information, violet, amber, gain, loss, secondary: the type badges in type order.
    readonly property var typeColors: ["#009E72", AppColors.info, "#7C3AED", "#C98F0A", AppColors.gain,
                                       AppColors.loss, AppColors.textSecondary]

    property string editedId: ""
    function openEntry(id) {
        editedId = id
        return page.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(page, sheetBody, { maxWidth: 560, heightFactor: 0.9 })
            : sheetHost.createObject(page).presentWith(sheetBody)
    }
    function confirmDelete(row) {
        if (!pipeline)
            return
        const message = "Delete " + row.symbol + " - " + row.company + "?"
        const asked = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskConfirm(page, "Delete", message, "Delete Entry", { destructive: true })
            : AppDialogs.showDeleteConfirmation(page, message, "Delete Entry")
        asked.then(yes => {
            if (yes !== true || !page.pipeline)
                return
            page.pipeline.remove(row.id).then(result => {
                if (result && result.ok === false && page.visible)
                    SnackBar.showErrorSnackBar(page, result.message)
            })
        })
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; initialSize: 0.9; minSize: 0.5; maxSize: 0.95; body.padding: 20 }
    }
    Component {
        id: sheetBody
        IpoEntrySheet { pipeline: page.pipeline; entryId: page.editedId }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "IPO Pipeline"
        router: page.router
        actions: ToolButton {
            id: filterButton
            objectName: "typeFilterButton"
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Filter by type"
            contentItem: AppIcon { name: "filter"; size: 20; color: AppColors.textPrimary }
            background: null
            onClicked: filterMenu.open()
            Menu {
                id: filterMenu
                objectName: "typeFilterMenu"
                y: filterButton.height
                MenuItem { text: "All"; onTriggered: if (page.pipeline) page.pipeline.typeFilter = -1 }
                Repeater {
                    model: page.pipeline ? page.pipeline.typeLabels : []
                    delegate: MenuItem {
                        required property int index
                        required property string modelData
                        text: modelData
                        onTriggered: if (page.pipeline) page.pipeline.typeFilter = index
                    }
                }
            }
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 760 : width - 32)

        BusyIndicator {
            objectName: "pipelineLoading"
            anchors.centerIn: parent
            running: page.pipeline !== null && page.pipeline.loading && page.rows.length === 0 && !page.failed
            visible: running
        }
        ErrorStateWidget {
            objectName: "pipelineError"
            anchors.fill: parent
            visible: page.failed
            message: "Error: " + (page.pipeline ? page.pipeline.error : "")
            retryable: true
            onRetry: if (page.pipeline) page.pipeline.refresh()
        }
        Column {
            objectName: "pipelineEmpty"
            anchors.centerIn: parent
            spacing: 8
            visible: page.pipeline !== null && !page.pipeline.loading && !page.failed && page.rows.length === 0
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: 56; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No Records"; style: AppTextStyle.text16SemiBold.textPrimary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Tap + to add your first entry"; style: AppTextStyle.text13Regular.textSecondary }
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: !page.failed && page.rows.length > 0
            refreshAction: () => page.pipeline ? page.pipeline.refresh() : undefined
            ListView {
                id: list
                objectName: "pipelineList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                anchors.topMargin: 12
                leftMargin: (width - body.columnWidth) / 2
                rightMargin: leftMargin
                clip: true
                spacing: 10
                model: page.rows
                footer: Item { width: 1; height: 88 }
                ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
                delegate: IpoEntryCard {
                    required property var modelData
                    width: body.columnWidth
                    row: modelData
                    badgeColor: page.typeColors[modelData.type] ?? AppColors.textSecondary
                    onEditRequested: page.openEntry(modelData.id)
                    onDeleteRequested: page.confirmDelete(modelData)
                }
            }
        }
    }

    RoundButton {
        objectName: "addEntry"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 56; height: 56
        focusPolicy: Qt.StrongFocus
        Accessible.name: "Add entry"
        onClicked: page.openEntry("")
        background: Rectangle { radius: 28; color: "#009E72"; border.width: parent.visualFocus ? 2 : 0; border.color: AppColors.textPrimary }
        contentItem: AppIcon { name: "plus"; size: 26; color: "white" }
    }
}
