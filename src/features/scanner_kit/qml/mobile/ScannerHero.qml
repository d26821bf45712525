import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// The header card of a scanner page: the tool's icon, a one-line promise and,
// when `learnAction` is given, a "Learn" pill that runs it.
Rectangle {
    id: hero

    property string icon
    property string title
    property string subtitle
    property var learnAction: null

    // A selection click for haptic feedback where the platform has one.
    signal selectionClick()

    readonly property color brand: AppColors.brandGreen

    implicitWidth: parent ? parent.width : 343
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(16)
    border.width: 1
    border.color: AppColors.withOpacityFactor(brand, 0.25)
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: AppColors.withOpacityFactor(hero.brand, 0.16) }
        GradientStop { position: 1; color: AppColors.withOpacityFactor(hero.brand, 0.04) }
    }

    RowLayout {
        id: row
        x: DesignMetrics.w(14)
        y: DesignMetrics.w(12)
        width: hero.width - 2 * DesignMetrics.w(14)
        spacing: DesignMetrics.w(12)

        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: DesignMetrics.w(40)
            implicitHeight: DesignMetrics.w(40)
            radius: DesignMetrics.w(12)
            color: AppColors.withOpacityFactor(hero.brand, 0.18)
            AppIcon {
                anchors.centerIn: parent
                name: hero.icon
                size: DesignMetrics.sp(22)
                color: hero.brand
            }
        }
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: DesignMetrics.w(3)
            AppText {
                objectName: "heroTitle"
                width: parent.width
                text: hero.title
                wrapMode: Text.WordWrap
                style: AppTextStyle.base.size(14).weight(600).textPrimary
            }
            AppText {
                width: parent.width
                text: hero.subtitle
                wrapMode: Text.WordWrap
                style: AppTextStyle.text11Regular.textSecondary.height(1.4)
            }
        }
        LearnPill {
            objectName: "learnPill"
            Layout.leftMargin: DesignMetrics.w(10) - row.spacing
            Layout.alignment: Qt.AlignVCenter
            visible: hero.learnAction !== null && hero.learnAction !== undefined
            onSelectionClick: hero.selectionClick()
            onTapped: hero.learnAction()
        }
    }
}
