import QtQuick

Item {
    objectName: "smartPortfolioPage"
}
