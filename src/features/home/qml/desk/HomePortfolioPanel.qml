import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.DeskMarket
import Tessaron.Home
import Tessaron.PortfolioSwitch
import Tessaron.Routing

// The portfolio at a glance in the user's portfolio style: its value with
// today's move, profit and amount paid, and the largest holdings.
DeskPanel {
    id: panel
    objectName: "homePortfolioPanel"

    property int count: 4
    property var router: null
    property var openLocation: location => {}
    readonly property var figures: source.figures

    function openPortfolio() {
        opener.openPortfolio()
    }

    expand: true
    padding: 0
    title: "Portfolio"
    titleAccent: source.accent
    viewAllAction: () => panel.openPortfolio()

    HomePortfolioSource { id: source; active: panel.visible }
    PortfolioStyleOpener { id: opener; context: panel; router: panel.router }
    ClassicHoldingsSyncWatch { id: classicSync }
    // The classic holdings are rebuilt from the transactions once, after the
    // panel is first drawn (the rebuild itself runs at most once a run).
    Timer {
        interval: 0
        running: source.classic && classicSync.value !== null
        onTriggered: classicSync.value.start()
    }

    Item {
        id: body
        clip: true

        Item {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 4
            anchors.bottomMargin: 12

            DeskEmpty {
                objectName: "homePortfolioFirstRun"
                anchors.centerIn: parent
                width: Math.min(parent.width, 280)
                visible: source.body === "firstRun"
                icon: "briefcase"
                title: "No holdings"
                actionLabel: "Set up portfolio"
                action: () => panel.openPortfolio()
            }
            DeskError {
                anchors.centerIn: parent
                visible: source.body === "error"
                compact: true
                retryAction: () => source.retry()
            }
            Column {
                objectName: "homePortfolioLoading"
                anchors.fill: parent
                visible: source.body === "loading"
                spacing: 10
                DeskSkeleton { width: 90; height: 10; radius: 5 }
                DeskSkeleton { width: 170; height: 26; radius: 6 }
                Row {
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: 3
                        DeskSkeleton { width: (parent.width - 24) / 3; height: 30; radius: 6 }
                    }
                }
                DeskSkeletonRows { width: parent.width; count: 4; rowHeight: 36 }
            }

            ColumnLayout {
                objectName: "homePortfolioSummary"
                anchors.fill: parent
                visible: source.body === "summary"
                spacing: 0

                AppText { text: "Current value"; style: DeskText.overline; textFormat: Text.PlainText }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    spacing: 8
                    AppText {
                        objectName: "homePortfolioValue"
                        Layout.fillWidth: true
                        text: panel.figures.value || ""
                        style: DeskText.numberHero.size(24)
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        textFormat: Text.PlainText
                    }
                    DeskChangePill {
                        visible: !panel.figures.pricesLoading
                        value: panel.figures.todayPercent !== undefined ? panel.figures.todayPercent : null
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    spacing: 12
                    DeskStat {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Today"
                        value: panel.figures.today || ""
                        valueColor: panel.toneColor(panel.figures.todayTone)
                    }
                    DeskStat {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "Profit"
                        value: panel.figures.profit || ""
                        valueColor: panel.toneColor(panel.figures.profitTone)
                        sub: panel.figures.profitPercent !== undefined ? DeskFormat.percent(panel.figures.profitPercent) : ""
                        subColor: panel.toneColor(panel.figures.profitTone)
                    }
                    DeskStat {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: "You paid"
                        value: panel.figures.paid || ""
                    }
                }
                RowLayout {
                    objectName: "homePortfolioMissing"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: !!panel.figures.buyPricesMissing
                    spacing: 6
                    AppIcon { name: "alert-triangle"; size: 12; color: DeskPalette.amber }
                    AppText {
                        Layout.fillWidth: true
                        text: "Some buy prices missing"
                        style: DeskText.caption.color(DeskPalette.amber)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 10
                    height: 1
                    color: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
                }
                HomeSectionLabel {
                    Layout.fillWidth: true
                    label: "Top holdings"
                    trailing: panel.figures.holdingsCaption || ""
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 4
                    clip: true
                    Column {
                        width: parent.width
                        // By count: new prices update the lines shown
                        // instead of making them anew.
                        Repeater {
                            model: Math.min((panel.figures.lines || []).length, panel.count)
                            DeskHover {
                                id: line
                                objectName: "homePortfolioLine"
                                required property int index
                                readonly property var holding: (panel.figures.lines || [])[index] ?? ({})
                                width: parent.width
                                height: 36
                                radius: 6
                                tapAction: () => panel.openLocation(RouteLocations.stockDetail(line.holding.symbol ?? ""))
                                accessibleName: line.holding.symbol ?? ""
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.leftMargin: 4
                                    anchors.rightMargin: 4
                                    spacing: 0
                                    DeskSymbolBadge { symbol: line.holding.symbol ?? ""; size: 24 }
                                    Column {
                                        Layout.fillWidth: true
                                        Layout.leftMargin: 10
                                        AppText {
                                            width: parent.width
                                            text: line.holding.symbol ?? ""
                                            style: DeskText.title.size(13)
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            textFormat: Text.PlainText
                                        }
                                        AppText {
                                            width: parent.width
                                            text: line.holding.units ?? ""
                                            style: DeskText.caption
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            textFormat: Text.PlainText
                                        }
                                    }
                                    AppText {
                                        text: line.holding.value ?? ""
                                        style: DeskText.number
                                        textFormat: Text.PlainText
                                    }
                                    AppText {
                                        Layout.leftMargin: 12
                                        Layout.preferredWidth: 58
                                        horizontalAlignment: Text.AlignRight
                                        text: line.holding.lastClose ? "Last close" : DeskFormat.percent(line.holding.changePercent ?? 0)
                                        style: line.holding.lastClose ? DeskText.caption
                                            : DeskText.numberSmall.weight(600).color(panel.toneColor(line.holding.changeTone))
                                        textFormat: Text.PlainText
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    function toneColor(tone) {
        return tone === "gain" ? DeskPalette.gain : tone === "loss" ? DeskPalette.loss : DeskPalette.neutral
    }
}
