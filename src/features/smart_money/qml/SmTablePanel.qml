import QtQuick
import Tessaron.Desk

// The card the results table sits in: its child clipped inside the broker
// table surface.
DeskBrokerSurface {
    clip: true
}
