import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// The breadth figures counted from the live stock list of `model`: nothing
// before the list starts, a spinner while it loads, its error text after a
// failure.
Item {
    id: root

    property var model: null

    signal openTab(int tab)

    implicitHeight: root.model === null || root.model.status === "initial" ? 0
        : root.model.status === "success" ? figures.implicitHeight
        : DesignMetrics.w(48)

    MarketIndicatorsWidget {
        id: figures
        objectName: "marketIndicators"
        width: parent.width
        visible: root.model !== null && root.model.status === "success"
        counts: root.model ? root.model.breadth : [0, 0, 0, 0, 0]
        onOpenTab: (tab) => root.openTab(tab)
    }
    ProgressRing {
        anchors.centerIn: parent
        width: DesignMetrics.w(24)
        height: DesignMetrics.w(24)
        color: AppColors.brandGreen
        visible: root.model !== null && root.model.status === "loading"
    }
    AppText {
        anchors.centerIn: parent
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        visible: root.model !== null && root.model.status === "error"
        text: root.model ? root.model.errorText : ""
        style: AppTextStyle.text12Regular.textSecondary
        elide: Text.ElideRight
    }
}
