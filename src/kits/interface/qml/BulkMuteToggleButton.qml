import QtQuick

// The slot of the bulk-notification mute switch among a page's app-bar
// actions. It takes no space and shows nothing; the push set-up and the
// signed-in user's state it will follow do not exist here yet.
Item {
    width: 0
    height: 0
    visible: false
}
