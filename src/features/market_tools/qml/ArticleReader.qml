import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The whole of one education article, in an AppBottomSheet.
Column {
    id: reader
    objectName: "articleReader"

    property var article: null
    property var dialog: null

    spacing: 12
    bottomPadding: 24

    Image {
        objectName: "readerPicture"
        visible: reader.article !== null && reader.article.imageUrl !== "" && status === Image.Ready
        width: parent.width
        height: visible && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        source: reader.article && reader.article.imageUrl !== "" ? reader.article.imageUrl : ""
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    AppText {
        objectName: "readerTitle"
        width: parent.width
        textFormat: Text.PlainText
        text: reader.article ? reader.article.title : ""
        wrapMode: Text.WordWrap
        style: AppTextStyle.text20Bold
    }
    Row {
        spacing: 8
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: category.implicitWidth + 16
            height: 22
            radius: 11
            color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
            AppText {
                id: category
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: reader.article ? reader.article.category : ""
                style: AppTextStyle.text11SemiBold
                color: AppColors.brandGreen
            }
        }
        AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "clock-3"; size: 13; color: AppColors.textSecondary }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: reader.article ? reader.article.dateLabel : ""
            style: AppTextStyle.text12Regular.textSecondary
        }
    }
    AppText {
        objectName: "readerContent"
        width: parent.width
        textFormat: Text.PlainText
        text: reader.article ? reader.article.content : ""
        wrapMode: Text.WordWrap
        style: AppTextStyle.text14Regular.height(1.6)
    }
}
