import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme

// The header card of a scanner page: the tool's icon, a one-line promise and,
// when `learnAction` is given, a "Learn" pill that runs it. `dark` gives the
// white-on-dark-blue card with a diagonal gradient.
Rectangle {
    id: hero

    property string icon
    property string title
    property string subtitle
    property var learnAction: null
    property bool dark: false

    // A selection click for haptic feedback where the platform has one.
    signal selectionClick()

    readonly property color brand: AppColors.brandGreen

    implicitWidth: parent ? parent.width : 343
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(16)
    border.width: dark ? 0 : 1
    border.color: AppColors.withOpacityFactor(brand, 0.25)
    gradient: dark ? null : tint
    color: "transparent"

    Gradient {
        id: tint
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: AppColors.withOpacityFactor(hero.brand, 0.16) }
        GradientStop { position: 1; color: AppColors.withOpacityFactor(hero.brand, 0.04) }
    }
    Canvas {
        objectName: "heroDarkFill"
        anchors.fill: parent
        visible: hero.dark
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const fill = ctx.createLinearGradient(0, 0, width, height)
            fill.addColorStop(0, "#0B1B3A")
            fill.addColorStop(1, "#1E3A8A")
            ctx.fillStyle = fill
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, hero.radius, hero.radius)
            ctx.fill()
        }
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
            color: hero.dark ? Qt.rgba(1, 1, 1, 0.15) : AppColors.withOpacityFactor(hero.brand, 0.18)
            AppIcon {
                anchors.centerIn: parent
                name: hero.icon
                size: DesignMetrics.sp(22)
                color: hero.dark ? "white" : hero.brand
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
                style: hero.dark ? AppTextStyle.base.size(15).weight(600).color("white")
                                 : AppTextStyle.base.size(14).weight(600).textPrimary
            }
            AppText {
                objectName: "heroSubtitle"
                width: parent.width
                text: hero.subtitle
                wrapMode: Text.WordWrap
                style: hero.dark ? AppTextStyle.base.size(12).height(1.4).color(Qt.rgba(1, 1, 1, 0.8))
                                 : AppTextStyle.text11Regular.textSecondary.height(1.4)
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
