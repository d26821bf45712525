import QtQuick
import Tessaron.Desk

// A tool header's icon drawn from one of the application's SVG assets,
// tinted in the opaque accent green on a tile of the same green.
//   SmSvgToolIcon { svg: "/qt/qml/Tessaron/BrokerDominance/assets/images/icons/broker_dominance.svg" }
DeskToolIcon {
    property string svg

    accent: "#009E72"
    source: svg.length > 0 ? "image://tinted/009e72" + (svg.startsWith("/") ? "" : "/") + svg : ""
}
