import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// The quick view's quote: the price with its change and change pill on one
// baseline, the live mark and the sector below; a placeholder block while
// the stock is not found.
Item {
    id: quote

    required property DeskQuickViewModel facts

    implicitHeight: facts.found ? lines.height : placeholder.height

    DeskSkeleton {
        id: placeholder
        objectName: "quickViewQuoteSkeleton"
        visible: !quote.facts.found
        width: 160
        height: 24
        radius: 6
    }

    Column {
        id: lines
        visible: quote.facts.found
        width: parent.width
        spacing: 4

        Row {
            id: priceRow
            height: price.implicitHeight

            AppText {
                id: price
                objectName: "quickViewPrice"
                text: DeskFormat.price(quote.facts.ltp)
                style: DeskText.numberLarge.size(24)
                maximumLineCount: 1
            }
            Item { width: 10; height: 1 }
            DeskChangeText {
                objectName: "quickViewChange"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3
                value: quote.facts.found ? quote.facts.change : null
                percent: false
            }
            Item { width: 8; height: 1 }
            DeskChangePill {
                objectName: "quickViewChangePill"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                value: quote.facts.found ? quote.facts.changePercent : null
                compact: true
            }
        }

        Row {
            width: parent.width
            spacing: 4

            DeskLiveDot {
                objectName: "quickViewLiveDot"
                anchors.verticalCenter: parent.verticalCenter
                visible: quote.facts.live
                color: DeskPalette.gain
                size: 5
            }
            AppText {
                objectName: "quickViewSector"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - (quote.facts.live ? 15 : 0))
                visible: quote.facts.sectorName.length > 0
                text: DeskFormat.deskSectorName(quote.facts.sectorName)
                style: DeskText.caption
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
