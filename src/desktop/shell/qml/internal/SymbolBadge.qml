import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A stock's two-letter badge: a rounded square tinted with a colour picked
// from the symbol, the letters in that colour.
Rectangle {
    id: badge

    property string symbol
    property real size: 28
    readonly property color tone: {
        const tones = ["#009E72", "#3B82F6", "#7C3AED", "#D97706", "#DB2777", "#0891B2", "#65A30D", "#DC2626"]
        let sum = 0
        for (let i = 0; i < symbol.length; ++i)
            sum += symbol.charCodeAt(i)
        return tones[sum % 8]
    }

    width: size
    height: size
    radius: size * 0.28
    color: Qt.rgba(tone.r, tone.g, tone.b, DeskPalette.isDark ? 0.18 : 0.12)

    Text {
        anchors.centerIn: parent
        text: badge.symbol.length === 0 ? "?" : badge.symbol.slice(0, 2).toUpperCase()
        color: badge.tone
        font.weight: Font.Bold
        font.pixelSize: badge.size * 0.36
    }
}
