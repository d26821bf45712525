import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.Seasonality

// The Month view: the target chips, the era toggle and the target's report.
// The month chosen on the wheel or the bars lives here, so it survives the
// era toggle and is forgotten when another view is shown.
Column {
    id: view
    objectName: "seasonMonthView"

    property var page: null
    property var pageState: null
    property int selectedMonth: 0

    readonly property var report: reportWatch.value
    readonly property var catalogue: catalogueWatch.value

    spacing: 0

    function invalidate() {
        if (view.report)
            view.report.invalidate()
    }
    function pickTarget(slug) {
        view.page.selectionClick()
        view.selectedMonth = 0
        if (view.pageState)
            view.pageState.slug = slug
    }

    SeasonalityReportWatch { id: reportWatch }
    SeasonalityCatalogueWatch { id: catalogueWatch }

    Binding { target: view.report; property: "slug"; value: view.pageState ? view.pageState.slug : "nepse"; when: view.report !== null }
    Binding { target: view.report; property: "minBsYear"; value: view.pageState ? view.pageState.minBsYear : 0; when: view.report !== null }

    SeasonTone { id: tone }

    // The target chips: nothing while loading but their height, nothing at all on failure.
    Item {
        objectName: "seasonTargets"
        width: parent.width
        height: view.catalogue && view.catalogue.error.length > 0 && view.catalogue.targets.length === 0 ? 0
                                                                                                         : DesignMetrics.w(34)
        ListView {
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            orientation: ListView.Horizontal
            spacing: DesignMetrics.w(8)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: view.catalogue ? view.catalogue.targets : []
            delegate: Rectangle {
                required property var modelData
                readonly property bool chosen: view.pageState !== null && modelData.slug === view.pageState.slug
                objectName: "seasonTarget_" + modelData.slug
                height: DesignMetrics.w(34)
                width: chipText.implicitWidth + 2 * DesignMetrics.w(14)
                radius: height / 2
                color: chosen ? AppColors.brandGreen : AppColors.card
                border.width: 1
                border.color: chosen ? AppColors.brandGreen : AppColors.border
                AppText {
                    id: chipText
                    anchors.centerIn: parent
                    text: modelData.name
                    style: chosen ? AppTextStyle.text11SemiBold : AppTextStyle.text11Medium
                    color: chosen ? "white" : AppColors.textSecondary
                }
                TapHandler { onTapped: view.pickTarget(modelData.slug) }
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(10) }
    // The era toggle.
    Item {
        objectName: "seasonEra"
        width: parent.width
        height: Math.max(eraSwitch.implicitHeight, DesignMetrics.w(32))
        AppIcon {
            id: eraIcon
            anchors.verticalCenter: parent.verticalCenter
            name: "history"
            size: DesignMetrics.sp(12)
            color: AppColors.textTertiary
        }
        AppText {
            objectName: "seasonEraLabel"
            anchors.left: eraIcon.right
            anchors.leftMargin: DesignMetrics.w(8)
            anchors.right: eraSwitch.left
            anchors.verticalCenter: parent.verticalCenter
            text: view.pageState && view.pageState.recentOnly ? "Recent years only, from BS 2075" : "All available history"
            style: AppTextStyle.text11Medium
            color: AppColors.textSecondary
            elide: Text.ElideRight
        }
        ScannerSwitch {
            id: eraSwitch
            objectName: "seasonEraSwitch"
            Accessible.name: "Recent years only"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            checked: view.pageState !== null && view.pageState.recentOnly
            onToggled: on => {
                view.page.selectionClick()
                if (view.pageState)
                    view.pageState.recentOnly = on
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(14) }

    ScannerLoadingCard {
        objectName: "seasonReportLoading"
        width: parent.width
        visible: view.report !== null && !view.report.hasReport && view.report.error.length === 0
        message: "Reading month history..."
    }
    ScannerErrorCard {
        objectName: "seasonReportError"
        width: parent.width
        visible: view.report !== null && !view.report.hasReport && view.report.error.length > 0
        title: "Could not load"
        message: view.report ? view.report.error : ""
        onRetry: view.report.invalidate()
    }
    SeasonMonthReport {
        objectName: "seasonMonthReport"
        width: parent.width
        visible: view.report !== null && view.report.hasReport
        page: view.page
        report: view.report && view.report.hasReport ? view.report.report : null
        resolutionNote: view.pageState ? view.pageState.resolutionNote : ""
        selectedMonth: view.selectedMonth
        onMonthChosen: month => view.selectedMonth = month
    }
}
