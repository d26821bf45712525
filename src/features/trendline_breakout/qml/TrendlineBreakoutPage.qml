import QtQuick
Item { objectName: "trendlineBreakoutPage" }
