import QtQuick
import Tessaron.Core
import Tessaron.Config
import Tessaron.Theme
import Tessaron.Kit

// The sign-in pages' logo: the festive logo while the festive season is on,
// else the application's logo in a softly glowing brand-green frame.
Item {
    id: logo

    // The surface behind it, for the festive logo's outline.
    property color surface: AppColors.background
    readonly property bool festive: season.value ? season.value.enabled : false

    implicitWidth: festive ? festiveLogo.width : frame.width
    implicitHeight: festive ? DesignMetrics.w(84) : frame.height

    DashainSeasonWatch { id: season }

    Loader {
        id: festiveLogo
        anchors.centerIn: parent
        active: logo.festive
        sourceComponent: FestiveLogo {
            height: DesignMetrics.w(84)
            outlineColor: logo.surface
        }
    }

    Item {
        id: frame
        anchors.centerIn: parent
        visible: !logo.festive
        width: DesignMetrics.w(70) + 2 * DesignMetrics.w(6)
        height: width

        // The glow: soft rings fading outwards.
        Repeater {
            model: 4
            Rectangle {
                required property int index
                anchors.centerIn: parent
                width: frame.width + (index + 1) * DesignMetrics.w(5)
                height: width
                radius: DesignMetrics.w(22) + (index + 1) * DesignMetrics.w(2.5)
                color: "transparent"
                border.width: DesignMetrics.w(3)
                border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.07 - index * 0.015)
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: DesignMetrics.w(22)
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.06)
            border.width: 1.2
            border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)
        }

        Image {
            anchors.centerIn: parent
            width: DesignMetrics.w(70)
            height: width
            source: "qrc:/qt/qml/Tessaron/Kit/assets/tessaron_logo.png"
            sourceSize: Qt.size(210, 210)
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true
        }
    }
}
