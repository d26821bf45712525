import QtQuick
import Tessaron.Desk

// The refresh button every smart-money view puts in its header.
DeskIconButton {
    objectName: "smRefresh"
    icon: "refresh-cw"
    tooltip: "Refresh"
    boxSize: 32
    iconSize: 17
}
