import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.StockDetail

// "Season": how the stock has done in the current Nepali month in past
// years; "Open" opens the seasonality page.
DeskPanel {
    id: panel
    objectName: "techSeason"

    // techSeason of the document.
    property var read: ({})
    property var openAction: null

    title: "Season"
    titleTrailing: TechTitleNote { text: panel.read.month || "" }
    viewAllLabel: "Open"
    viewAllAction: typeof openAction === "function" ? openAction : null

    TechColours { id: colours }

    Column {
        Item {
            width: parent.width
            height: 64
            Row {
                id: headline
                y: 6
                spacing: 8
                AppText {
                    id: move
                    objectName: "techSeasonHeadline"
                    text: panel.read.headline || "-"
                    style: DeskText.numberLarge.size(26).color(colours.of(panel.read.colour))
                }
                AppText { anchors.baseline: move.baseline; text: panel.read.basis || ""; style: DeskText.caption }
            }
            AppText {
                anchors.top: headline.bottom
                anchors.topMargin: 2
                width: parent.width
                visible: (panel.read.sector || "").length > 0
                text: panel.read.sector || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                style: DeskText.caption
            }
        }
        Repeater {
            model: panel.read.rows || []
            TechRow { required property var modelData; width: parent.width; row: modelData; topRule: true }
        }
    }
}
