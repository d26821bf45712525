import QtQuick
import Tessaron.Core
import Tessaron.Theme

// "About this scanner": what RSI is and how to read this page.
RsiSheet {
    id: info
    objectName: "rsiInfoSheet"
    extent: 0.6

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + DesignMetrics.w(24)
        clip: true
        Column {
            id: column
            x: DesignMetrics.w(20)
            width: parent.width - 2 * x
            spacing: DesignMetrics.w(12)
            AppText { text: "About This Feature"; style: AppTextStyle.text16Bold.textPrimary }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                style: AppTextStyle.text13Regular.textSecondary
                text: "RSI measures how fast and far price has moved, on a 0-100 scale.\n\n"
                      + "• Above 70 — overbought, watch for a pullback.\n"
                      + "• Below 30 — oversold, watch for a bounce.\n"
                      + "• 30-70 is the normal range.\n\n"
                      + "Live updates through the trading session and settles at the 3:00 PM close. "
                      + "Daily, Weekly and Monthly use settled candles.\n\n"
                      + "Crossed today — stocks that moved across the 30 or 70 line today.\n\n"
                      + "Divergence — price and momentum disagree. Rare, so an empty list is normal.\n\n"
                      + "RSI is a hint, not a signal. Always confirm before acting."
            }
            ScannerPrimaryButtonLike { }
        }
    }
    component ScannerPrimaryButtonLike: Rectangle {
        width: parent ? parent.width : 0
        height: DesignMetrics.w(46)
        radius: DesignMetrics.w(12)
        color: AppColors.brandGreen
        AppText { anchors.centerIn: parent; text: "I Understand"; style: AppTextStyle.text14SemiBold.color("white") }
        MouseArea { anchors.fill: parent; onClicked: info.close() }
    }
}
