import QtQuick
import QtQml
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Chart
import Tessaron.Home

// The head of the home index card: the index and range pickers, the chart
// style switch and the share button; the value, change and percent pills
// (to the indices page) and the market status (to the live market); the
// as-of time. Choices go to the index chart.
Rectangle {
    id: header
    objectName: "homeMarketHeader"

    required property HomeMarketModel market
    required property ChartDataNotifier chart
    // (location) pushes a page.
    signal openLocation(string location)

    function toneColor(tone) {
        return tone === "rising" ? AppColors.brandGreen : tone === "falling" ? AppColors.loss : AppColors.info
    }

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: AppColors.container

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Row {
            id: topRow
            width: parent.width
            height: 32
            spacing: 6

            ToolButton {
                id: picker
                objectName: "indexPicker"
                width: topRow.width - timeframes.width - styleToggle.width - share.width - 3 * topRow.spacing
                height: 32
                enabled: header.market.hasIndices
                Accessible.name: "Choose index"
                contentItem: Row {
                    spacing: 4
                    AppText {
                        objectName: "indexName"
                        width: Math.min(implicitWidth, picker.width - arrow.width - 8)
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text15Bold
                        elide: Text.ElideRight
                        text: header.market.name
                    }
                    AppIcon {
                        id: arrow
                        anchors.verticalCenter: parent.verticalCenter
                        visible: header.market.hasIndices
                        name: "chevron-down"
                        size: 18
                    }
                }
                background: Item { }
                onClicked: indexMenu.open()

                Menu {
                    id: indexMenu
                    objectName: "indexMenu"
                    y: picker.height
                    Instantiator {
                        model: header.market.menuNames
                        delegate: MenuItem {
                            required property string modelData
                            text: modelData
                            onTriggered: header.market.chooseName(modelData)
                        }
                        onObjectAdded: (position, item) => indexMenu.insertItem(position, item)
                        onObjectRemoved: (position, item) => indexMenu.removeItem(item)
                    }
                }
            }

            ToolButton {
                id: timeframes
                objectName: "timeframePicker"
                width: 56
                height: 32
                Accessible.name: "Chart range"
                contentItem: Row {
                    spacing: 2
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        style: AppTextStyle.text12SemiBold
                        text: header.chart ? header.chart.selectedTimeframe : "1D"
                    }
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron-down"; size: 14 }
                }
                background: Rectangle { radius: 8; color: AppColors.surface }
                onClicked: rangeMenu.open()

                Menu {
                    id: rangeMenu
                    objectName: "rangeMenu"
                    y: timeframes.height
                    Instantiator {
                        model: header.chart ? header.chart.timeframes : []
                        onObjectAdded: (position, item) => rangeMenu.insertItem(position, item)
                        onObjectRemoved: (position, item) => rangeMenu.removeItem(item)
                        delegate: MenuItem {
                            required property string modelData
                            text: modelData
                            checkable: true
                            checked: header.chart && header.chart.selectedTimeframe === modelData
                            onTriggered: if (header.chart) header.chart.chooseTimeframe(modelData)
                        }
                    }
                }
            }

            ChartStyleToggle {
                id: styleToggle
                anchors.verticalCenter: parent.verticalCenter
            }

            BrandedShareButton {
                id: share
                objectName: "shareButton"
                anchors.verticalCenter: parent.verticalCenter
                compact: true
            }
        }

        Row {
            width: parent.width
            height: 28
            spacing: 6

            Row {
                id: pills
                objectName: "figurePills"
                spacing: 6
                height: parent.height

                HomePill { objectName: "valuePill"; text: header.market.valueText; fill: header.toneColor(header.market.changeTone) }
                HomePill { objectName: "changePill"; text: header.market.changeText; fill: header.toneColor(header.market.changeTone) }
                HomePill { objectName: "percentPill"; text: header.market.percentText; fill: header.toneColor(header.market.percentTone) }

                TapHandler { onTapped: header.openLocation("/market-indices") }
            }

            Item { width: parent.width - pills.width - status.width - 12; height: 1 }

            HomePill {
                id: status
                objectName: "statusPill"
                text: header.market.statusText
                fill: header.market.marketOpen ? AppColors.brandGreen : AppColors.loss
                TapHandler { onTapped: header.openLocation("/live-nepse") }
            }
        }

        AppText {
            objectName: "asOfLine"
            width: parent.width
            height: Math.max(implicitHeight, 14)
            style: AppTextStyle.text11Regular
            color: AppColors.textTertiary
            elide: Text.ElideRight
            text: header.market.asOfText
        }
    }
}
