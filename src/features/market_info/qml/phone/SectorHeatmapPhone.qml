import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Home
import Tessaron.MarketInfo

// The main indices and the sub-indices as coloured cards in the chosen
// order; a sector card with an id opens its stocks.
Rectangle {
    id: phone
    objectName: "sectorHeatmapPhone"

    property Router router: null

    color: AppColors.background

    SectorHeatmapPhoneModel { id: heatmap }

    function openSector(card) {
        if (card.opens && phone.router)
            phone.router.pushLocation("/sector-stocks?index-name=" + encodeURIComponent(card.index)
                                      + "&sub-index-id=" + card.id)
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Sector Heatmap"
        subtitle: heatmap.subtitle
        backgroundColor: AppColors.background
        router: phone.router
    }

    Item {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        ProgressRing {
            objectName: "heatmapLoading"
            anchors.centerIn: parent
            visible: heatmap.status === "loading"
            width: 28
            height: 28
            color: AppColors.brandGreen
        }

        IndicesErrorView {
            objectName: "heatmapError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: heatmap.status === "error"
            message: heatmap.error
            onRetry: heatmap.refresh()
        }

        AppText {
            objectName: "heatmapEmpty"
            anchors.centerIn: parent
            visible: heatmap.status === "empty"
            text: "No sector data available"
            style: AppTextStyle.text13Regular.textSecondary
        }

        Flickable {
            id: scroller
            objectName: "heatmapBody"
            anchors.fill: parent
            visible: heatmap.status === "ready"
            contentHeight: column.implicitHeight + DesignMetrics.w(24)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: column
                x: DesignMetrics.w(12)
                y: DesignMetrics.w(12)
                width: scroller.width - 2 * x
                spacing: DesignMetrics.w(12)

                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    AppText {
                        id: sortLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Sort by:"
                        style: AppTextStyle.text13Medium.textSecondary
                    }
                    FilterBox {
                        id: sortBox
                        objectName: "heatmapSort"
                        width: parent.width - sortLabel.width - parent.spacing
                        label: heatmap.sortLabels[heatmap.sortOption] ?? ""
                        onTapped: CustomDropdown.show(sortBox, heatmap.sortLabels, label => label,
                                                      sortBox.label).then(chosen => {
                            const option = heatmap.sortLabels.indexOf(chosen)
                            if (option >= 0)
                                heatmap.sortOption = option
                        })
                    }
                }

                AppText {
                    objectName: "heatmapMainHeader"
                    visible: heatmap.mainCards.length > 0
                    text: "Main Indices"
                    style: AppTextStyle.text16Bold.textPrimary
                }
                Repeater {
                    model: heatmap.mainCards
                    HeatmapCard {
                        required property var modelData
                        width: column.width
                        card: modelData
                    }
                }
                AppText {
                    objectName: "heatmapSubHeader"
                    visible: heatmap.subCards.length > 0
                    text: "Sub Indices"
                    style: AppTextStyle.text16Bold.textPrimary
                }
                Repeater {
                    objectName: "heatmapSubCards"
                    model: heatmap.subCards
                    HeatmapCard {
                        required property var modelData
                        width: column.width
                        card: modelData
                        onOpened: phone.openSector(modelData)
                    }
                }
            }
        }
    }
}
