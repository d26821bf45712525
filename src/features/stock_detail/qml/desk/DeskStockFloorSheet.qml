import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Kit
import Tessaron.Market
import Tessaron.StockDetail

// One stock's trades of a market day, 100 a page as the server filters,
// sorts and pages them: a toolbar (the tab's view switch, the Nepali day, the
// buyer and seller fields, reset, refresh), the day's figures with its
// leading brokers, the count with the pager, and the table.
Item {
    id: view
    objectName: "deskStockFloorSheet"

    property string symbol
    // The tab's view switch, shown first in the toolbar.
    property Component viewSwitch: null
    // The brokers tab's broker, applied once the first load has finished.
    property string buyerId: ""
    property string sellerId: ""

    readonly property alias model: model
    property string selectedKey: ""

    SymbolFloorSheetWatch { id: sheetWatch; symbol: view.symbol }
    StockBrokerAnalysisWatch { id: analysisWatch; symbol: view.symbol }
    DeskStockFloorSheetModel {
        id: model
        sheet: sheetWatch.value
        analysis: analysisWatch.value
    }
    // The table waits for the view to be made: a day loaded already then
    // shows at once, with no skeleton built and thrown away before it.
    property bool made: false
    Component.onCompleted: {
        model.handDown(view.buyerId, view.sellerId)
        made = true
    }

    function pickDay() {
        return AppPickers.showNepaliDatePicker(view, "2070-01-01", model.pickerDay, AppPickers.nepaliToday()).then(day => {
            if (day !== undefined)
                model.chooseDay(day)
        })
    }

    component BrokerField: Rectangle {
        id: field
        property string caption
        property string text
        property var changeAction: null
        property var submitAction: null
        readonly property alias input: input
        readonly property bool filled: text.trim() !== ""
        width: 108
        height: 30
        radius: 7
        color: filled ? DeskPalette.selected : DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
        AppText {
            id: captionText
            x: 9
            anchors.verticalCenter: parent.verticalCenter
            text: field.caption
            style: DeskText.caption
        }
        TextInput {
            id: input
            objectName: "deskFloorField" + field.caption
            anchors.left: captionText.right
            anchors.leftMargin: 7
            anchors.right: clear.visible ? clear.left : parent.right
            anchors.rightMargin: clear.visible ? 2 : 8
            anchors.verticalCenter: parent.verticalCenter
            text: field.text
            clip: true
            selectByMouse: true
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,3}/ }
            inputMethodHints: Qt.ImhDigitsOnly
            font: DeskText.number.font
            color: DeskPalette.text
            selectionColor: DeskPalette.selected
            Accessible.role: Accessible.EditableText
            Accessible.name: field.caption + " broker"
            onTextEdited: field.changeAction(text)
            onAccepted: field.submitAction(text)
            AppText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: input.text.length === 0
                text: "Any"
                style: DeskText.body.color(DeskPalette.textMuted)
            }
        }
        DeskIconButton {
            id: clear
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: field.filled
            icon: "x"
            boxSize: 20
            iconSize: 12
            tooltip: "Clear"
            pressAction: () => field.submitAction("")
        }
    }

    DeskFigureStats { id: figures; of: model.stats }

    Column {
        id: top
        width: parent.width
        spacing: 12

        Item {
            objectName: "deskFloorToolbar"
            width: parent.width
            height: 32
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: view.viewSwitch
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DeskHover {
                    id: dayButton
                    objectName: "deskFloorDay"
                    anchors.verticalCenter: parent.verticalCenter
                    height: 30
                    radius: 7
                    color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
                    tooltip: model.dayTooltip
                    tapAction: () => view.pickDay()
                    Accessible.role: Accessible.Button
                    Accessible.name: "Day " + model.dayLabel
                    Item {
                        implicitWidth: dayRow.implicitWidth + 20
                        implicitHeight: 30
                        Row {
                            id: dayRow
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 7
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "calendar"
                                size: 14
                                color: DeskPalette.textSecondary
                            }
                            AppText {
                                objectName: "deskFloorDayLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                text: model.dayLabel
                                style: DeskText.label
                            }
                            Item {
                                width: 18
                                height: 18
                                anchors.verticalCenter: parent.verticalCenter
                                AppIcon {
                                    anchors.centerIn: parent
                                    visible: model.chosenDay === ""
                                    name: "chevron-down"
                                    size: 13
                                    color: DeskPalette.textMuted
                                }
                                DeskIconButton {
                                    objectName: "deskFloorDayClear"
                                    anchors.centerIn: parent
                                    visible: model.chosenDay !== ""
                                    icon: "x"
                                    boxSize: 18
                                    iconSize: 12
                                    tooltip: "Latest"
                                    pressAction: () => model.chooseDay("")
                                }
                            }
                        }
                    }
                }
                BrokerField {
                    objectName: "deskFloorBuyer"
                    anchors.verticalCenter: parent.verticalCenter
                    caption: "Buyer"
                    text: model.buyerText
                    changeAction: text => model.buyerText = text
                    submitAction: text => model.submitBuyer(text)
                }
                BrokerField {
                    objectName: "deskFloorSeller"
                    anchors.verticalCenter: parent.verticalCenter
                    caption: "Seller"
                    text: model.sellerText
                    changeAction: text => model.sellerText = text
                    submitAction: text => model.submitSeller(text)
                }
                DeskButton {
                    objectName: "deskFloorReset"
                    anchors.verticalCenter: parent.verticalCenter
                    compact: true
                    label: "Reset"
                    icon: "rotate-ccw"
                    pressAction: model.canReset ? () => model.reset() : null
                }
                DeskIconButton {
                    objectName: "deskFloorRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "refresh-cw"
                    boxSize: 30
                    iconSize: 15
                    tooltip: "Refresh"
                    pressAction: model.loading ? null : () => model.reload()
                }
            }
        }

        DeskStatsStrip {
            objectName: "deskFloorSummary"
            width: parent.width
            loading: model.firstLoad
            figures: figures.stats
        }

        DeskResultsHeader {
            objectName: "deskFloorResults"
            width: parent.width
            title: model.title
            actions: [
                DeskInlineSpinner { visible: model.loading && !model.firstLoad },
                DeskPager {
                    objectName: "deskFloorPager"
                    visible: model.hasPager
                    currentPage: model.currentPage
                    totalPages: model.totalPages
                    previousAction: model.canPrevious ? () => model.previousPage() : null
                    nextAction: model.canNext ? () => model.nextPage() : null
                }
            ]
        }
    }

    DeskTradesFrame {
        objectName: "deskFloorFrame"
        y: top.height + 2
        width: parent.width
        height: parent.height - y
        Loader {
            anchors.fill: parent
            sourceComponent: !view.made ? null : model.firstLoad ? skeleton : model.failed ? failure : table
        }
    }

    Component { id: skeleton; DeskTableSkeleton { columns: 6 } }
    Component { id: failure; Item { DeskError { anchors.centerIn: parent; retryAction: () => model.reset() } } }
    Component {
        id: table
        DeskMarketTable {
            objectName: "deskFloorTable"
            accessibleName: view.model.title
            opacity: view.model.loading ? 0.55 : 1
            Behavior on opacity { NumberAnimation { duration: 120 } }
            model: view.model.rows
            symbolRole: "key"
            rowHeight: 40
            inset: 14
            selected: view.selectedKey
            selectAction: row => view.selectedKey = row.key
            columns: view.model.timeShown ? [timeColumn, buyerColumn, sellerColumn, sharesColumn, rateColumn, amountColumn]
                                          : [buyerColumn, sellerColumn, sharesColumn, rateColumn, amountColumn]
            // The server orders the rows; a header tap asks it for another order.
            sortAction: column => view.model.tapHeader(columns[column].label)
            shownSort: {
                const label = view.model.sortLabel
                for (let i = 0; i < columns.length; ++i) {
                    if (columns[i].label === label)
                        return { column: i, ascending: label === "Time" ? false : view.model.sortAscending }
                }
                return null
            }
            empty: Component { DeskEmpty { icon: "receipt-text"; title: "0 trades" } }
        }
    }

    DeskColumn {
        id: timeColumn
        label: "Time"; flex: 1; sortRole: "key"
        cell: Component { DeskNum { required property var row; text: row.time; horizontalAlignment: Text.AlignLeft } }
    }
    DeskColumn {
        id: buyerColumn
        label: "Buyer"; flex: 1; numeric: true; sortRole: "buyerId"
        cell: Component {
            Item {
                required property var row
                DeskBrokerTag {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    brokerId: parent.row.buyerId
                    name: parent.row.buyerName
                    active: parent.row.buyerId !== "" && parent.row.buyerId === view.model.buyerFilter
                    clickAction: () => view.model.filterBuyer(parent.row.buyerId)
                }
            }
        }
    }
    DeskColumn {
        id: sellerColumn
        label: "Seller"; flex: 1; numeric: true; sortRole: "sellerId"
        cell: Component {
            Item {
                required property var row
                DeskBrokerTag {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    brokerId: parent.row.sellerId
                    name: parent.row.sellerName
                    active: parent.row.sellerId !== "" && parent.row.sellerId === view.model.sellerFilter
                    clickAction: () => view.model.filterSeller(parent.row.sellerId)
                }
            }
        }
    }
    DeskColumn {
        id: sharesColumn
        label: "Shares"; flex: 1; numeric: true; sortRole: "quantity"
        cell: Component { DeskNum { required property var row; text: DeskFormat.whole(row.quantity) } }
    }
    DeskColumn {
        id: rateColumn
        label: "Rate"; flex: 1; numeric: true; sortRole: "rate"
        cell: Component { DeskNum { required property var row; strong: true; text: DeskFormat.price(row.rate) } }
    }
    DeskColumn {
        id: amountColumn
        label: "Amount"; flex: 1; numeric: true; sortRole: "amount"
        cell: Component { DeskNum { required property var row; text: DeskFormat.price(row.amount) } }
    }
}
