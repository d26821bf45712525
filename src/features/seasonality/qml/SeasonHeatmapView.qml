import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// A grid as a table that scrolls sideways, and its legend. With a cell
// action a tap on a cell passes on its row and cell.
Column {
    id: heat

    property var grid: undefined
    property int highlightMonth: 0
    property var cellAction: null
    property var page: null

    spacing: DesignMetrics.w(12)

    Flickable {
        objectName: "seasonHeatScroll"
        width: parent.width
        height: map.empty ? 0 : map.contentHeight
        contentWidth: map.contentWidth
        contentHeight: map.contentHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        SeasonHeatmap {
            id: map
            objectName: "seasonHeatmap"
            width: contentWidth
            height: contentHeight
            grid: heat.grid
            highlightMonth: heat.highlightMonth
            unit: DesignMetrics.w(1)
            fontFactor: DesignMetrics.sp(1)
            gainColor: AppColors.gain
            lossColor: AppColors.loss
            primaryColor: AppColors.textPrimary
            secondaryColor: AppColors.textSecondary
            tertiaryColor: AppColors.textTertiary
            cardColor: AppColors.card
            borderColor: AppColors.border
            TapHandler {
                enabled: heat.cellAction !== null
                onTapped: point => {
                    const hit = map.cellAt(point.position.x, point.position.y)
                    if (!hit.cell)
                        return
                    if (heat.page)
                        heat.page.selectionClick()
                    heat.cellAction(hit.row, hit.cell)
                }
            }
        }
    }
    Flow {
        objectName: "seasonLegend"
        width: parent.width
        spacing: DesignMetrics.w(12)
        Repeater {
            model: [{ tint: AppColors.loss, label: "Fell" }, { tint: AppColors.gain, label: "Rose" }]
            delegate: Row {
                required property var modelData
                spacing: DesignMetrics.w(5)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: DesignMetrics.w(10); height: width; radius: DesignMetrics.w(2)
                    color: Qt.alpha(modelData.tint, 0.7)
                }
                AppText { text: modelData.label; style: AppTextStyle.text10Medium; color: AppColors.textTertiary }
            }
        }
        Row {
            spacing: DesignMetrics.w(5)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(4); height: width; radius: width / 2
                color: "white"; border.width: 0.5; border.color: AppColors.border
            }
            AppText { text: "unlikely to be chance"; style: AppTextStyle.text10Medium; color: AppColors.textTertiary }
        }
    }
}
