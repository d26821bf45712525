import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Home

// One search result: the stock's title, its sector, and pills for the LTP,
// the change and the change percent; the whole tile is the tap target.
Rectangle {
    id: tile

    required property var stock
    signal tapped()

    function toneColor(value) {
        const tone = StockSearchText.tone(value)
        return tone > 0 ? AppColors.gain : tone < 0 ? AppColors.loss : AppColors.textSecondary
    }
    function tint(colour, opacity) {
        return Qt.rgba(colour.r, colour.g, colour.b, opacity)
    }

    implicitHeight: column.implicitHeight + 24
    color: tapArea.pressed ? AppColors.container : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: StockSearchText.title(stock)
    Accessible.onPressAction: tile.tapped()

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 16 }
        spacing: 4

        AppText {
            objectName: "title"
            Layout.fillWidth: true
            text: StockSearchText.title(tile.stock)
            style: AppTextStyle.text14SemiBold.textPrimary
            elide: Text.ElideRight
        }
        AppText {
            objectName: "sector"
            Layout.fillWidth: true
            visible: tile.stock.sectorName !== ""
            text: tile.stock.sectorName
            style: AppTextStyle.text12Regular.textTertiary
            elide: Text.ElideRight
        }
        Row {
            Layout.topMargin: 2
            spacing: 6
            SearchPill {
                objectName: "ltpPill"
                text: StockSearchText.priceText(tile.stock.ltp)
                textColor: AppColors.textPrimary
                fill: AppColors.container
            }
            SearchPill {
                objectName: "changePill"
                text: StockSearchText.changeText(tile.stock.change)
                textColor: tile.toneColor(tile.stock.change)
                fill: tile.tint(textColor, 0.15)
            }
            SearchPill {
                objectName: "percentPill"
                text: StockSearchText.percentText(tile.stock.changePercent)
                textColor: tile.toneColor(tile.stock.changePercent)
                fill: tile.tint(textColor, 0.15)
            }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16 }
        height: 1
        color: AppColors.divider
    }
    MouseArea {
        id: tapArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: tile.tapped()
    }
}
