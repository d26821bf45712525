#include "kits/desk/deskaccessible.h"

#include <QAccessible>
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

// A chart drawn in C++ made by a Repeater, as the quick view's chart is in an
// inspector: emptying the model drops the delegate's context at once and the
// delegate itself only later.
const char *const chartInRepeater = R"(
import QtQuick
Item {
    property bool shown: true
    Repeater {
        model: parent.shown ? ["NABIL"] : []
        delegate: Item { Chart {} }
    }
}
)";

class DeskAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The plot is drawn inside a file of its own, as a chart's is, so its
        // context is that file's, below the delegate's.
        ASSERT_TRUE(folder.isValid());
        QFile chartFile(folder.filePath(QStringLiteral("Chart.qml")));
        ASSERT_TRUE(chartFile.open(QIODevice::WriteOnly));
        chartFile.write("import QtQuick\nItem { Item { objectName: \"plot\" } }\n");
        chartFile.close();
        QQmlComponent component(&engine);
        component.setData(chartInRepeater, QUrl::fromLocalFile(folder.filePath(QStringLiteral("screen.qml"))));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // A delegate is the Repeater's parent's child item, not its QObject child.
        for (QQuickItem *delegate : root->childItems()) {
            if (QQuickItem *found = delegate->findChild<QQuickItem *>(QStringLiteral("plot")))
                chart = found;
        }
        ASSERT_TRUE(chart);
    }

    QString readName() const
    {
        return QQmlProperty(chart, QStringLiteral("Accessible.name"), qmlContext(chart)).read().toString();
    }

    QTemporaryDir folder;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    QPointer<QQuickItem> chart;
};

TEST_F(DeskAccessibleTest, WritesTheRoleAndNameThroughTheItemsFile)
{
    setDeskAccessible(*chart, QAccessible::Chart, QStringLiteral("NABIL candles, 1D"));
    EXPECT_EQ(readName(), QStringLiteral("NABIL candles, 1D"));
    EXPECT_EQ(QQmlProperty(chart, QStringLiteral("Accessible.role"), qmlContext(chart)).read().toInt(),
        int(QAccessible::Chart));
}

// An answer that arrives after the Repeater let the chart go, before the
// chart is deleted, names it again: nothing is written, and nothing breaks.
TEST_F(DeskAccessibleTest, AnItemWhoseContextIsGoneIsLeftAlone)
{
    root->setProperty("shown", false);
    ASSERT_TRUE(chart) << "the Repeater deletes its delegate later, not at once";
    QQmlContext *context = qmlContext(chart);
    ASSERT_TRUE(context);
    ASSERT_FALSE(context->isValid()) << "the Repeater drops the delegate's context at once";

    setDeskAccessible(*chart, QAccessible::Chart, QStringLiteral("NABIL candles, 1D"));
    writeAttached(*chart, QStringLiteral("ToolTip.text"), QStringLiteral("NABIL"));
}

} // namespace
