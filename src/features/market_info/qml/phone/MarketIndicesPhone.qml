import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.MarketInfo

// The NEPSE card over the tables of the main indices and the sector
// sub-indices; a sub-index with an id opens its stocks.
Rectangle {
    id: phone
    objectName: "marketIndicesPhone"

    property Router router: null

    color: AppColors.background

    MarketIndicesPhoneModel { id: indices }

    function openSector(position) {
        const target = indices.subTargets[position]
        if (target && target.opens && phone.router)
            phone.router.pushLocation("/sector-stocks?index-name=" + encodeURIComponent(target.index)
                                      + "&sub-index-id=" + target.id)
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Market Indices"
        subtitle: indices.subtitle
        router: phone.router
    }

    Item {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }

        ProgressRing {
            objectName: "indicesLoading"
            anchors.centerIn: parent
            visible: indices.status === "loading"
            width: 28
            height: 28
            color: AppColors.brandGreen
        }

        IndicesErrorView {
            objectName: "indicesError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            visible: indices.status === "error" || indices.status === "empty"
            message: indices.error
            onRetry: indices.retry()
        }

        AppRefreshIndicator {
            anchors.fill: parent
            visible: indices.status === "ready"
            refreshAction: () => indices.refresh()

            Flickable {
                id: scroller
                objectName: "indicesBody"
                anchors.fill: parent
                contentHeight: column.implicitHeight + DesignMetrics.w(24)
                boundsBehavior: Flickable.DragOverBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: column
                    x: DesignMetrics.w(12)
                    y: DesignMetrics.w(12)
                    width: scroller.width - 2 * x
                    spacing: DesignMetrics.w(16)

                    CustomContainer {
                        objectName: "nepseHeader"
                        width: parent.width
                        readonly property color tint: indices.headline.rising ? AppColors.gain : AppColors.loss
                        color: AppColors.withOpacityFactor(tint, 0.1)
                        borderColor: AppColors.withOpacityFactor(tint, 0.3)
                        borderWidth: 1

                        Column {
                            width: parent.width
                            spacing: DesignMetrics.w(12)
                            AppText { text: "NEPSE"; style: AppTextStyle.text16Bold.textPrimary }
                            Row {
                                width: parent.width
                                IndexMetric {
                                    objectName: "nepseValue"
                                    width: parent.width / 3; label: "VALUE"; value: indices.headline.value ?? ""
                                }
                                IndexMetric { width: parent.width / 3; label: "CH"; value: indices.headline.change ?? "" }
                                IndexMetric { width: parent.width / 3; label: "CH%"; value: indices.headline.percent ?? "" }
                            }
                            Row {
                                width: parent.width
                                IndexMetric {
                                    width: parent.width / 3; label: "PR. CLOSE"; value: indices.headline.previousClose ?? ""
                                }
                                IndexMetric { width: parent.width / 3; label: "HIGH"; value: indices.headline.high ?? "" }
                                IndexMetric { width: parent.width / 3; label: "LOW"; value: indices.headline.low ?? "" }
                            }
                        }
                    }

                    MarketDataTable {
                        objectName: "indicesMain"
                        width: parent.width
                        headers: ["INDICES", "VALUE", "CH", "CH%"]
                        rows: indices.indexRows
                        signColumns: [2, 3]
                        columnFlex: ({ 0: 1.7 })
                    }

                    MarketDataTable {
                        objectName: "indicesSub"
                        width: parent.width
                        headers: ["SUB INDICES", "VALUE", "CH", "CH%"]
                        rows: indices.subRows
                        signColumns: [2, 3]
                        columnFlex: ({ 0: 1.7 })
                        onRowTap: position => phone.openSector(position)
                    }
                    IndicesErrorView {
                        objectName: "indicesSubError"
                        visible: indices.subError !== ""
                        width: parent.width
                        message: indices.subError
                        onRetry: indices.refresh()
                    }
                }
            }
        }
    }
}
