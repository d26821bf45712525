import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Home

// One ranked company: rank, symbol and sector, the sort's metric, the LTP and
// the other metric; a tap opens it to its payout and recent dividends.
Rectangle {
    id: card

    property int rank
    required property var entry
    property bool byYield: false
    property bool expanded: false
    signal toggled()
    signal openStock()

    function percent(value) {
        return DividendText.percentText(value)
    }

    objectName: "card_" + entry.symbol
    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: AppColors.card
    border.color: AppColors.border
    border.width: 1
    clip: true
    Behavior on implicitHeight { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.toggled()
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppText {
                Layout.preferredWidth: 24
                text: String(card.rank)
                style: AppTextStyle.text12Medium.textTertiary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                AppText { text: card.entry.symbol; style: AppTextStyle.text14Bold.textPrimary }
                AppText {
                    Layout.fillWidth: true
                    text: card.entry.sector
                    style: AppTextStyle.text10Regular.textTertiary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            DividendValue {
                objectName: "primaryValue"
                text: card.percent(card.byYield ? card.entry.dividendYield : card.entry.totalDividendPct)
                textStyle: AppTextStyle.text13Bold.color(AppColors.gain)
            }
            DividendValue {
                objectName: "ltpValue"
                text: DividendText.priceText(card.entry.currentPrice)
                textStyle: AppTextStyle.text12Medium.textPrimary
            }
            DividendValue {
                objectName: "secondaryValue"
                text: card.percent(card.byYield ? card.entry.totalDividendPct : card.entry.dividendYield)
                textStyle: AppTextStyle.text12Regular.textTertiary
            }
            AppIcon {
                Layout.preferredWidth: 18
                name: card.expanded ? "chevron-up" : "chevron-down"
                size: 18
                color: AppColors.textTertiary
            }
        }
        Loader {
            Layout.fillWidth: true
            active: card.expanded
            visible: active
            sourceComponent: DividendExpandedDetails {
                entry: card.entry
                onOpenStock: card.openStock()
            }
        }
    }
}
