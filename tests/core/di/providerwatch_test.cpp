#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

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

// A value built on another (as an account's state is built on its user): each
// one made has its own label.
class LabelledThing : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER m_label CONSTANT)
public:
    explicit LabelledThing(QString label) : m_label(std::move(label)) { }

private:
    QString m_label;
};

const Provider<WatchedThing> baseThingProvider(
    "baseThingProvider", [](Ref &) { return std::make_shared<WatchedThing>(); });

int labelsMade = 0;
const Provider<LabelledThing> labelledThingProvider("labelledThingProvider", [](Ref &ref) {
    ref.watch(baseThingProvider);
    return std::make_shared<LabelledThing>(QStringLiteral("made %1").arg(++labelsMade));
});

class LabelledThingWatch : public ProviderWatchOf<LabelledThing> {
    Q_OBJECT
    Q_PROPERTY(QObject *value READ value NOTIFY valueChanged)
public:
    explicit LabelledThingWatch(QObject *parent = nullptr) : ProviderWatchOf(labelledThingProvider, parent) { }
};

// The warnings printed while it lives.
class CapturedWarnings {
public:
    CapturedWarnings() { s_previous = qInstallMessageHandler(&CapturedWarnings::handle); }
    ~CapturedWarnings()
    {
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }
    CapturedWarnings(const CapturedWarnings &) = delete;
    CapturedWarnings &operator=(const CapturedWarnings &) = delete;

    QString text() const { return s_lines.join(QLatin1Char('\n')); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            s_lines.append(message);
        else if (s_previous)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

} // namespace

// When the watched value is rebuilt, QML that holds the old one in a typed
// property (a pane handed the window's state) must see it alive until the
// watch has announced the new one: a value deleted first nulls those
// properties, and every binding reading through them prints a TypeError.
TEST(ProviderWatch, ARebuiltValue_OutlivesItsAnnouncement)
{
    qmlRegisterType<LabelledThingWatch>("ProviderWatchTest", 1, 0, "LabelledThingWatch");
    qmlRegisterUncreatableType<LabelledThing>("ProviderWatchTest", 1, 0, "LabelledThing", "from its watch");
    struct Case {
        const char *name;
        const ProviderBase &invalidated;
    };
    const std::vector<Case> cases {
        {"the value itself", labelledThingProvider},
        {"what it is built on", baseThingProvider},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QQmlEngine engine;
        ProviderContainer container;
        ProviderWatchBase::setContainer(engine, &container);
        QQmlComponent component(&engine);
        component.setData("import ProviderWatchTest\n"
                          "LabelledThingWatch {\n"
                          "    property LabelledThing held: value\n"
                          "    property string label: held.label\n"
                          "}\n",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        const QString first = root->property("label").toString();
        EXPECT_TRUE(first.startsWith(QStringLiteral("made "))) << first.toStdString();

        CapturedWarnings warnings;
        container.invalidate(c.invalidated);
        container.flushDisposals();
        EXPECT_EQ(warnings.text().toStdString(), "");
        const QString second = root->property("label").toString();
        EXPECT_TRUE(second.startsWith(QStringLiteral("made "))) << second.toStdString();
        EXPECT_NE(second, first);
    }
}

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
