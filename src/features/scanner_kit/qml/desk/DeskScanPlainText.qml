import QtQuick
import Tessaron.Core
import Tessaron.Desk

// One line of a scan column's text for a row, as the scanner cells draw
// their plain kinds: "-" for no text, numbers right-aligned in the number
// style (the small one for volume, turnover, change and small columns),
// tinted by the column's colorOf.
AppText {
    required property var row
    property var column: null

    // From the style's own size, not the laid-out font's: a text made while
    // the table lays out its cells would otherwise keep its first layout.
    lineHeight: style.lineHeight > 0 ? style.lineHeight * font.pixelSize : 1
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: column && column.numeric ? Text.AlignRight : Text.AlignLeft
    text: {
        if (!column)
            return "-"
        const text = column.textOfValue(column.valueOf(row))
        return text.length > 0 ? text : "-"
    }
    elide: Text.ElideRight
    maximumLineCount: 1
    style: {
        const c = column
        // A tag without text is a dash of the label style, where its chip would be.
        if (!c || !c.numeric || c.kindKey === "tag")
            return DeskText.label
        const k = c.kindKey
        const small = c.small || k === "volume" || k === "turnover" || k === "change"
        const base = small ? DeskText.numberSmall : DeskText.number
        const tint = typeof c.colorOf === "function" ? c.colorOf(row) : null
        return tint ? base.color(DeskPalette.fromApp(tint)) : base
    }
}
