import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.PortfolioV3

// "Portfolios": the user's portfolios, the active one marked with its
// value; a tap selects one and closes, the tune icon opens the editor on top.
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3PortfolioSwitcherSheet"

    property var portfolio: null
    readonly property var list: portfolio ? portfolio.portfolios : []
    readonly property string activeId: portfolio && portfolio.hasActive ? portfolio.active.id : ""
    readonly property int maxPortfolios: 10

    title: "Portfolios"
    subtitle: list.length > 0 ? list.length + " of " + maxPortfolios : ""

    Component {
        id: editorSheet
        Pv3PortfolioEditorSheet { portfolio: sheet.portfolio; existing: sheet.editing }
    }
    property var editing: null
    function openEditor(existing) {
        editing = existing || null
        return Pv3Sheets.showPv3Sheet(sheet, editorSheet)
    }

    body: Column {
        spacing: DesignMetrics.w(8)
        Repeater {
            model: sheet.list
            Pv3Pressable {
                id: row
                required property var modelData
                readonly property bool active: modelData.id === sheet.activeId
                readonly property color tone: modelData.color
                objectName: "portfolioRow_" + modelData.id
                width: sheet.width - 2 * sheet.sideMargin
                implicitHeight: box.height
                tapAction: () => { sheet.portfolio.select(modelData.id); sheet.close(undefined) }
                Rectangle {
                    id: box
                    width: row.width
                    height: DesignMetrics.w(64)
                    radius: DesignMetrics.w(14)
                    color: row.active ? Qt.tint(AppColors.surface, Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.08)) : AppColors.surface
                    border.width: row.active ? 1.5 : 1
                    border.color: row.active ? row.tone : AppColors.border
                    Rectangle {
                        id: tile
                        x: DesignMetrics.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(36)
                        height: width
                        radius: DesignMetrics.w(10)
                        color: Qt.rgba(row.tone.r, row.tone.g, row.tone.b, 0.16)
                        AppIcon { anchors.centerIn: parent; name: "chart-pie"; size: DesignMetrics.w(18); color: row.tone }
                    }
                    Column {
                        anchors.left: tile.right
                        anchors.leftMargin: DesignMetrics.w(12)
                        anchors.right: edit.left
                        anchors.verticalCenter: parent.verticalCenter
                        Row {
                            width: parent ? parent.width : 0
                            spacing: DesignMetrics.w(6)
                            AppText {
                                objectName: "portfolioName"
                                width: Math.min(implicitWidth, parent.width - (defaultPill.visible ? defaultPill.width + parent.spacing : 0))
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                style: AppTextStyle.text14SemiBold.poppins
                                color: AppColors.textPrimary
                                text: row.modelData.title
                            }
                            Pv3Pill { id: defaultPill; visible: row.modelData.isDefault; label: "Default"; anchors.verticalCenter: parent.verticalCenter }
                        }
                        Row {
                            spacing: DesignMetrics.w(6)
                            readonly property var totals: sheet.portfolio ? sheet.portfolio.totals : ({})
                            AppText {
                                objectName: "valueLine"
                                style: AppTextStyle.text11Regular.poppins
                                color: row.active && parent.totals.openCount > 0 ? AppColors.textSecondary : AppColors.textTertiary
                                text: !row.active ? "Tap to open" : (parent.totals.openCount > 0 ? parent.totals.marketValueText : "No holdings yet")
                            }
                            AppText {
                                visible: row.active && parent.totals.openCount > 0
                                style: AppTextStyle.text11Medium.poppins
                                color: parent.totals.unrealisedSign > 0 ? AppColors.gain : (parent.totals.unrealisedSign < 0 ? AppColors.loss : AppColors.textSecondary)
                                text: parent.totals.returnPercentText || ""
                            }
                        }
                    }
                    Pv3Pressable {
                        id: edit
                        objectName: "portfolioEdit_" + row.modelData.id
                        accessibleName: "Edit " + (row.modelData.title || "portfolio")
                        anchors.right: parent.right
                        anchors.rightMargin: DesignMetrics.w(8)
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(36)
                        height: width
                        tapAction: () => sheet.openEditor(row.modelData)
                        AppIcon { anchors.centerIn: parent; name: "settings-2"; size: DesignMetrics.w(18); color: AppColors.textTertiary }
                    }
                }
            }
        }
        AppText {
            visible: sheet.list.length >= sheet.maxPortfolios
            width: parent ? parent.width : 0
            horizontalAlignment: Text.AlignHCenter
            style: AppTextStyle.text11Regular.poppins
            color: AppColors.textTertiary
            text: "You've reached the maximum of 10 portfolios."
        }
    }
    footer: Pv3PrimaryButton {
        objectName: "newPortfolio"
        label: "New portfolio"
        icon: "plus"
        action: sheet.list.length < sheet.maxPortfolios ? () => sheet.openEditor(null) : null
    }
}
