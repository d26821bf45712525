import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// One titled group of the desktop filter column, with an optional view at
// the title's end (a count badge or "Clear").
DeskScanFilterGroup {
    id: section

    property string title
    property Item trailing: null

    spacing: 8

    Item {
        implicitHeight: titleText.implicitHeight
        AppText {
            id: titleText
            objectName: "deskSectionTitle"
            width: (parent ? parent.width : 0) - (section.trailing ? section.trailing.implicitWidth + 8 : 0)
            text: section.title
            style: DeskText.overline.weight(600).color(DeskPalette.textSecondary)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item {
            anchors.right: parent.right
            anchors.verticalCenter: titleText.verticalCenter
            width: section.trailing ? section.trailing.implicitWidth : 0
            height: section.trailing ? section.trailing.implicitHeight : 0
            children: section.trailing ? [section.trailing] : []
        }
    }
}
