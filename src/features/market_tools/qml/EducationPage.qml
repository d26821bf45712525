import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.MarketTools

// "/education": the published learning articles under their category
// headings; a card opens the whole article. The desktop layout shows the
// same page in its route frame.
Page {
    id: root
    objectName: "educationPage"
    background: Rectangle { color: AppColors.background }

    readonly property var articles: watch.value
    readonly property bool waiting: articles === null || (articles.loading && articles.isEmpty)
    property var readerArticle: null

    EducationWatch { id: watch }

    function openArticle(article) {
        readerArticle = article
        return readerHost.createObject(root).presentWith(readerBody)
    }
    Component {
        id: readerHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20; initialSize: 0.9; minSize: 0.5; maxSize: 0.95 }
    }
    Component { id: readerBody; ArticleReader { article: root.readerArticle } }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Education"
        toolbarHeight: 56
    }

    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        BusyIndicator {
            objectName: "educationLoading"
            anchors.centerIn: parent
            running: root.waiting
            visible: running
        }
        AppRefreshIndicator {
            anchors.fill: parent
            visible: !root.waiting
            refreshAction: () => root.articles ? root.articles.refresh() : undefined
            ListView {
                id: list
                objectName: "articleRows"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                topMargin: 8
                bottomMargin: 24
                // Every heading and card at once: the list is short.
                cacheBuffer: 100000
                model: root.articles ? root.articles.cards : null
                delegate: Column {
                    id: entry
                    required property var modelData
                    x: 16
                    width: list.width - 32
                    spacing: 8
                    topPadding: modelData.heading !== "" ? 12 : 0
                    bottomPadding: 10
                    AppText {
                        objectName: "categoryHeading"
                        visible: entry.modelData.heading !== ""
                        width: parent.width
                        textFormat: Text.PlainText
                        text: entry.modelData.heading
                        style: AppTextStyle.text16Bold
                    }
                    ArticleCard {
                        width: parent.width
                        article: entry.modelData
                        onTapped: root.openArticle(entry.modelData)
                    }
                }
                header: Item {
                    width: list.width
                    visible: root.articles !== null && (root.articles.phase === "empty" || root.articles.phase === "failed")
                    height: visible ? list.height - 40 : 0
                    Column {
                        objectName: "educationError"
                        anchors.centerIn: parent
                        width: parent.width - 48
                        spacing: 10
                        visible: root.articles !== null && root.articles.phase === "failed"
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 52; color: AppColors.loss }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: root.articles ? root.articles.error : ""
                            style: AppTextStyle.text14Regular.textSecondary
                        }
                        AppButton {
                            objectName: "educationRetry"
                            anchors.horizontalCenter: parent.horizontalCenter
                            type: ButtonType.Text
                            label: "Retry"
                            onClicked: root.articles.refresh()
                        }
                    }
                    Column {
                        objectName: "educationEmpty"
                        visible: root.articles !== null && root.articles.phase === "empty"
                        anchors.centerIn: parent
                        width: parent.width - 48
                        spacing: 10
                        AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "school"; size: 52; color: AppColors.textTertiary }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "No articles yet"
                            style: AppTextStyle.text16SemiBold
                        }
                        AppText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: "Educational content will appear here soon.\nStay tuned for stock market tips and guides!"
                            style: AppTextStyle.text13Regular.textSecondary
                        }
                    }
                }
            }
        }
    }
}
