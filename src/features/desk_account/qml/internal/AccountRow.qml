import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One row of an AccountGroup: optional leading view, the label, an optional
// value, an optional trailing control and a trailing glyph (the row's icon,
// else a chevron when the whole row is clickable and has no control).
Item {
    id: row

    property Item leading: null
    property string label
    property string value
    property bool hasValue: value.length > 0
    property bool muted: false
    property var valueColor: null
    property Item trailing: null
    property var tapAction: null
    property string icon
    property real leftInset: 16
    property real rightInset: 16
    property real topInset: 9
    property real bottomInset: 9

    readonly property string trailingGlyph: icon.length > 0 ? icon
                                            : tapAction && !trailing ? "chevron-right" : ""
    // The first shown row of its card draws no hairline.
    readonly property bool firstInGroup: {
        if (!parent)
            return true
        void parent.height
        const children = parent.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible && children[i].hasOwnProperty("firstInGroup"))
                return children[i] === row
        }
        return true
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: hover.implicitHeight + (firstInGroup ? 0 : 1)

    Rectangle {
        objectName: "rowDivider"
        visible: !row.firstInGroup
        x: 16
        width: row.width - 16
        height: 1
        color: DeskPalette.hairline
    }

    DeskHover {
        id: hover
        objectName: "rowHover"
        y: row.firstInGroup ? 0 : 1
        width: row.width
        accessibleName: row.label
        tapAction: row.tapAction
        color: "transparent"
        hoverColor: row.tapAction ? null : "transparent"
        leftPadding: row.leftInset
        rightPadding: row.rightInset
        topPadding: row.topInset
        bottomPadding: row.bottomInset

        Item {
            implicitHeight: Math.max(28, line.implicitHeight)

            Row {
                id: line
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 0

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.leading ? row.leading.implicitWidth + 10 : 0
                    height: row.leading ? row.leading.implicitHeight : 0
                    children: row.leading ? [row.leading] : []
                }

                AppText {
                    id: labelText
                    objectName: "rowLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, line.width - x - valueBox.width - trailingBox.width - glyphBox.width)
                    text: row.label
                    style: DeskText.body.size(13.5)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Item {
                    id: valueBox
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.hasValue ? valueText.width + 16 : 0
                    height: valueText.implicitHeight
                    AppText {
                        id: valueText
                        objectName: "rowValue"
                        x: 16
                        width: Math.min(implicitWidth, 320)
                        visible: row.hasValue
                        horizontalAlignment: Text.AlignRight
                        text: row.value
                        style: DeskText.body.size(13.5).color(row.valueColor ? row.valueColor
                                                             : row.muted ? DeskPalette.textMuted
                                                                         : DeskPalette.textSecondary)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                Item {
                    id: trailingBox
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.trailing ? row.trailing.implicitWidth + 16 : 0
                    height: row.trailing ? row.trailing.implicitHeight : 0
                    Item {
                        x: 16
                        width: row.trailing ? row.trailing.implicitWidth : 0
                        height: parent.height
                        children: row.trailing ? [row.trailing] : []
                    }
                }

                Item {
                    id: glyphBox
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.trailingGlyph.length > 0 ? 23 : 0
                    height: 15
                    AppIcon {
                        objectName: "rowGlyph"
                        x: 8
                        visible: row.trailingGlyph.length > 0
                        name: row.trailingGlyph || "chevron-right"
                        size: 15
                        color: DeskPalette.textMuted
                    }
                }
            }
        }
    }
}
