import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.AdminOperations
import Tessaron.AdminEducation

// "/admin/education": every learning article, drafts included, in the order
// users read them. Publishing, deleting and a drag to a new place show when
// the database has them.
Page {
    id: page
    objectName: "adminEducationPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    EducationArticlesWatch { id: watch }
    readonly property var articles: watch.value
    readonly property var rows: articles ? articles.rows : []

    function reportFailure(result) {
        if (result && result.ok === false && result.message && page.visible)
            SnackBar.showErrorSnackBar(page, result.message)
    }
    property var editedArticle: null
    function editArticle(article) {
        editedArticle = article
        return page.DesktopLayout.isActive
            ? DeskDialogs.showDeskSheetDialog(page, formComponent, { maxWidth: 560, heightFactor: 0.85 })
            : sheetHost.createObject(page).presentWith(formComponent)
    }
    function togglePublish(article) {
        if (articles)
            articles.setPublished(article.id, !article.isPublished).then(reportFailure)
    }
    function moveArticle(from, to) {
        if (articles && from !== to)
            articles.move(from, to).then(reportFailure)
    }
    function deleteArticle(article) {
        if (!articles)
            return
        const message = "Are you sure you want to delete \"" + article.title + "\"?"
        const asked = page.DesktopLayout.isActive
            ? DeskDialogs.showDeskConfirm(page, "Delete", message, "Delete Article", { destructive: true })
            : AppDialogs.showDeleteConfirmation(page, message, "Delete Article")
        asked.then(yes => {
            if (yes !== true)
                return
            page.articles.remove(article.id).then(result => {
                if (!result || !result.message || !page.visible)
                    return
                if (result.ok)
                    SnackBar.showSnackBar(page, result.message)
                else
                    SnackBar.showErrorSnackBar(page, result.message)
            })
        })
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; body.padding: 20 }
    }
    Component {
        id: formComponent
        EducationArticleForm { article: page.editedArticle; articles: page.articles }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Education Articles"
        router: page.router
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        readonly property real columnWidth: Math.min(width - 32, page.DesktopLayout.isActive ? 760 : width - 32)

        BusyIndicator {
            objectName: "articlesLoading"
            anchors.centerIn: parent
            running: page.articles !== null && page.articles.loading
            visible: running
        }
        Column {
            objectName: "articlesError"
            anchors.centerIn: parent
            width: body.columnWidth
            spacing: 12
            visible: page.articles !== null && !page.articles.loading && page.articles.error !== ""
            AppText {
                width: parent.width
                text: "Error: " + (page.articles ? page.articles.error : "")
                style: AppTextStyle.text14Regular.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            CustomButton {
                objectName: "retryArticles"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 40
                horizontalPadding: 20
                label: "Retry"
                activeFocusOnTab: true
                onPressed: page.articles.retry()
                Keys.onReturnPressed: page.articles.retry()
            }
        }
        Column {
            objectName: "articlesEmpty"
            anchors.centerIn: parent
            spacing: 8
            visible: page.articles !== null && !page.articles.loading && page.articles.error === "" && page.rows.length === 0
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "graduation-cap"; size: 64; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No education articles yet"; style: AppTextStyle.text16SemiBold.textPrimary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Tap + to add your first article"; style: AppTextStyle.text13Regular.textSecondary }
        }

        ListView {
            id: list
            objectName: "articleList"
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            anchors.fill: parent
            anchors.topMargin: 12
            anchors.leftMargin: (parent.width - body.columnWidth) / 2
            anchors.rightMargin: (parent.width - body.columnWidth) / 2
            clip: true
            spacing: 10
            visible: page.articles !== null && page.articles.error === "" && page.rows.length > 0
            model: page.rows
            footer: Item { width: 1; height: 88 }
            ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            delegate: Rectangle {
                id: card
                objectName: "articleCard_" + modelData.id
                required property int index
                required property var modelData
                readonly property var article: modelData
                width: list.width
                height: 76
                radius: 12
                color: AppColors.card
                border.width: 1
                border.color: article.isPublished ? AppColors.border : Qt.rgba(0.961, 0.620, 0.043, 0.5)
                // Raised while dragged; dropped, it takes the place under the pointer.
                z: grab.active ? 10 : 0
                scale: grab.active ? 1.02 : 1
                Behavior on scale { NumberAnimation { duration: 120 } }

                Rectangle {
                    id: tile
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44; height: 44; radius: 10
                    color: Qt.rgba(0, 0.62, 0.447, 0.12)
                    AppIcon { anchors.centerIn: parent; name: "file-text"; size: 22; color: AppColors.brandGreen }
                    // The tile is the card's handle: the list still scrolls under the rest.
                    Item {
                        objectName: "dragHandle"
                        anchors.fill: parent
                        DragHandler {
                            id: grab
                            target: card
                            xAxis.enabled: false
                            grabPermissions: PointerHandler.TakeOverForbidden
                            property real homeY
                            onActiveChanged: {
                                if (active) {
                                    homeY = card.y
                                    return
                                }
                                // Places moved, by how far the card went: all cards are one height.
                                const step = card.height + list.spacing
                                const from = card.index
                                const to = Math.max(0, Math.min(page.rows.length - 1, from + Math.round((card.y - homeY) / step)))
                                // Back in its place until the stored order arrives.
                                card.y = homeY
                                page.moveArticle(from, to)
                            }
                        }
                    }
                }
                Column {
                    anchors.left: tile.right
                    anchors.leftMargin: 12
                    anchors.right: buttons.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    AppText { width: parent.width; text: card.article.title; style: AppTextStyle.text15SemiBold.textPrimary; elide: Text.ElideRight; maximumLineCount: 1 }
                    Row {
                        spacing: 6
                        Rectangle {
                            width: categoryText.implicitWidth + 12; height: 20; radius: 4
                            color: Qt.rgba(0.486, 0.227, 0.929, 0.12)
                            AppText { id: categoryText; anchors.centerIn: parent; text: card.article.category; style: AppTextStyle.text11SemiBold; color: "#7C3AED" }
                        }
                        Rectangle {
                            objectName: "draftTag"
                            visible: !card.article.isPublished
                            width: draftText.implicitWidth + 12; height: 20; radius: 4
                            color: Qt.rgba(0.961, 0.620, 0.043, 0.15)
                            AppText { id: draftText; anchors.centerIn: parent; text: "Draft"; style: AppTextStyle.text11SemiBold; color: "#F59E0B" }
                        }
                    }
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    AdminIconButton {
                        objectName: "publishArticle"
                        iconName: card.article.isPublished ? "eye-off" : "eye"
                        tint: AppColors.textSecondary
                        name: (card.article.isPublished ? "Unpublish " : "Publish ") + card.article.title
                        onClicked: page.togglePublish(card.article)
                    }
                    AdminIconButton {
                        objectName: "editArticle"
                        iconName: "pencil"
                        tint: AppColors.brandGreen
                        name: "Edit " + card.article.title
                        onClicked: page.editArticle(card.article)
                    }
                    AdminIconButton {
                        objectName: "deleteArticle"
                        iconName: "trash-2"
                        tint: AppColors.loss
                        name: "Delete " + card.article.title
                        onClicked: page.deleteArticle(card.article)
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "addArticle"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 56; height: 56
        focusPolicy: Qt.StrongFocus
        Accessible.name: "New Article"
        onClicked: page.editArticle(null)
        background: Rectangle { radius: 28; color: AppColors.brandGreen; border.width: parent.visualFocus ? 2 : 0; border.color: AppColors.textPrimary }
        contentItem: AppIcon { name: "plus"; size: 26; color: "white" }
    }
}
