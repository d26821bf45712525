import QtQuick

// A tap handler that takes its tap alone. Qt 6.4's default TapHandler only
// watches a press, so the press goes on to the items under it and a tap target
// around it (a card, a tile, a MouseArea) taps too: one tap does two things.
// This one grabs the press, so the targets around it pass it by. A Flickable
// or a drag handler beneath still takes a drag over.
//   Rectangle { TapHandler { onTapped: open() }
//               AppIcon { ExclusiveTap { onTapped: clear() } } }
TapHandler {
    gesturePolicy: TapHandler.ReleaseWithinBounds
}
