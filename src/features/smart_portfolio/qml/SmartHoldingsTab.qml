import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.PortfolioKit
import Tessaron.Desk

// The holdings table: a fixed "Stock" column beside seven scrolling columns,
// sortable by a tap on a header, with an add-lot button on every row. Where
// the columns do not all fit they scroll, and at rest a column shows whole or
// not at all, so no figure or header is cut at the edge. From
// the keyboard the rows are one stop of the Tab chain: Up and Down (Home,
// End) move the ringed row, Enter or Space opens its stock.
Item {
    id: tab
    objectName: "smartHoldingsTab"

    property var smart: null
    property var refreshAction: null
    readonly property var rows: smart ? smart.holdingRows : []
    readonly property var headers: ["Qty", "WACC", "LTP", "Invested", "Current", "P/L", "CH%"]
    readonly property var widths: [50, 90, 90, 90, 90, 90, 90]
    readonly property color brand: "#009E72"

    signal openStock(string symbol)
    signal addLot(string symbol)
    signal selectionClick()

    SmartChipRow {
        id: chips
        namePrefix: "holdingsFilter"
        x: DesignMetrics.w(16)
        y: DesignMetrics.w(8)
        width: parent.width - 2 * x
        labels: ["All", "Gainers", "Losers"]
        selected: tab.smart ? tab.smart.holdingsFilter : 0
        onChosen: index => tab.smart.setHoldingsFilter(index)
    }

    Item {
        id: area
        anchors.top: chips.bottom
        anchors.topMargin: DesignMetrics.w(8)
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            anchors.centerIn: parent
            running: !!tab.smart && tab.smart.holdingsState === "loading"
            visible: running
        }
        AppText {
            objectName: "holdingsMessage"
            anchors.centerIn: parent
            visible: !!tab.smart && (tab.smart.holdingsState === "error" || (tab.smart.holdingsState === "data" && tab.rows.length === 0))
            style: AppTextStyle.text13Regular.poppins
            color: AppColors.textSecondary
            text: !tab.smart ? "" : tab.smart.holdingsState === "error" ? "Error loading holdings" : tab.smart.holdingsEmptyText
        }

        Item {
            id: table
            objectName: "holdingsTable"
            visible: !!tab.smart && tab.smart.holdingsState === "data" && tab.rows.length > 0
            anchors.fill: parent
            property bool syncingV: false
            property bool syncingH: false

            function link(from, to, vertical) {
                if (vertical ? syncingV : syncingH)
                    return
                if (vertical) syncingV = true; else syncingH = true
                if (vertical)
                    to.contentY = Math.max(0, Math.min(from.contentY, Math.max(0, to.contentHeight - to.height)))
                else
                    to.contentX = Math.max(0, Math.min(from.contentX, Math.max(0, to.contentWidth - to.width)))
                if (vertical) syncingV = false; else syncingH = false
            }
            function columnStart(i) {
                let x = 0
                for (let k = 0; k < i; ++k)
                    x += tab.widths[k]
                return x
            }
            // Whole inside the scrolled view, or the strip moving under the finger.
            function wholeColumn(i) {
                if (dataStrip.moving)
                    return true
                const start = columnStart(i) - dataStrip.contentX
                return start >= -0.5 && start + tab.widths[i] <= dataStrip.width + 0.5
            }
            function reveal(i) {
                const start = columnStart(i)
                const end = Math.max(0, dataStrip.contentWidth - dataStrip.width)
                if (start < dataStrip.contentX)
                    dataStrip.contentX = start
                else if (start + tab.widths[i] > dataStrip.contentX + dataStrip.width)
                    dataStrip.contentX = Math.min(end, start + tab.widths[i] - dataStrip.width)
            }
            // At rest the strip stops at the column start nearest to it, or at its end.
            function settle() {
                const end = dataStrip.contentWidth - dataStrip.width
                if (end <= 0)
                    return
                let best = end
                for (let i = 0; i < tab.widths.length; ++i) {
                    const start = Math.min(columnStart(i), end)
                    if (Math.abs(start - dataStrip.contentX) < Math.abs(best - dataStrip.contentX))
                        best = start
                }
                dataStrip.contentX = best
            }

            // Header row.
            Rectangle {
                id: headerFixed
                width: 110
                height: 40
                color: AppColors.container
                AppText { x: 10; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text12SemiBold.poppins; color: AppColors.textSecondary; text: "Stock" }
            }
            Flickable {
                id: headerStrip
                objectName: "headerStrip"
                anchors.left: headerFixed.right
                anchors.right: parent.right
                height: 40
                contentWidth: 590
                interactive: false
                clip: true
                onContentXChanged: table.link(headerStrip, dataStrip, false)
                Row {
                    Repeater {
                        model: tab.headers
                        DeskAccessibleButton {
                            id: head
                            required property string modelData
                            required property int index
                            readonly property bool sorted: !!tab.smart && tab.smart.sortColumn === index
                            objectName: "sortHeader_" + modelData
                            readonly property bool whole: table.wholeColumn(index)
                            Accessible.role: Accessible.ColumnHeader
                            Accessible.name: "Sort by " + modelData
                            focusPolicy: Qt.StrongFocus
                            width: tab.widths[index]
                            height: 40
                            // A hidden header takes no tap; one reached by Tab scrolls into view.
                            onClicked: if (whole) { tab.selectionClick(); tab.smart.sortBy(index) }
                            onActiveFocusChanged: if (activeFocus) table.reveal(index)
                            background: Rectangle {
                                color: head.sorted ? Qt.rgba(0, 0.62, 0.447, 0.08) : AppColors.container
                                border.width: head.visualFocus ? 2 : 0
                                border.color: tab.brand
                            }
                            contentItem: Row {
                                opacity: head.whole ? 1 : 0
                                layoutDirection: Qt.RightToLeft
                                rightPadding: 8
                                spacing: 2
                                AppIcon {
                                    visible: head.sorted
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: tab.smart && tab.smart.ascending ? "arrow-up" : "arrow-down"
                                    size: 12
                                    color: tab.brand
                                }
                                AppText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    style: AppTextStyle.text12SemiBold.poppins
                                    color: head.sorted ? tab.brand : AppColors.textSecondary
                                    text: head.modelData
                                }
                            }
                        }
                    }
                }
            }

            AppRefreshIndicator {
                id: fixedPull
                objectName: "holdingsPull"
                anchors.top: headerFixed.bottom
                anchors.bottom: parent.bottom
                width: 110
                color: "#009E72"
                refreshAction: tab.refreshAction
                ListView {
                    id: fixedList
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    anchors.fill: parent
                    objectName: "fixedColumn"
                    clip: true
                    model: tab.rows
                    boundsBehavior: Flickable.StopAtBounds
                    onContentYChanged: table.link(fixedList, dataList, true)
                    delegate: Rectangle {
                        id: fixedRow
                        required property var modelData
                        required property int index
                        objectName: "fixedRow_" + modelData.symbol
                        width: 110
                        height: 44
                        color: index % 2 === 0 ? AppColors.surface : AppColors.container
                        border.width: rowKeys.activeFocus && index === keys.current ? 2 : 0
                        border.color: tab.brand
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
                        Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: AppColors.divider }
                        DeskAccessibleButton {
                            objectName: "symbol_" + fixedRow.modelData.symbol
                            Accessible.role: Accessible.Link
                            Accessible.name: fixedRow.modelData.symbol
                            focusPolicy: Qt.NoFocus
                            x: 8
                            width: parent.width - 44
                            height: parent.height
                            onClicked: tab.openStock(fixedRow.modelData.symbol)
                            contentItem: AppText {
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                style: AppTextStyle.text13Bold.poppins
                                color: AppColors.textPrimary
                                text: fixedRow.modelData.symbol
                            }
                        }
                        PortfolioIconButton {
                            objectName: "addLot_" + fixedRow.modelData.symbol
                            tip: "Add lot of " + fixedRow.modelData.symbol
                            anchors.right: parent.right
                            anchors.rightMargin: 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: 34
                            height: 34
                            glyph: "circle-plus"
                            iconSize: 18
                            iconColor: tab.brand
                            focusPolicy: Qt.NoFocus
                            onClicked: tab.addLot(fixedRow.modelData.symbol)
                        }
                    }
                }
            }

            Flickable {
                id: dataStrip
                objectName: "dataStrip"
                anchors.left: fixedPull.right
                anchors.right: parent.right
                anchors.top: headerFixed.bottom
                anchors.bottom: parent.bottom
                contentWidth: 590
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                onContentXChanged: table.link(dataStrip, headerStrip, false)
                onMovementEnded: table.settle()
                ScrollBar.horizontal: ScrollBar {
                    objectName: "dataScrollBar"
                    // Always shown while the columns overflow, so the strip reads as scrollable.
                    visible: dataStrip.contentWidth > dataStrip.width
                    policy: ScrollBar.AlwaysOn
                }
                ListView {
                    id: dataList
                    objectName: "dataList"
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    width: 590
                    height: dataStrip.height
                    model: tab.rows
                    boundsBehavior: Flickable.StopAtBounds
                    onContentYChanged: table.link(dataList, fixedList, true)
                    delegate: DeskAccessibleButton {
                        id: dataRow
                        required property var modelData
                        required property int index
                        objectName: "dataRow_" + modelData.symbol
                        Accessible.role: Accessible.Row
                        Accessible.name: modelData.symbol
                        width: 590
                        height: 44
                        focusPolicy: Qt.NoFocus
                        onClicked: tab.openStock(modelData.symbol)
                        background: Rectangle {
                            color: dataRow.index % 2 === 0 ? AppColors.surface : AppColors.container
                            border.width: rowKeys.activeFocus && dataRow.index === keys.current ? 2 : 0
                            border.color: tab.brand
                            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppColors.divider }
                        }
                        contentItem: Row {
                            Repeater {
                                model: dataRow.modelData.cells
                                AppText {
                                    required property string modelData
                                    required property int index
                                    objectName: "cell_" + index
                                    width: tab.widths[index]
                                    height: 44
                                    rightPadding: 8
                                    horizontalAlignment: Text.AlignRight
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    opacity: table.wholeColumn(index) ? 1 : 0
                                    style: AppTextStyle.text12Regular.poppins
                                    color: index === 5 ? (dataRow.modelData.plUp ? AppColors.gain : AppColors.loss)
                                         : index === 6 ? (dataRow.modelData.changeUp ? AppColors.gain : AppColors.loss)
                                         : AppColors.textPrimary
                                    text: modelData
                                }
                            }
                        }
                    }
                }
            }

            // The rows' one stop, after the headers' sort buttons.
            Item {
                id: rowKeys
                objectName: "holdingRowKeys"
                anchors.top: headerFixed.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                activeFocusOnTab: activeFocus || tab.rows.length > 0
                Accessible.role: Accessible.Table
                Accessible.name: "Holdings"
                onActiveFocusChanged: if (activeFocus) keys.enter(keys.current)
                Keys.onPressed: event => keys.press(event)
                ListKeys {
                    id: keys
                    count: tab.rows.length
                    chooseAction: index => tab.openStock(tab.rows[index].symbol)
                    onCurrentChanged: {
                        dataList.positionViewAtIndex(current, ListView.Contain)
                        table.link(dataList, fixedList, true)
                    }
                }
            }
        }
    }
}
