import QtQuick
import Tessaron.Desk
import Tessaron.PremiumContent

// A score out of a total as segments, the first `score` filled.
Row {
    id: bar
    property int score: 0
    property int total: 5
    TradeLabTones { id: tones }
    spacing: 2
    Repeater {
        model: bar.total
        Rectangle {
            required property int index
            width: 10
            height: 5
            radius: 2
            color: index < bar.score ? tones.of(TradeLab.scoreTone(bar.score))
                                     : (DeskPalette.isDark ? "#1FFFFFFF" : "#170F172A")
        }
    }
}
