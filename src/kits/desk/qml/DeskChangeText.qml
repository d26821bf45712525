import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme

// A signed change as text in the colour of its sign: "+1.25%" with
// percent, "+1.25" without. value
// is a number, or null / undefined for none ("-").
//   DeskChangeText { value: row.change; percent: false; textStyle: DeskText.numberSmall }
AppText {
    id: change

    property var value: null
    property bool percent: true
    // The style before recolouring; the number style by default.
    property appTextStyle textStyle: DeskText.number

    text: percent ? DeskFormat.percent(value) : DeskFormat.signedNumber(value)
    style: textStyle.color(DeskPalette.tones.change(value))
    maximumLineCount: 1
    elide: Text.ElideRight
}
