import QtQuick
import Tessaron.AiWatchlist

Item {
    id: aiPage
    objectName: "aiWatchlistPage"
    property var router: null
    AiWatchlistWatch { id: ai }
}
