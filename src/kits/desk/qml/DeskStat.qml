import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme

// A labelled figure: the label over the value, with an optional sub line.
//   DeskStat { label: "Turnover"; value: DeskFormat.rupees(t); sub: "+4.2%"; subColor: DeskPalette.gain }
// alignEnd puts everything at the right edge; colours left unset take the
// styles' own.
Item {
    id: stat

    // The texts are the Texts' own, so a new figure is stored once, not
    // also as a script string.
    property alias label: labelText.text
    property alias value: valueText.text
    property alias sub: subText.text
    property color subColor: "transparent"
    property color valueColor: "transparent"
    property bool large: false
    property bool alignEnd: false
    property string tooltip

    readonly property int textAlign: alignEnd ? Text.AlignRight : Text.AlignLeft
    // Told by the sub's width, not by reading the text into script.
    readonly property bool hasSub: subText.implicitWidth > 0

    implicitWidth: Math.max(labelText.implicitWidth, valueText.implicitWidth, hasSub ? subText.implicitWidth : 0)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 0

        AppText {
            id: labelText
            objectName: "statLabel"
            width: parent.width
            style: DeskText.overline
            horizontalAlignment: stat.textAlign
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            width: 1
            height: 4
        }

        // The value shrinks as a whole when wider than the column.
        Item {
            width: parent.width
            height: valueText.implicitHeight

            AppText {
                id: valueText
                objectName: "statValue"
                readonly property appTextStyle baseStyle: stat.large ? DeskText.numberLarge : DeskText.number.size(15)
                x: stat.alignEnd ? parent.width - width : 0
                transformOrigin: stat.alignEnd ? Item.Right : Item.Left
                scale: parent.width > 0 && implicitWidth > parent.width ? parent.width / implicitWidth : 1
                style: stat.valueColor.a > 0 ? baseStyle.color(stat.valueColor) : baseStyle
                maximumLineCount: 1
            }
        }

        Item {
            width: 1
            height: 3
            visible: stat.hasSub
        }

        AppText {
            id: subText
            objectName: "statSub"
            width: parent.width
            visible: stat.hasSub
            style: stat.subColor.a > 0 ? DeskText.numberSmall.color(stat.subColor) : DeskText.numberSmall
            horizontalAlignment: stat.textAlign
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    HoverHandler {
        id: hover
        enabled: stat.tooltip.length > 0
    }

    ToolTip.text: tooltip
    ToolTip.delay: 500
    ToolTip.visible: tooltip.length > 0 && hover.hovered
}
