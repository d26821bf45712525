import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// What one strategy does, in plain words: its icon and name, its description,
// for the kinds that rest in a weak market a note that an empty list is then
// normal, and the guide's warning.
Column {
    id: explainer
    objectName: "strategyExplainer"

    property var kind: ({ icon: "", shortName: "", description: "", restsInWeakMarket: false })
    property var dialog: null

    width: parent ? parent.width : 360
    topPadding: DesignMetrics.w(6)
    bottomPadding: DesignMetrics.w(24)
    leftPadding: DesignMetrics.w(20)
    rightPadding: DesignMetrics.w(20)
    spacing: DesignMetrics.w(14)

    readonly property real inner: width - leftPadding - rightPadding

    Row {
        spacing: DesignMetrics.w(12)
        Rectangle {
            width: DesignMetrics.w(44)
            height: width
            radius: DesignMetrics.w(12)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
            AppIcon { anchors.centerIn: parent; name: explainer.kind.icon; size: DesignMetrics.sp(22); color: AppColors.brandGreen }
        }
        AppText {
            objectName: "explainerTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: explainer.kind.shortName
            style: AppTextStyle.text20Bold.poppins.textPrimary
        }
    }
    AppText {
        objectName: "explainerDescription"
        width: explainer.inner
        text: explainer.kind.description
        wrapMode: Text.WordWrap
        style: AppTextStyle.text14Medium.textSecondary
    }
    StrategyInfoBox {
        objectName: "restingNote"
        width: explainer.inner
        visible: explainer.kind.restsInWeakMarket === true
        icon: "moon"
        tone: AppColors.info
        text: "This plan rests when the market is weak. An empty list then is normal, not a bug."
    }
    StrategyInfoBox {
        objectName: "guideNote"
        width: explainer.inner
        icon: "alert-triangle"
        tone: "#C98F0A"
        text: "This is a guide, not a promise. Prices can go down as well as up. Only invest what you can afford to keep invested."
    }
}
