import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The editor's stock: an invitation to pick one, or the chosen stock with
// its LTP and change (or its name without a price) and a "Change" button.
Item {
    id: card
    objectName: "stockSelectorCard"
    property string symbol
    property string name
    property real ltp: 0
    property string ltpText
    property real changePercent: 0
    signal tapped()

    readonly property bool chosen: symbol !== ""
    readonly property color changeColor: changePercent >= 0 ? AppColors.gain : AppColors.loss
    implicitHeight: DesignMetrics.w(60)

    Rectangle {
        anchors.fill: parent
        visible: !card.chosen
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        border.color: AppColors.brandGreen
        RowLayout {
            anchors.fill: parent
            anchors.margins: DesignMetrics.w(14)
            AppIcon { name: "search"; size: DesignMetrics.sp(16); color: AppColors.brandGreen }
            AppText { Layout.fillWidth: true; text: "Tap to select a stock"; style: AppTextStyle.text14Regular.textSecondary }
            AppIcon { name: "chevron-right"; size: DesignMetrics.sp(16); color: AppColors.textTertiary }
        }
        TapHandler { onTapped: card.tapped() }
    }
    RowLayout {
        anchors.fill: parent
        visible: card.chosen
        spacing: DesignMetrics.w(8)
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: DesignMetrics.w(12)
            color: Qt.alpha(AppColors.brandGreen, 0.08)
            RowLayout {
                anchors.fill: parent
                anchors.margins: DesignMetrics.w(10)
                spacing: DesignMetrics.w(10)
                Rectangle {
                    Layout.preferredWidth: DesignMetrics.w(40)
                    Layout.preferredHeight: DesignMetrics.w(40)
                    radius: DesignMetrics.w(8)
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: AppColors.brandGreen }
                        GradientStop { position: 1; color: Qt.darker(AppColors.brandGreen, 1.3) }
                    }
                    AppText { anchors.centerIn: parent; text: card.symbol.slice(0, 4); textFormat: Text.PlainText; style: AppTextStyle.text11Bold; color: "white" }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: DesignMetrics.w(2)
                    AppText { objectName: "chosenSymbol"; Layout.fillWidth: true; text: card.symbol; textFormat: Text.PlainText; elide: Text.ElideRight; style: AppTextStyle.text15Bold.textPrimary }
                    Row {
                        visible: card.ltp > 0
                        spacing: DesignMetrics.w(4)
                        AppText { objectName: "ltpLine"; text: "LTP: Rs " + card.ltpText; style: AppTextStyle.text12Medium; color: card.changeColor }
                        AppIcon { name: card.changePercent >= 0 ? "arrow-up" : "arrow-down"; size: DesignMetrics.sp(12); color: card.changeColor }
                        AppText { text: Math.abs(card.changePercent).toFixed(2) + "%"; style: AppTextStyle.text12Medium; color: card.changeColor }
                    }
                    AppText {
                        objectName: "nameLine"
                        visible: card.ltp <= 0
                        Layout.fillWidth: true
                        text: card.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
            }
        }
        Rectangle {
            objectName: "changeStock"
            Layout.preferredWidth: DesignMetrics.w(76)
            Layout.fillHeight: true
            radius: DesignMetrics.w(12)
            color: AppColors.container
            border.color: AppColors.border
            AppText { anchors.centerIn: parent; text: "Change"; style: AppTextStyle.text13SemiBold.textPrimary }
            TapHandler { onTapped: card.tapped() }
        }
    }
}
