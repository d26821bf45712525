import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Seasonality

// The wheel and the bars of a report's months, centred one over the other.
Column {
    id: charts

    property var months: []
    property int todayMonth: 1
    property int selectedMonth: 0
    property var page: null

    signal monthChosen(int month)

    spacing: DesignMetrics.w(8)

    function choose(month) {
        if (month <= 0)
            return
        if (charts.page)
            charts.page.selectionClick()
        charts.monthChosen(month)
    }

    SeasonYearWheel {
        id: wheel
        objectName: "seasonWheel"
        anchors.horizontalCenter: parent.horizontalCenter
        width: DesignMetrics.w(210)
        height: width
        months: charts.months
        todayMonth: charts.todayMonth
        selectedMonth: charts.selectedMonth
        fontFactor: DesignMetrics.sp(1)
        gainColor: AppColors.gain
        lossColor: AppColors.loss
        primaryColor: AppColors.textPrimary
        secondaryColor: AppColors.textSecondary
        tertiaryColor: AppColors.textTertiary
        cardColor: AppColors.card
        borderColor: AppColors.border
        TapHandler { onTapped: point => charts.choose(wheel.monthAt(point.position.x, point.position.y)) }
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Tap any month to open it"
        style: AppTextStyle.text10Medium
        color: AppColors.textTertiary
    }
    SeasonMonthBars {
        id: bars
        objectName: "seasonBars"
        width: parent.width
        height: DesignMetrics.w(132)
        months: charts.months
        todayMonth: charts.todayMonth
        selectedMonth: charts.selectedMonth
        gainColor: AppColors.gain
        lossColor: AppColors.loss
        primaryColor: AppColors.textPrimary
        secondaryColor: AppColors.textSecondary
        tertiaryColor: AppColors.textTertiary
        cardColor: AppColors.card
        borderColor: AppColors.border
        TapHandler { onTapped: point => charts.choose(bars.monthAt(point.position.x, point.position.y)) }
    }
}
