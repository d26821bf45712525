import QtQuick

// The latest market news.
HomeSeamPanel {
    objectName: "homeNewsPanel"
    title: "News"
    icon: "newspaper"
    emptyTitle: "No news yet"
    location: "/news"
}
