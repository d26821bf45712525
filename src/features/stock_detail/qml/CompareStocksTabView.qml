import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Home
import Tessaron.TradeCalculators

// The stock page's "Compare Stocks" tab: the page's stock beside one the
// user picks, in one table. The page's stock follows the page's live model;
// the picked one stays as the search returned it.
Rectangle {
    id: tab
    objectName: "compareStocksTabView"
    color: AppColors.background

    // The page's StockModel (or its object); nothing while the page has none.
    property var stock: null
    // The bottom view padding (the festive band's room on a phone), below the content.
    property real bottomInset: 0
    readonly property alias board: table
    readonly property bool hasStock: !!stock && (stock.symbol || "") !== ""

    signal selectionClick()

    CompareStocksBoard { id: table }
    onStockChanged: if (hasStock) table.pick(0, stock)
    Component.onCompleted: if (hasStock) table.pick(0, stock)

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

    function selectStock() {
        selectionClick()
        return picker.createObject(tab).present().then(stock => {
            if (stock && tab)
                table.pick(1, stock)
        })
    }
    function toneColour(tone) {
        return tone === "gain" ? AppColors.gain : tone === "loss" ? AppColors.loss
             : tone === "secondary" ? AppColors.textSecondary : AppColors.textPrimary
    }

    Component { id: picker; StockSearchSheet {} }

    ProgressRing {
        objectName: "compareLoading"
        anchors.centerIn: parent
        visible: !tab.hasStock
        color: AppColors.brandGreen
    }

    // A stock of the comparison; the one that picks the second stock is a
    // button, a Tab stop pressed by Return, Enter or Space.
    component Chip: Rectangle {
        id: chip
        property string text
        property bool pressable: false
        signal tapped()
        activeFocusOnTab: activeFocus || pressable
        Keys.onPressed: event => {
            if (chip.pressable && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
                event.accepted = true
                chip.tapped()
            }
        }
        Accessible.role: pressable ? Accessible.Button : Accessible.StaticText
        Accessible.name: text
        Accessible.focusable: pressable
        Accessible.onPressAction: if (chip.pressable) chip.tapped()
        width: chipText.implicitWidth + DesignMetrics.w(24)
        height: chipText.implicitHeight + DesignMetrics.w(12)
        radius: height / 2
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
        border.width: 1
        border.color: AppColors.brandGreen
        AppText {
            id: chipText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: chip.text
            style: AppTextStyle.base.size(13).weight(600).color(AppColors.brandGreen)
        }
        DeskFocusRing { anchors.fill: parent; anchors.margins: -3; radius: chip.radius + 3; shown: chip.activeFocus }
        TapHandler { enabled: chip.pressable; onTapped: chip.tapped() }
    }

    component TableRow: Rectangle {
        id: row
        property bool isHeader: false
        property string label
        property string value1
        property string value2
        property color value1Color: AppColors.textPrimary
        property color value2Color: AppColors.textPrimary
        readonly property var labelStyle: isHeader ? AppTextStyle.base.size(12).weight(700).textSecondary
                                                   : AppTextStyle.base.size(12).textPrimary
        height: Math.max(DesignMetrics.w(36), labelText.implicitHeight + DesignMetrics.w(14))
        color: isHeader ? AppColors.appBarBackground : AppColors.surface
        Row {
            anchors.fill: parent
            anchors.leftMargin: DesignMetrics.w(12)
            anchors.rightMargin: DesignMetrics.w(8)
            readonly property real unit: width / 7
            AppText {
                id: labelText
                objectName: "label"
                width: parent.unit * 3
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: row.label
                style: row.labelStyle
            }
            AppText {
                objectName: "value1"
                width: parent.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: row.value1
                style: row.isHeader ? row.labelStyle : AppTextStyle.base.size(12).weight(500).color(row.value1Color)
            }
            AppText {
                objectName: "value2"
                width: parent.unit * 2
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: row.value2
                style: row.isHeader ? row.labelStyle : AppTextStyle.base.size(12).weight(500).color(row.value2Color)
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppColors.border }
    }

    Flickable {
        id: scroll
        objectName: "compareScroll"
        anchors.fill: parent
        visible: tab.hasStock
        clip: true
        contentHeight: body.implicitHeight + tab.bottomInset
        Column {
            id: body
            width: scroll.width
            Row {
                id: selector
                objectName: "compareSelector"
                width: parent.width
                height: DesignMetrics.w(56)
                readonly property real gap: (width - stocksText.implicitWidth - first.width - vsText.implicitWidth
                                             - second.width) / 5
                spacing: gap
                leftPadding: gap
                AppText {
                    id: stocksText
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Stocks"
                    style: AppTextStyle.base.size(13).weight(500).textSecondary
                }
                Chip {
                    id: first
                    objectName: "compareFirst"
                    anchors.verticalCenter: parent.verticalCenter
                    text: table.symbol1
                }
                AppText {
                    id: vsText
                    anchors.verticalCenter: parent.verticalCenter
                    text: "vs"
                    style: AppTextStyle.base.size(13).weight(500).textSecondary
                }
                Chip {
                    id: second
                    objectName: "compareSecond"
                    anchors.verticalCenter: parent.verticalCenter
                    text: table.symbol2 !== "" ? table.symbol2 : "Select"
                    pressable: true
                    onTapped: tab.selectStock()
                }
            }
            Item { width: 1; height: DesignMetrics.w(table.symbol2 !== "" ? 10 : 20) }
            Rectangle {
                objectName: "comparePrompt"
                visible: table.symbol2 === ""
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                height: visible ? promptColumn.implicitHeight + 2 * DesignMetrics.w(24) : 0
                radius: DesignMetrics.w(12)
                color: AppColors.surface
                border.width: 1
                border.color: AppColors.border
                Column {
                    id: promptColumn
                    anchors.centerIn: parent
                    width: parent.width - 2 * DesignMetrics.w(16)
                    spacing: DesignMetrics.w(8)
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "git-compare-arrows"
                        size: DesignMetrics.sp(40)
                        color: AppColors.textSecondary
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: "Select a stock to compare"
                        style: AppTextStyle.base.size(15).weight(600).textPrimary
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "Tap on \"Select\" above to choose a stock for comparison"
                        style: AppTextStyle.base.size(12).textSecondary
                    }
                }
            }
            Rectangle {
                objectName: "compareTable"
                visible: table.symbol2 !== ""
                x: DesignMetrics.w(16)
                width: parent.width - 2 * DesignMetrics.w(16)
                height: visible ? tableColumn.implicitHeight + 2 : 0
                radius: DesignMetrics.w(8)
                color: AppColors.surface
                border.width: 1
                border.color: AppColors.border
                clip: true
                Column {
                    id: tableColumn
                    x: 1
                    y: 1
                    width: parent.width - 2
                    TableRow {
                        width: tableColumn.width
                        isHeader: true
                        label: "Metrics"
                        value1: table.symbol1
                        value2: table.symbol2
                    }
                    Repeater {
                        model: table.symbol2 !== "" ? table.rows : []
                        delegate: Loader {
                            required property var modelData
                            width: tableColumn.width
                            sourceComponent: modelData.header ? sectionRow : valueRow
                            Component {
                                id: sectionRow
                                Rectangle {
                                    width: tableColumn.width
                                    height: DesignMetrics.w(32)
                                    color: AppColors.withOpacityFactor("#009E72", 0.1)
                                    AppText {
                                        x: DesignMetrics.w(12)
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.label
                                        style: AppTextStyle.base.size(12).weight(700).textPrimary
                                    }
                                }
                            }
                            Component {
                                id: valueRow
                                TableRow {
                                    objectName: "compareRow_" + modelData.label
                                    width: tableColumn.width
                                    label: modelData.label
                                    value1: modelData.value1
                                    value2: modelData.value2
                                    value1Color: tab.toneColour(modelData.tone1)
                                    value2Color: tab.toneColour(modelData.tone2)
                                }
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: DesignMetrics.w(20) }
        }
    }
}
