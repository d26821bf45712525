import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.Desk
import Tessaron.PaperTrading

// "/paper-leaderboard": the public board of paper traders by profit, the
// best three on a podium and the rest as rows, further pages as the list
// nears its end. A place is the row's position on the board (a tie shares
// the best), so the podium's winner is always #1 in gold.
// Other users' names are their own text: drawn plain.
Item {
    id: page
    objectName: "paperLeaderboardPage"

    property var router: null
    readonly property var activeRouter: router ? router : appRouter.value
    readonly property var board: boardWatch.value
    readonly property int count: board ? board.rows.count : 0
    readonly property color green: AppColors.brandGreen
    readonly property color gold: "#C98F0A"
    readonly property color purple: AppColors.violet
    // "loading", "error", "empty", "board".
    readonly property string bodyState: {
        if (!board || (board.loading && count === 0))
            return "loading"
        if (board.error !== "" && count === 0)
            return "error"
        return count === 0 ? "empty" : "board"
    }

    PaperLeaderboardWatch { id: boardWatch }
    AppRouterWatch { id: appRouter }

    // The board's own count notifies on every read, so the podium redraws
    // when a read changes its rows in place (the list's count would not).
    function entry(index) { return board && index < board.count ? board.rows.get(index) : null }
    function placeColor(place) {
        return place === 1 ? gold : place === 2 ? AppColors.textSecondary : place === 3 ? "#CD7F32" : AppColors.textTertiary
    }
    function initial(name) { return name && name.length > 0 ? name.charAt(0).toUpperCase() : "?" }
    function podiumName(name) { return name.length > 10 ? name.substring(0, 10) + "..." : name }
    // Gain from exactly 0 up, on the profit itself.
    function profitColor(value) { return PaperFormat.sign(value, 12) >= 0 ? AppColors.gain : AppColors.loss }
    // The percentage's sign follows the profit, as its colour does.
    function percentText(row) { return (PaperFormat.sign(row.totalProfit, 12) >= 0 ? "+" : "-") + DeskFormat.percent(row.profitPercentage, 1, false) }

    Rectangle { anchors.fill: parent; color: AppColors.background }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Leaderboard"
        subtitle: "Top paper traders"
        toolbarHeight: 56
        router: page.activeRouter
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator { anchors.centerIn: parent; visible: page.bodyState === "loading"; running: visible }
        Column {
            objectName: "errorState"
            anchors.centerIn: parent
            visible: page.bodyState === "error"
            spacing: 10
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 48; color: AppColors.loss }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text16SemiBold; text: "Failed to load leaderboard" }
            PaperButton { objectName: "retryButton"; anchors.horizontalCenter: parent.horizontalCenter; outlined: true; border.width: activeFocus ? 1 : 0; tone: page.green; label: "Retry"; onClicked: page.board.refresh() }
        }
        Column {
            objectName: "emptyState"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 400)
            visible: page.bodyState === "empty"
            spacing: 10
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "trophy"; size: 72; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; style: AppTextStyle.text18Bold; text: "No rankings yet" }
            AppText { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; color: AppColors.textSecondary; text: "Be the first to make a trade and appear on the leaderboard!" }
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: page.bodyState === "board"
            refreshAction: () => page.board.refresh()

            ListView {
                id: list
                objectName: "leaderboardList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}
                // The rows themselves, the podium's three drawn as nothing: a
                // further page is appended where a count would reset the list
                // and send it back to its top.
                model: page.bodyState === "board" ? page.board.rows : null
                // Asked after the scroll, not within it: a page that arrives
                // at once would change the rows while the list lays them out.
                function loadMoreNearEnd() {
                    if (page.board && contentHeight > 0 && contentY + height >= contentHeight + originY - 200)
                        page.board.loadMore()
                }
                onContentYChanged: Qt.callLater(loadMoreNearEnd)
                header: Item {
                    width: list.width
                    height: podium.height + 24
                    // The podium grows as its rows arrive: a list still at its
                    // top stays there instead of opening part way down.
                    onHeightChanged: if (!list.moving && list.contentY - list.originY < 120)
                        Qt.callLater(list.positionViewAtBeginning)
                    Podium { id: podium; x: 16; y: 16; width: parent.width - 32 }
                }
                delegate: Item {
                    required property int index
                    required property var model
                    width: list.width
                    height: index < 3 ? 0 : 72
                    visible: index >= 3
                    LeaderRow {
                        x: 16
                        width: parent.width - 32
                        row: parent.index >= 3 ? parent.model : null
                        position: parent.index + 1
                    }
                }
                footer: Column {
                    width: list.width
                    topPadding: 4
                    bottomPadding: 32
                    spacing: 8
                    BusyIndicator {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 24
                        height: 24
                        visible: !!page.board && page.board.isLoadingMore
                        running: visible
                    }
                    // A failed page is said, never read as the end of the board.
                    PaperLoadFailure {
                        objectName: "boardFailure"
                        x: 16
                        width: parent.width - 32
                        visible: !!page.board && (page.board.error !== "" || page.board.moreError !== "")
                        title: page.board && page.board.error === "" ? "Could not load more traders" : "Could not refresh the leaderboard"
                        message: page.board ? (page.board.error !== "" ? page.board.error : page.board.moreError) : ""
                        onRetry: page.board.error !== "" ? page.board.refresh() : page.board.retryMore()
                    }
                    AppText {
                        objectName: "endLine"
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !!page.board && !page.board.hasMore && page.board.error === "" && page.board.moreError === "" && page.count > 3
                        style: AppTextStyle.text12Regular
                        color: AppColors.textTertiary
                        text: "You've reached the end"
                    }
                }
            }
        }
    }

    component Podium: Item {
        objectName: "podium"
        height: podiumColumn.implicitHeight + 28
        // A Rectangle's gradient runs only across or down; this one runs
        // from the top-left corner to the bottom-right one.
        Canvas {
            id: panel
            objectName: "podiumPanel"
            anchors.fill: parent
            readonly property color from: AppColors.withOpacityFactor(page.gold, 0.15)
            readonly property color to: AppColors.withOpacityFactor(page.purple, 0.1)
            readonly property color edge: AppColors.withOpacityFactor(page.gold, 0.3)
            onFromChanged: requestPaint()
            onToChanged: requestPaint()
            onEdgeChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const fill = ctx.createLinearGradient(0, 0, width, height)
                fill.addColorStop(0, from)
                fill.addColorStop(1, to)
                ctx.beginPath()
                ctx.roundedRect(0.5, 0.5, width - 1, height - 1, 18, 18)
                ctx.fillStyle = fill
                ctx.fill()
                ctx.lineWidth = 1
                ctx.strokeStyle = edge
                ctx.stroke()
            }
        }
        Column {
            id: podiumColumn
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 16
            Row {
                spacing: 6
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "trophy"; size: 18; color: page.gold }
                AppText { style: AppTextStyle.text15Bold; text: "Top Traders" }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                PodiumPlace { visible: page.count >= 2; row: page.entry(1); position: 2 }
                PodiumPlace { row: page.entry(0); position: 1 }
                PodiumPlace { visible: page.count >= 3; row: page.entry(2); position: 3 }
            }
        }
    }

    component PodiumPlace: Column {
        id: place
        property var row: null
        property int position: 1 // where it stands: 2, 1, 3 from the left
        readonly property int rank: row ? row.rank : 0
        // A tie shares its place: the block, the avatar and the crown follow
        // the place written on the block, not where the entry stands.
        readonly property int shownPlace: rank > 0 ? rank : position
        readonly property real blockHeight: shownPlace === 1 ? 100 : shownPlace === 2 ? 80 : 60
        readonly property bool own: !!row && row.isCurrentUser
        readonly property color tone: page.placeColor(place.rank)
        objectName: "podium" + place.position
        anchors.bottom: parent ? parent.bottom : undefined
        width: 90
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: row ? "Place " + place.rank + ", " + row.displayName + ", " + PaperFormat.signedAmount(row.totalProfit) : ""
        Item {
            width: parent.width
            height: place.shownPlace === 1 ? 70 : 52
            AppIcon { visible: place.shownPlace === 1; anchors.horizontalCenter: parent.horizontalCenter; y: 0; z: 1; name: "crown"; size: 18; color: page.gold }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: place.shownPlace === 1 ? 56 : 48
                height: width
                radius: width / 2
                color: AppColors.withOpacityFactor(place.tone, 0.2)
                border.width: place.own ? 3 : 2
                border.color: place.own ? page.green : place.tone
                AppText { anchors.centerIn: parent; style: AppTextStyle.text18Bold; color: place.tone; textFormat: Text.PlainText; text: page.initial(place.row ? place.row.displayName : "") }
            }
        }
        AppText {
            objectName: "podiumName"
            anchors.horizontalCenter: parent.horizontalCenter
            style: place.own ? AppTextStyle.text12Bold : AppTextStyle.text12Medium
            color: place.own ? page.green : AppColors.textPrimary
            textFormat: Text.PlainText
            text: place.row ? page.podiumName(place.row.displayName) : ""
        }
        AppText {
            objectName: "podiumProfit"
            anchors.horizontalCenter: parent.horizontalCenter
            style: AppTextStyle.text11Bold
            color: place.row ? page.profitColor(place.row.totalProfit) : AppColors.gain
            text: place.row ? PaperFormat.signedAmount(place.row.totalProfit) : ""
        }
        // Rounded at the top only: the lower corners are cut off below.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 70
            height: place.blockHeight
            clip: true
            Rectangle {
                width: parent.width
                height: parent.height + 10
                radius: 8
                border.width: 1
                border.color: AppColors.withOpacityFactor(place.tone, 0.5)
                gradient: Gradient {
                    GradientStop { position: 0; color: AppColors.withOpacityFactor(place.tone, 0.3) }
                    GradientStop { position: 1; color: AppColors.withOpacityFactor(place.tone, 0.1) }
                }
            }
            AppText { objectName: "podiumRank"; anchors.centerIn: parent; style: AppTextStyle.text16Bold; color: place.tone; text: "#" + place.rank }
        }
    }

    component LeaderRow: Rectangle {
        id: leader
        property var row: null
        property int position: 4 // in the list, from 1
        readonly property int rank: row ? row.rank : 0
        readonly property bool own: !!row && row.isCurrentUser
        readonly property color tone: row ? page.profitColor(row.totalProfit) : AppColors.gain
        readonly property int trades: row ? row.totalTrades : 0
        objectName: "leaderRow" + position
        height: 64
        radius: 12
        color: own ? AppColors.withOpacityFactor(page.green, 0.1) : AppColors.card
        border.width: own ? 1.5 : 1
        border.color: own ? page.green : AppColors.border
        Accessible.role: Accessible.StaticText
        Accessible.name: row ? "#" + rank + " " + row.displayName + ", " + PaperFormat.signedAmount(row.totalProfit) : ""
        AppText { id: placeText; objectName: "rowRank"; x: 12; width: 36; anchors.verticalCenter: parent.verticalCenter; style: AppTextStyle.text13Bold; color: AppColors.textSecondary; text: "#" + leader.rank }
        Rectangle {
            id: avatar
            anchors.left: placeText.right
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: AppColors.withOpacityFactor(page.purple, 0.15)
            AppText { anchors.centerIn: parent; style: AppTextStyle.text15Bold; color: page.purple; textFormat: Text.PlainText; text: page.initial(leader.row ? leader.row.displayName : "") }
        }
        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.right: profitColumn.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Row {
                width: parent.width
                spacing: 6
                AppText {
                    objectName: "rowName"
                    width: Math.min(implicitWidth, parent.width - (youBadge.visible ? youBadge.width + 6 : 0))
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: leader.own ? AppTextStyle.text14Bold : AppTextStyle.text14Medium
                    color: leader.own ? page.green : AppColors.textPrimary
                    textFormat: Text.PlainText
                    text: leader.row ? leader.row.displayName : ""
                }
                Rectangle {
                    id: youBadge
                    visible: leader.own
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 16
                    radius: 8
                    color: page.green
                    AppText { anchors.centerIn: parent; style: AppTextStyle.text10Bold; color: "white"; text: "YOU" }
                }
            }
            AppText { objectName: "rowTrades"; style: AppTextStyle.text11Regular; color: AppColors.textTertiary; text: leader.trades + " trades" }
        }
        Column {
            id: profitColumn
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            AppText { objectName: "rowProfit"; anchors.right: parent.right; style: AppTextStyle.text14Bold; color: leader.tone; text: leader.row ? PaperFormat.signedAmount(leader.row.totalProfit) : "" }
            AppText {
                objectName: "rowPercent"
                anchors.right: parent.right
                style: AppTextStyle.text11Medium
                color: leader.tone
                text: leader.row ? page.percentText(leader.row) : ""
            }
        }
    }
}
