#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace tessaron;

namespace {

class WatchedThing : public QObject {
    Q_OBJECT
};

const Provider<WatchedThing> brokenThingProvider("brokenThingProvider",
    [](Ref &) -> std::shared_ptr<WatchedThing> { throw std::runtime_error("no app has been set up"); });

const Provider<WatchedThing> goodThingProvider(
    "goodThingProvider", [](Ref &) { return std::make_shared<WatchedThing>(); });

class BrokenThingWatch : public ProviderWatchOf<WatchedThing> {
    Q_OBJECT
    Q_PROPERTY(QObject *value READ value NOTIFY valueChanged)
public:
    explicit BrokenThingWatch(QObject *parent = nullptr) : ProviderWatchOf(brokenThingProvider, parent) { }
};

class GoodThingWatch : public ProviderWatchOf<WatchedThing> {
    Q_OBJECT
    Q_PROPERTY(QObject *value READ value NOTIFY valueChanged)
public:
    explicit GoodThingWatch(QObject *parent = nullptr) : ProviderWatchOf(goodThingProvider, parent) { }
};

} // namespace

// A provider that throws while a component is being made must not unwind
// through the engine: that leaves half-made objects behind, which crash when
// they are deleted. The component is made whole, the failing watch is empty
// with a warning naming the error, and the other watches still get values.
TEST(ProviderWatch, AProviderThatFailsToBuild_LeavesItsWatchEmptyAndTheComponentWhole)
{
    qmlRegisterType<BrokenThingWatch>("ProviderWatchTest", 1, 0, "BrokenThingWatch");
    qmlRegisterType<GoodThingWatch>("ProviderWatchTest", 1, 0, "GoodThingWatch");
    QQmlEngine engine;
    ProviderContainer container;
    ProviderWatchBase::setContainer(engine, &container);
    QQmlComponent component(&engine);
    component.setData("import ProviderWatchTest\n"
                      "GoodThingWatch {\n"
                      "    property var broken: BrokenThingWatch {}\n"
                      "    property bool hasBroken: broken.value !== null\n"
                      "    property bool hasGood: value !== null\n"
                      "    property int after: 42\n"
                      "}\n",
        QUrl());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be made: no app has been set up"));
    std::unique_ptr<QObject> root;
    EXPECT_NO_THROW(root.reset(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("after").toInt(), 42);
    EXPECT_FALSE(root->property("hasBroken").toBool());
    EXPECT_TRUE(root->property("hasGood").toBool());
}

#include "providerwatch_test.moc"
