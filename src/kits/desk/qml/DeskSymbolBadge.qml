import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A stock's badge: a rounded square softly tinted with the symbol's colour
// and its initials in that colour. Without a colour the symbol picks one
// (DeskSymbols), the same in both themes.
//   DeskSymbolBadge { symbol: "NABIL"; size: 28 }
Rectangle {
    id: badge

    property string symbol
    property real size: 28
    property color tint: "transparent" // none: picked from the symbol
    readonly property color tone: tint.a > 0 ? tint : DeskSymbols.color(symbol)

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    radius: 0.28 * size
    Accessible.role: Accessible.Graphic
    Accessible.name: symbol
    color: DeskSymbols.fill(tone, DeskPalette.isDark)

    AppText {
        objectName: "symbolBadgeInitials"
        anchors.centerIn: parent
        text: DeskSymbols.initials(badge.symbol)
        style: DeskText.caption.color(badge.tone).weight(700).size(0.36 * badge.size)
        lineHeight: 1
        lineHeightMode: Text.ProportionalHeight
    }
}
