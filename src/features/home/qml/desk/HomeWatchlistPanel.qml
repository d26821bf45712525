import QtQuick

// The selected watchlist's stocks.
HomeSeamPanel {
    objectName: "homeWatchlistPanel"
    title: "Watchlist"
    icon: "star"
    emptyTitle: "No stocks in this watchlist"
    emptyMessage: "Add stocks to follow them here."
    location: "/watchlist"
}
