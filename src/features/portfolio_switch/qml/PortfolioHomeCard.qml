import QtQuick
import Tessaron.PortfolioSwitch

// The home screen's portfolio card: the classic card for the classic style,
// the new screen's card otherwise, cross-fading in 320 ms when the style
// changes (both stacked at the top centre meanwhile). After its first frame,
// with the classic style, it starts the classic holdings rebuild (not forced,
// not awaited). `opened` asks for the portfolio at `portfolioPath`. The home
// screen hands in the classic summary as `classicCard` (it lives in the
// classic feature) and the new screen's card as `newCard`; without them
// each side is a plain link card.
Item {
    id: card
    objectName: "portfolioHomeCard"

    readonly property bool classic: style.value ? style.value.classic : false
    readonly property string portfolioPath: style.value ? style.value.path : "/portfolio-v3"
    // The side now shown: "classic" or "new".
    readonly property string side: classic ? "classic" : "new"

    property Component classicCard: linkCard
    property Component newCard: linkCard

    signal opened()
    // A classic holding's row asked for its transactions.
    signal historyOpened(string symbol)

    implicitHeight: Math.max(classicSide.opacity > 0 ? classicSide.implicitHeight : 0,
                             newSide.opacity > 0 ? newSide.implicitHeight : 0)

    PortfolioStyleWatch { id: style }
    ClassicHoldingsSyncWatch { id: sync }

    // Started once the card has been drawn, as a first frame would.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (card.visible && style.value && style.value.classic && sync.value)
                sync.value.start()
        }
    }

    Component {
        id: linkCard
        PortfolioLinkCard {}
    }

    Loader {
        id: classicSide
        objectName: "classicHomeCard"
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.width
        opacity: card.classic ? 1 : 0
        visible: opacity > 0
        z: card.classic ? 1 : 0
        // Made only while shown: the classic summary reads the classic store.
        active: card.classic || opacity > 0
        sourceComponent: card.classicCard
        onLoaded: item.width = Qt.binding(() => classicSide.width)
        Behavior on opacity {
            NumberAnimation { duration: 320; easing.type: card.classic ? Easing.OutCubic : Easing.InQuad }
        }
        Connections {
            target: classicSide.item
            ignoreUnknownSignals: true
            function onOpened() { card.opened() }
            function onHistoryOpened(symbol) { card.historyOpened(symbol) }
        }
    }
    Loader {
        id: newSide
        objectName: "newHomeCard"
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.width
        opacity: card.classic ? 0 : 1
        visible: opacity > 0
        z: card.classic ? 0 : 1
        active: !card.classic || opacity > 0
        sourceComponent: card.newCard
        onLoaded: item.width = Qt.binding(() => newSide.width)
        Behavior on opacity {
            NumberAnimation { duration: 320; easing.type: card.classic ? Easing.InQuad : Easing.OutCubic }
        }
        Connections {
            target: newSide.item
            ignoreUnknownSignals: true
            function onOpened() { card.opened() }
        }
    }
}
