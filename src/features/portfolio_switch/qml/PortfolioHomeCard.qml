import QtQuick
import Tessaron.PortfolioSwitch

// The home screen's portfolio card: the classic card for the classic style,
// the new screen's card otherwise, cross-fading in 320 ms when the style
// changes (both stacked at the top centre meanwhile). After its first frame,
// with the classic style, it starts the classic holdings rebuild (not forced,
// not awaited). `opened` asks for the portfolio at `portfolioPath`.
Item {
    id: card
    objectName: "portfolioHomeCard"

    readonly property bool classic: style.value ? style.value.classic : false
    readonly property string portfolioPath: style.value ? style.value.path : "/portfolio-v3"
    // The side now shown: "classic" or "new".
    readonly property string side: classic ? "classic" : "new"

    signal opened()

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

    PortfolioLinkCard {
        id: classicSide
        objectName: "classicHomeCard"
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.width
        opacity: card.classic ? 1 : 0
        visible: opacity > 0
        z: card.classic ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: 320; easing.type: card.classic ? Easing.OutCubic : Easing.InQuad }
        }
        onOpened: card.opened()
    }
    PortfolioLinkCard {
        id: newSide
        objectName: "newHomeCard"
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.width
        opacity: card.classic ? 0 : 1
        visible: opacity > 0
        z: card.classic ? 0 : 1
        Behavior on opacity {
            NumberAnimation { duration: 320; easing.type: card.classic ? Easing.InQuad : Easing.OutCubic }
        }
        onOpened: card.opened()
    }
}
