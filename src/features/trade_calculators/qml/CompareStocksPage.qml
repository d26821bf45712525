import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home
import Tessaron.DeskFrame
import Tessaron.TradeCalculators

// "/compare-stocks": two picked stocks side by side, live prices and the
// stock detail document's fundamentals where the quote lacks them. The
// desktop layout shows its own comparison view.
Item {
    id: comparePage
    objectName: "compareStocksPage"

    property var router: null
    readonly property alias board: table

    // Haptics where the platform has them.
    signal selectionClick()
    signal lightImpact()
    signal mediumImpact()

    CompareStocksBoard { id: table }
    // Each side's document, watched once the side has a stock.
    Repeater {
        model: 2
        delegate: Item {
            required property int index
            readonly property string symbol: index === 0 ? table.symbol1 : table.symbol2
            Loader {
                active: parent.symbol.length > 0
                sourceComponent: StockDetailDocumentWatch {
                    symbol: parent.symbol
                    onValueChanged: table.setDocument(index, value)
                    Component.onCompleted: table.setDocument(index, value)
                }
            }
        }
    }

    function selectStock(side) {
        comparePage.selectionClick()
        return picker.createObject(comparePage).present().then(stock => {
            if (stock && comparePage)
                table.pick(side, stock)
        })
    }
    function toneColour(tone) {
        return tone === "gain" ? AppColors.gain : tone === "loss" ? AppColors.loss
             : tone === "secondary" ? AppColors.textSecondary : AppColors.textPrimary
    }

    Component { id: picker; StockSearchSheet {} }

    Loader {
        anchors.fill: parent
        active: comparePage.DesktopLayout.isActive
        sourceComponent: DeskCompareView { }
    }

    Item {
        anchors.fill: parent
        visible: !comparePage.DesktopLayout.isActive

        Rectangle { anchors.fill: parent; color: AppColors.background }

        CustomAppBar {
            id: appBar
            width: comparePage.width
            title: "Compare Stocks"
            Component.onCompleted: if (comparePage.router) router = comparePage.router
        }

        Flickable {
            id: scroller
            anchors.top: appBar.bottom
            anchors.bottom: parent.bottom
            width: comparePage.width
            contentHeight: body.implicitHeight + DesignMetrics.w(32)
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Column {
                id: body
                x: DesignMetrics.w(16)
                y: DesignMetrics.w(12)
                width: scroller.width - 2 * DesignMetrics.w(16)
                spacing: DesignMetrics.w(14)

                Row {
                    id: pickerBar
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: DesignMetrics.w(14)
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Stocks"; style: AppTextStyle.text14SemiBold.poppins.textPrimary }
                    Repeater {
                        model: 2
                        delegate: Row {
                            required property int index
                            spacing: DesignMetrics.w(14)
                            AppText { visible: index === 1; anchors.verticalCenter: parent.verticalCenter; text: "vs"; style: AppTextStyle.text13Regular.poppins.textSecondary }
                            Rectangle {
                                objectName: "pickStock" + (index + 1)
                                width: Math.max(DesignMetrics.w(96), pillText.implicitWidth + DesignMetrics.w(28))
                                height: DesignMetrics.w(36)
                                radius: height / 2
                                color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
                                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.4)
                                AppText {
                                    id: pillText
                                    anchors.centerIn: parent
                                    readonly property string symbol: index === 0 ? table.symbol1 : table.symbol2
                                    text: symbol.length > 0 ? symbol : "Select"
                                    style: AppTextStyle.text13SemiBold.poppins.color(AppColors.brandGreen)
                                }
                                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: comparePage.selectStock(index) }
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "compareEmpty"
                    visible: !table.hasAny
                    width: body.width
                    height: emptyColumn.implicitHeight + DesignMetrics.w(48)
                    radius: DesignMetrics.w(12)
                    color: AppColors.card
                    border.color: AppColors.border
                    Column {
                        id: emptyColumn
                        anchors.centerIn: parent
                        width: parent.width - DesignMetrics.w(32)
                        spacing: DesignMetrics.w(8)
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "git-compare"; size: DesignMetrics.sp(36); color: AppColors.textTertiary }
                        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Select stocks to compare"; style: AppTextStyle.text15SemiBold.poppins.textPrimary }
                        AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: "Choose two stocks from the dropdowns above to see a detailed comparison"; style: AppTextStyle.text13Regular.poppins.textSecondary }
                    }
                }

                Rectangle {
                    objectName: "compareTable"
                    visible: table.hasAny
                    width: body.width
                    height: tableColumn.implicitHeight
                    radius: DesignMetrics.w(10)
                    color: AppColors.surface
                    border.color: AppColors.border
                    clip: true
                    Column {
                        id: tableColumn
                        width: parent.width
                        CompareRow {
                            width: tableColumn.width
                            isHeader: true
                            label: "Metrics"
                            value1: table.symbol1.length > 0 ? table.symbol1 : "--"
                            value2: table.symbol2.length > 0 ? table.symbol2 : "--"
                        }
                        Repeater {
                            model: table.rows
                            delegate: Loader {
                                required property var modelData
                                width: tableColumn.width
                                sourceComponent: modelData.header ? sectionHeader : comparisonRow
                                Component {
                                    id: sectionHeader
                                    Rectangle {
                                        width: tableColumn.width
                                        height: DesignMetrics.w(34)
                                        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.1)
                                        AppText { x: DesignMetrics.w(12); anchors.verticalCenter: parent.verticalCenter; text: modelData.label; style: AppTextStyle.text13Bold.poppins.textPrimary }
                                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppColors.border }
                                    }
                                }
                                Component {
                                    id: comparisonRow
                                    CompareRow {
                                        objectName: "compareRow_" + modelData.label
                                        width: tableColumn.width
                                        label: modelData.label
                                        value1: modelData.value1
                                        value2: modelData.value2
                                        value1Color: comparePage.toneColour(modelData.tone1)
                                        value2Color: comparePage.toneColour(modelData.tone2)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
