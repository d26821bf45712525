import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The builder's bottom bar: "Save strategy", "Saving..." while a save runs;
// faded and deaf unless the strategy can be saved.
Rectangle {
    id: bar

    property bool canSave: false
    property bool saving: false

    signal saveAsked()
    signal mediumImpact()

    objectName: "saveBar"
    color: AppColors.background
    implicitHeight: button.height + DesignMetrics.w(24)

    Rectangle { width: parent.width; height: 1; color: AppColors.divider }
    ScannerSolidButton {
        id: button
        objectName: "saveStrategy"
        x: DesignMetrics.w(16)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * x
        label: bar.saving ? "Saving..." : "Save strategy"
        opacity: bar.canSave ? 1 : 0.4
        Accessible.role: Accessible.Button
        Accessible.name: label
        onTapped: if (bar.canSave) bar.saveAsked()
        onMediumImpact: bar.mediumImpact()
    }
}
