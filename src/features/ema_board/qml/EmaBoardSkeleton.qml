import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The first load's placeholder: the introduction, the sector rail, the
// tabs, three tiles and five cards.
Column {
    id: skeleton
    objectName: "emaSkeleton"
    spacing: DesignMetrics.w(12)

    component Block: Rectangle {
        radius: DesignMetrics.w(12)
        color: AppColors.withOpacityFactor(AppColors.textTertiary, 0.1)
        AppShimmer { anchors.fill: parent }
    }

    Block { width: skeleton.width; height: DesignMetrics.w(84) }
    Row {
        spacing: DesignMetrics.w(8)
        Repeater { model: 4; Block { width: DesignMetrics.w(76); height: DesignMetrics.w(30); radius: height / 2 } }
    }
    Block { width: skeleton.width; height: DesignMetrics.w(38); radius: height / 2 }
    Row {
        spacing: DesignMetrics.w(8)
        Repeater { model: 3; Block { width: (skeleton.width - 2 * DesignMetrics.w(8)) / 3; height: DesignMetrics.w(56) } }
    }
    Repeater { model: 5; Block { width: skeleton.width; height: DesignMetrics.w(118) } }
}
