#include "app/startup/qmlwarmup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

void waitUntilLoaded(const QmlWarmUp &warmUp)
{
    QDeadlineTimer deadline(5000);
    while (warmUp.loading() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The value the engine's copy of the file gives now.
int valueOf(QQmlEngine &engine, const QUrl &url)
{
    QQmlComponent component(&engine, url);
    std::unique_ptr<QObject> object(component.create());
    return object ? object->property("value").toInt() : -1;
}

} // namespace

// What the warm-up read is what the later load gets, even across a trim of the
// engine's cache; once the warm-up is gone the trim may drop it.
TEST(QmlWarmUpTest, HoldsWhatItReadUntilItGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Page.qml"));
    writeFile(path, "import QtQml\nQtObject { property int value: 1 }\n");
    const QUrl url = QUrl::fromLocalFile(path);
    QQmlEngine engine;

    auto warmUp = std::make_unique<QmlWarmUp>(engine, QList<QUrl> {url});
    waitUntilLoaded(*warmUp);
    ASSERT_EQ(warmUp->loading(), 0);

    writeFile(path, "import QtQml\nQtObject { property int value: 2 }\n");
    engine.trimComponentCache();
    EXPECT_EQ(valueOf(engine, url), 1) << "the trim dropped a file the warm-up holds";

    warmUp.reset();
    engine.trimComponentCache();
    EXPECT_EQ(valueOf(engine, url), 2) << "the file is held after the warm-up went";
}

// A file that does not load ends the warm-up's wait for it and leaves the others.
TEST(QmlWarmUpTest, AFileThatFailsIsNotWaitedFor)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("Good.qml"));
    writeFile(good, "import QtQml\nQtObject { property int value: 3 }\n");
    writeFile(dir.filePath(QStringLiteral("Broken.qml")), "import QtQml\nQtObject { value: }\n");
    QQmlEngine engine;

    QmlWarmUp warmUp(engine,
        {QUrl::fromLocalFile(dir.filePath(QStringLiteral("Broken.qml"))),
            QUrl::fromLocalFile(dir.filePath(QStringLiteral("Missing.qml"))), QUrl::fromLocalFile(good)});
    waitUntilLoaded(warmUp);
    EXPECT_EQ(warmUp.loading(), 0);
    EXPECT_EQ(valueOf(engine, QUrl::fromLocalFile(good)), 3);
}
