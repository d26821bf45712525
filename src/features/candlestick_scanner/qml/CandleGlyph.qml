import QtQuick
import Tessaron.Core
import Tessaron.CandlestickScanner

// One real candle of the hit; an empty box of the same size when high is not above low.
Item {
    id: glyph

    property real open
    property real high
    property real low
    property real close
    property color tone
    property real glyphWidth: 26
    property real glyphHeight: 46

    width: DesignMetrics.w(glyphWidth)
    height: DesignMetrics.w(glyphHeight)

    CandleGlyphPainter {
        anchors.fill: parent
        visible: glyph.high > glyph.low
        open: glyph.open
        high: glyph.high
        low: glyph.low
        close: glyph.close
        color: glyph.tone
    }
}
