import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A trade tool's result: the title (and a trailing view once ready), the
// hero figure (the placeholder in the muted colour until ready), a subtitle,
// the lines and a footer.
//   DeskSummary { title: "You pay"; ready: sheet.ready; hero: sheet.hero; lines: sheet.lines }
DeskPanel {
    id: root

    property string title
    property string hero
    property var heroColor: null
    property Item trailing: null
    property string subtitle
    property var subtitleColor: null
    property var lines: []
    property Item footer: null
    property bool ready: false
    property string placeholder: "Rs 0.00"

    Column {
        width: parent ? parent.width : 0
        spacing: 6

        Row {
            spacing: 8
            height: Math.max(titleText.implicitHeight, trailingHolder.height)
            AppText {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                style: DeskText.label.size(13)
            }
            Item {
                id: trailingHolder
                anchors.verticalCenter: parent.verticalCenter
                visible: root.ready && root.trailing !== null
                width: visible ? root.trailing.width : 0
                height: visible ? root.trailing.height : 0
                children: root.trailing ? [root.trailing] : []
            }
        }

        AppText {
            objectName: "deskSummaryHero"
            width: parent.width
            text: root.ready ? root.hero : root.placeholder
            style: DeskText.numberHero.size(34).letterSpacing(-0.8)
                   .color(!root.ready ? DeskPalette.textMuted : root.heroColor !== null ? root.heroColor : DeskPalette.text)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            elide: Text.ElideNone
        }

        AppText {
            objectName: "deskSummarySubtitle"
            visible: root.ready && root.subtitle !== ""
            text: root.subtitle
            style: DeskText.numberSmall.size(13).color(root.subtitleColor !== null ? root.subtitleColor : DeskPalette.textSecondary)
        }

        DeskSummaryLines {
            width: parent.width
            lines: root.lines
            ready: root.ready
            borderOnFirst: true
        }

        Item {
            visible: root.ready && root.footer !== null
            width: parent.width
            height: visible ? root.footer.height : 0
            children: root.footer ? [root.footer] : []
        }
    }
}
