import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.EmaBoard

// The phone layout: the skeleton until a first board, the error view when
// it failed, else the introduction, sectors, class tabs, search, the count
// with the trading day, and one card per stock.
Rectangle {
    id: phone
    objectName: "emaPhone"

    required property Item page
    required property var notifier

    readonly property var n: notifier
    readonly property bool firstLoad: n !== null && n.loading && !n.hasResponse
    readonly property bool failed: n !== null && !n.hasResponse && !n.loading && n.error !== ""
    readonly property string filter: n ? n.filter : "all"
    readonly property color violet: EmaBoardWords.slowColor
    readonly property real side: DesignMetrics.w(16)

    color: AppColors.background

    property var sheetRow: null
    function openDetail(row) {
        phone.page.mediumImpact()
        phone.page.selectionClick()
        phone.sheetRow = row
        const host = sheetHost.createObject(phone, { initialSize: 0.88, minSize: 0.5, maxSize: 0.95 })
        return host.presentWith(detailSheet).then(result => {
            if (result === "open" && phone.page)
                phone.page.openStock(row.symbol)
        })
    }
    function tabColor(f) {
        return f === "all" ? phone.violet : EmaBoardWords.signalColor(f, AppColors.brandGreen, AppColors.loss)
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; sheetColor: AppColors.background; maxHeightRatio: 0.95; barrierColor: "#8c000000" }
    }
    Component {
        id: detailSheet
        EmaBoardDetailSheet { row: phone.sheetRow; onLightImpact: phone.page.lightImpact() }
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "EMA Scanner"
        toolbarHeight: 56
        actions: [
            ScannerAboutButton {
                objectName: "emaAbout"
                onTapped: phone.page.showExplainer()
            }
        ]
    }

    ScannerRefreshBody {
        id: scroll
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: phone.width
        refreshAction: () => {
            if (!phone.n)
                return undefined
            phone.page.mediumImpact()
            return Tasks.promise(phone.n.refresh()).then(() => phone.page.lightImpact())
        }
        bodyName: "emaBody"

        EmaBoardSkeleton {
            x: phone.side
            width: parent.width - 2 * phone.side
            visible: phone.firstLoad
        }

        Column {
            objectName: "emaErrorView"
            visible: phone.failed
            width: parent.width
            topPadding: phone.height * 0.28
            spacing: DesignMetrics.w(10)
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: DesignMetrics.sp(40); color: AppColors.loss }
            AppText {
                objectName: "emaErrorText"
                x: phone.side
                width: parent.width - 2 * phone.side
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: phone.n ? phone.n.error : ""
                style: AppTextStyle.text14Regular.textSecondary
            }
            Item {
                objectName: "emaTryAgain"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tryRow.implicitWidth + DesignMetrics.w(24)
                height: DesignMetrics.w(40)
                Row {
                    id: tryRow
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "refresh-cw"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
                    AppText { anchors.verticalCenter: parent.verticalCenter; text: "Try again"; style: AppTextStyle.text14SemiBold.color(AppColors.brandGreen) }
                }
                TapHandler {
                    onTapped: {
                        phone.page.selectionClick()
                        phone.n.refresh()
                    }
                }
            }
        }

        Column {
            objectName: "emaBoard"
            width: parent.width
            spacing: DesignMetrics.w(12)
            visible: !phone.firstLoad && !phone.failed

            ScannerHero {
                x: phone.side
                width: parent.width - 2 * phone.side
                icon: "git-compare"
                title: "Find stocks trending up or down"
                subtitle: "Where the 9-day average sits against the 30-day. New here? Tap Learn."
                learnAction: () => phone.page.showExplainer()
            }
            BIAnimatedPillRow {
                objectName: "emaSectors"
                width: parent.width
                visible: phone.n !== null && phone.n.sectors.length > 0
                options: [null].concat(phone.n ? phone.n.sectors : [])
                selected: phone.n && phone.n.sector !== undefined ? phone.n.sector : null
                labelOf: s => s === null ? "All sectors" : s
                onSelectionClick: phone.page.selectionClick()
                onValueSelected: s => phone.n.setSector(s)
            }
            AppPillRail {
                objectName: "emaTabs"
                x: phone.side
                width: parent.width - 2 * phone.side
                values: ["all", "buy", "sell", "hold"]
                selected: phone.filter
                labelOf: f => (f === "all" ? "All" : EmaBoardWords.signalName(f)) + "  " + (phone.n ? (phone.n.counts[f] ?? 0) : 0)
                colorOf: f => phone.tabColor(f)
                onSelectionClick: phone.page.selectionClick()
                onValueSelected: f => phone.n.setFilter(f)
            }
            Rectangle {
                objectName: "emaSearch"
                x: phone.side
                width: parent.width - 2 * phone.side
                height: DesignMetrics.w(44)
                radius: DesignMetrics.w(12)
                color: AppColors.card
                border.width: 1
                border.color: AppColors.border
                AppIcon { id: searchIcon; x: DesignMetrics.w(12); anchors.verticalCenter: parent.verticalCenter; name: "search"; size: DesignMetrics.sp(16); color: AppColors.textTertiary }
                TextField {
                    id: searchField
                    objectName: "emaSearchField"
                    anchors.left: searchIcon.right
                    anchors.leftMargin: DesignMetrics.w(6)
                    anchors.right: clear.visible ? clear.left : parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    background: null
                    font: AppTextStyle.text14Regular.font
                    color: AppColors.textPrimary
                    placeholderText: "Search stock symbol\u2026 (e.g. NABIL, UPPER)"
                    placeholderTextColor: AppColors.textTertiary
                    selectByMouse: true
                    inputMethodHints: Qt.ImhNoPredictiveText
                    EnterKey.type: Qt.EnterKeySearch
                    text: phone.page.searchText
                    onTextEdited: phone.page.searchText = text
                }
                Item {
                    id: clear
                    objectName: "emaSearchClear"
                    visible: searchField.text.length > 0
                    anchors.right: parent.right
                    width: DesignMetrics.w(40)
                    height: parent.height
                    AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.sp(16); color: AppColors.textTertiary }
                    TapHandler { onTapped: phone.page.searchText = "" }
                }
            }
            Item {
                objectName: "emaListHeader"
                x: phone.side
                width: parent.width - 2 * phone.side
                height: Math.max(countRow.implicitHeight, daySelector.implicitHeight)
                Row {
                    id: countRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(8)
                    AppText {
                        objectName: "emaResultCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: cards.count + (cards.count === 1 ? " result" : " results")
                        style: AppTextStyle.text13SemiBold.textPrimary
                    }
                    ProgressRing {
                        objectName: "emaRescanSpinner"
                        visible: phone.n !== null && phone.n.isRescanning
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(14)
                        height: width
                        strokeWidth: 2
                        color: AppColors.brandGreen
                    }
                }
                ScannerDateSelector {
                    id: daySelector
                    objectName: "emaDay"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    picksText: true
                    date: phone.n ? (phone.n.hasResponse ? phone.n.responseDate : phone.n.date) : null
                    isLatest: phone.n ? phone.n.date === undefined || phone.n.date === null : true
                    enabled: phone.n !== null && !phone.n.loading
                    onSelectionClick: phone.page.selectionClick()
                    onPick: pickDate(phone.n.date ?? phone.n.responseDate).then(day => {
                        if (day)
                            phone.n.setDate(day)
                    })
                    onClear: phone.n.setDate(null)
                }
            }
            Column {
                objectName: "emaEmpty"
                visible: phone.n !== null && phone.n.hasResponse && cards.count === 0
                x: phone.side
                width: parent.width - 2 * phone.side
                topPadding: DesignMetrics.w(24)
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "inbox"; size: DesignMetrics.sp(36); color: AppColors.textTertiary }
                AppText {
                    objectName: "emaEmptyText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: EmaBoardWords.emptyLine(phone.filter, phone.page.searchText.trim() !== "")
                    style: AppTextStyle.text13Regular.textSecondary
                }
            }
            Column {
                objectName: "emaCards"
                x: phone.side
                width: parent.width - 2 * phone.side
                spacing: DesignMetrics.w(10)
                opacity: phone.n !== null && phone.n.isRescanning ? 0.5 : 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Repeater {
                    id: cards
                    model: phone.n && phone.n.hasResponse ? phone.n.rows : null
                    delegate: EmaBoardCard {
                        required property int index
                        // Roles: the card reads its row again when the row's data changes.
                        required property string symbol
                        required property double close
                        required property double gapPct
                        width: parent ? parent.width : 0
                        row: { symbol; close; gapPct; return phone.n.rows.get(index) ?? null }
                        tapAction: r => phone.openDetail(r)
                    }
                }
            }
        }
    }
}
