import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One row of five equal breadth cards (advanced, declined, unchanged, positive
// and negative circuit). While the counts are not in they show dimmed; a
// failed count replaces the row with "Error loading data".
Item {
    id: indicators

    property int advanced: 0
    property int declined: 0
    property int unchanged: 0
    property int positiveCircuit: 0
    property int negativeCircuit: 0
    property bool waiting: false
    property bool failed: false

    // tab: the change summary tab of the tapped card (0 to 4).
    signal tapped(int tab)

    readonly property real gap: DesignMetrics.w(8)
    readonly property var cards: [
        { label: "Advanced", colour: AppColors.gain, icon: "trending-up", count: advanced },
        { label: "Declined", colour: AppColors.loss, icon: "trending-down", count: declined },
        { label: "Unchanged", colour: AppColors.textSecondary, icon: "move-right", count: unchanged },
        { label: "+Circuit", colour: AppColors.gain, icon: "arrow-up-circle", count: positiveCircuit },
        { label: "-Circuit", colour: AppColors.loss, icon: "arrow-down-circle", count: negativeCircuit }
    ]

    implicitWidth: 360
    implicitHeight: failed ? errorBox.implicitHeight : row.implicitHeight

    Row {
        id: row
        visible: !indicators.failed
        width: indicators.width
        spacing: indicators.gap

        Repeater {
            model: indicators.cards.length
            BreadthStatCard {
                required property int index
                readonly property var card: indicators.cards[index]
                objectName: "breadthCard_" + index
                width: (row.width - 4 * indicators.gap) / 5
                value: card.count
                label: card.label
                colour: card.colour
                icon: card.icon
                dimmed: indicators.waiting
                onTapped: indicators.tapped(index)
            }
        }
    }

    Rectangle {
        id: errorBox
        objectName: "breadthError"
        visible: indicators.failed
        width: indicators.width
        implicitHeight: DesignMetrics.w(72)
        radius: DesignMetrics.w(12)
        color: AppColors.card
        AppText {
            anchors.centerIn: parent
            text: "Error loading data"
            style: AppTextStyle.text13Regular.textSecondary
        }
    }
}
