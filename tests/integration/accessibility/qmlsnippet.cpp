/*
 * Writes a piece of QML to a file and loads it into a new view for a test to inspect.
 */
#include "qmlsnippet.h"

#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaron::test {

std::unique_ptr<QQuickView> qmlSnippetView(const QTemporaryDir &dir, const QString &imports, const QString &body)
{
    QFile file(dir.filePath(QStringLiteral("Snippet.qml")));
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write("import QtQuick\n" + imports.toUtf8() + "\n" + body.toUtf8() + "\n");
    // Closing flushes the text, which the view then reads back by path.
    file.close();
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view->setSource(QUrl::fromLocalFile(file.fileName()));
    // Records a failure without returning, so callers still get a view and must check its
    // rootObject() for null.
    EXPECT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
    return view;
}

} // namespace tessaron::test
