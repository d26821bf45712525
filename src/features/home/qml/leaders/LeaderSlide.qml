import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Home

// One slide of the home leader sliders: the board's card with its title
// pill, its list and "View More >", both opening the top traders page on the
// board's tab; the card shares as the board's picture.
ShareableLeaderboard {
    id: slide

    property int kind: 0
    property string title
    property color accent: AppColors.brandGreen
    property Component list

    readonly property string target: "/top-traders?tab=" + (board ? board.topTradersTab : 0)

    function open() {
        if (routerWatch.value)
            routerWatch.value.pushLocation(slide.target)
    }

    board: watch.value
    implicitHeight: card.implicitHeight

    // Out of sight (another page of the slider, or scrolled away) the board
    // rests and catches up as the slide comes into sight.
    LeaderboardWatch { id: watch; objectName: "slideBoard"; kind: slide.kind; shown: slide.visible }
    AppRouterWatch { id: routerWatch }

    CustomContainer {
        id: card
        width: slide.width
        color: AppColors.card
        padding: DesignMetrics.w(12)

        Column {
            spacing: DesignMetrics.w(10)

            CenteredHeader {
                width: parent.width
                title: slide.title
                pillColor: slide.accent
                onTapped: slide.open()
            }
            Loader {
                objectName: "slideList"
                width: parent.width
                sourceComponent: slide.list
                onLoaded: item.model = Qt.binding(() => slide.board ? slide.board.rows : null)
            }
            AppText {
                objectName: "viewMore"
                anchors.right: parent.right
                text: "View More >"
                style: AppTextStyle.text12SemiBold
                color: slide.accent
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -DesignMetrics.w(6)
                    cursorShape: Qt.PointingHandCursor
                    onClicked: slide.open()
                }
            }
        }
    }
}
