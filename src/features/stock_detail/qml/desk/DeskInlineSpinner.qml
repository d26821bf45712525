import QtQuick
import Tessaron.Kit
import Tessaron.Desk

// A small indeterminate spinner for inline waits.
ProgressRing {
    objectName: "deskInlineSpinner"
    implicitWidth: 14
    implicitHeight: 14
    strokeWidth: 1.8
    color: DeskPalette.brandGreen
}
