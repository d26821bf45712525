import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The NEPSE index in the top bar: live dot, value and the day's change. A
// click opens the live market.
DeskHover {
    id: ticker

    property bool open: false
    property real value: 0
    property real change: 0
    property real percent: 0
    // The change's style follows its tone, not every tick's figure.
    readonly property color tone: DeskPalette.tones.change(change)

    signal openRequested

    radius: 8
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    tooltip: open ? "Market is open" : "Market is closed"
    tapAction: () => ticker.openRequested()
    accessibleName: "NEPSE " + DeskFormat.price(value) + ", " + DeskFormat.signedNumber(change) + ", "
                    + DeskFormat.percent(percent)

    Row {
        MarketDot {
            anchors.verticalCenter: parent.verticalCenter
            live: ticker.open
        }

        Item {
            width: 6
            height: 1
        }

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "NEPSE"
            style: DeskText.caption.weight(600).color(DeskPalette.textSecondary)
        }

        Item {
            width: 8
            height: 1
        }

        AppText {
            objectName: "tickerValue"
            anchors.verticalCenter: parent.verticalCenter
            text: DeskFormat.price(ticker.value)
            style: DeskText.number.size(13.5)
        }

        Item {
            width: 8
            height: 1
        }

        AppText {
            objectName: "tickerChange"
            anchors.verticalCenter: parent.verticalCenter
            text: DeskFormat.signedNumber(ticker.change) + "  " + DeskFormat.percent(ticker.percent)
            style: DeskText.numberSmall.weight(600).color(ticker.tone)
        }
    }
}
