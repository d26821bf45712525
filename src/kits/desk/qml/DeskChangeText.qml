import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme

// A signed change as text in the colour of the sign shown: "+1.25%" with
// percent, "+1.25" without; 0.004 reads "0.00%" in the neutral colour. value
// is a number, or null / undefined for none ("-").
//   DeskChangeText { value: row.change; percent: false; textStyle: DeskText.numberSmall }
AppText {
    id: change

    property var value: null
    property bool percent: true
    // The style before recolouring; the number style by default.
    property appTextStyle textStyle: DeskText.number

    text: percent ? DeskFormat.percent(value) : DeskFormat.signedNumber(value)
    style: textStyle.color(DeskPalette.tones.change(DeskFormat.shownValue(value)))
    maximumLineCount: 1
    elide: Text.ElideRight
}
