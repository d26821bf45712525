import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Services

// One tool as a square tile: its glyph or picture, its title (two lines at
// most) and, for a live-capable tool while the market is open, the LIVE
// ribbon over the top-left corner.
Item {
    id: card
    objectName: "card:" + title

    property string title
    property string icon
    property string svgIcon
    property bool liveCapable: false
    // The desktop tiles handle input themselves.
    property bool interactive: true

    signal tapped()
    signal longPressed()

    // Whether the market is open now; the page watches the market summary
    // once for all its cards.
    property bool marketOpen: false
    readonly property bool liveNow: liveCapable && marketOpen

    BoxShadow {
        anchors.fill: body
        radius: body.radius
        color: AppColors.isDark ? "#66000000" : "#1f000000"
        blur: 8
        offsetY: 2
    }

    Rectangle {
        id: body
        objectName: "cardBody"
        anchors.fill: parent
        radius: DesignMetrics.w(12)
        color: AppColors.card
        clip: true

        Column {
            anchors.centerIn: parent
            width: parent.width - DesignMetrics.w(8)
            spacing: DesignMetrics.w(6)

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.svgIcon !== ""
                source: card.svgIcon
                sourceSize.height: DesignMetrics.w(26)
                fillMode: Image.PreserveAspectFit
            }
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.svgIcon === ""
                name: card.icon
                size: DesignMetrics.w(26)
                color: AppColors.iconColor
            }
            Text {
                id: titleText
                objectName: "cardTitle"
                width: parent.width
                // Lines break only between words: the type shrinks until every
                // word fits and the title takes two lines at most; a word too
                // long even then is cut short, and a third line is elided.
                readonly property int baseSize: Math.round(DesignMetrics.sp(11))
                readonly property int minimumSize: Math.round(DesignMetrics.sp(8))
                property int fittedSize: baseSize
                property string fittedText: card.title

                // Lines the words take, filled greedily, in the probe's font.
                function lineCountAt(words) {
                    let lines = 0
                    let line = ""
                    for (const word of words) {
                        const joined = line === "" ? word : line + " " + word
                        if (line !== "" && probe.advanceWidth(joined) > width) {
                            ++lines
                            line = word
                        } else {
                            line = joined
                        }
                    }
                    return lines + (line === "" ? 0 : 1)
                }
                function fit() {
                    const words = card.title.split(/\s+/).filter(word => word !== "")
                    let size = baseSize
                    for (; size > minimumSize; --size) {
                        probe.font = Qt.font({ family: font.family, pixelSize: size })
                        if (words.every(word => probe.advanceWidth(word) <= width) && lineCountAt(words) <= 2)
                            break
                    }
                    probe.font = Qt.font({ family: font.family, pixelSize: size })
                    fittedSize = size
                    fittedText = words.map(word => probe.elidedText(word, Qt.ElideRight, width)).join(" ")
                }
                onWidthChanged: fit()
                onBaseSizeChanged: fit()
                Component.onCompleted: fit()
                Connections {
                    target: card
                    function onTitleChanged() { titleText.fit() }
                }
                FontMetrics { id: probe }

                text: fittedText
                color: AppColors.textPrimary
                font.pixelSize: fittedSize
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }

        ServiceLiveRibbon {
            objectName: "liveRibbon"
            visible: card.liveNow
            width: DesignMetrics.w(46)
            height: width
            fontSize: DesignMetrics.sp(7)
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: card.interactive
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
        onPressAndHold: card.longPressed()
    }

    Accessible.role: Accessible.Button
    Accessible.name: title
}
