/*
 * Checks which registered items a refresh reaches: those shown on the current stack page or
 * outside the stack, in registration order. The fixture builds a QML scene, finds its targets by
 * object name and adds them to the registry, so the names in the QML and in SetUp have to match.
 * Tests then change the scene or the registry and compare names, counts and the targets' own
 * refresh counters. C++ targets with a settable action cover changes made in the middle of a
 * refresh.
 */
#include "kits/desk/deskrefreshtargets.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaron;

namespace {

// Named targets with a refresh() that counts, in pages of a stack (the
// bottom one covered), a hidden tab and outside any page.
const char *const screen = R"(
import QtQuick
import QtQuick.Controls
Item {
    width: 400; height: 300
    component Target: Item {
        property int refreshed: 0
        signal refresh()
        onRefresh: refreshed++
    }
    function popPage() { stack.pop(StackView.Immediate) }
    Target { objectName: "chrome" }
    Item {
        objectName: "hiddenTab"
        visible: false
        Target { objectName: "inHiddenTab" }
    }
    StackView {
        id: stack
        anchors.fill: parent
        Component.onCompleted: {
            push(covered, StackView.Immediate)
            push(top, StackView.Immediate)
        }
    }
    Component {
        id: covered
        Item { objectName: "coveredPage"; Target { objectName: "onCoveredPage" } }
    }
    Component {
        id: top
        Item {
            objectName: "topPage"
            Item { Target { objectName: "deepOnTopPage" } }
            Target { objectName: "onTopPage" }
            Target { objectName: "hiddenOnTopPage"; visible: false }
        }
    }
}
)";

class DeskRefreshTargetsTest : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test body, so a test can start by using item()
    // on these names without a null check.
    void SetUp() override
    {
        QQmlComponent component(&engine);
        component.setData(screen, QUrl(QStringLiteral("file:///screen.qml")));
        // create() hands the object to the caller and returns null on QML errors, which
        // errorString() then spells out.
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // This is the registration order that the expected lists in the tests rely on.
        for (const char *name :
            {"chrome", "inHiddenTab", "onCoveredPage", "deepOnTopPage", "onTopPage", "hiddenOnTopPage"}) {
            QQuickItem *target = item(name);
            ASSERT_TRUE(target) << name;
            registry.add(target);
        }
    }

    QQuickItem *item(const char *name) const { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); }

    QStringList names(const QList<QQuickItem *> &items) const
    {
        QStringList list;
        for (QQuickItem *it : items)
            list.append(it->objectName());
        return list;
    }

    // Members are destroyed in reverse order: the registry, then the items, then the engine, which
    // has to outlive the objects created from it.
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    DeskRefreshTargets registry;
};

// A target whose refresh runs a test's action.
class ActionTarget : public QQuickItem {
    Q_OBJECT
public:
    using QQuickItem::QQuickItem;
    // Has to be set before a refresh can reach the item: calling an empty std::function throws.
    std::function<void()> action;
public Q_SLOTS:
    void refresh() { action(); }
};

} // namespace

TEST_F(DeskRefreshTargetsTest, ReachesOnlyTargetsOfWhatIsOnScreen)
{
    EXPECT_EQ(names(registry.reachableTargets()), (QStringList {"chrome", "deepOnTopPage", "onTopPage"}));

    // True because at least one target was reached; the counters then show that each of those got
    // exactly one call.
    EXPECT_TRUE(registry.refreshVisible());
    const struct {
        const char *name;
        int refreshed;
    } expected[] = {{"chrome", 1}, {"inHiddenTab", 0}, {"onCoveredPage", 0}, {"deepOnTopPage", 1}, {"onTopPage", 1},
        {"hiddenOnTopPage", 0}};
    for (const auto &e : expected)
        EXPECT_EQ(item(e.name)->property("refreshed").toInt(), e.refreshed) << e.name;
}

TEST_F(DeskRefreshTargetsTest, FollowsTheStackAndVisibility)
{
    // Popping the top page uncovers the page below.
    QMetaObject::invokeMethod(root.get(), "popPage");
    EXPECT_TRUE(registry.reachableTargets().contains(item("onCoveredPage")));

    // A tab shown again is reached again.
    item("hiddenTab")->setVisible(true);
    // Only the parent was switched: a QQuickItem counts as visible only while its ancestors are
    // too.
    EXPECT_TRUE(registry.reachableTargets().contains(item("inHiddenTab")));
}

TEST_F(DeskRefreshTargetsTest, AddAndRemoveKeepTheOrderTheyAppeared)
{
    QSignalSpy counted(&registry, &DeskRefreshTargets::countChanged);
    EXPECT_EQ(registry.count(), 6);

    registry.add(item("chrome")); // already there: stays first, not twice
    EXPECT_EQ(registry.count(), 6);
    registry.remove(item("deepOnTopPage"));
    registry.remove(item("deepOnTopPage"));
    EXPECT_EQ(registry.count(), 5);
    registry.add(item("deepOnTopPage"));
    EXPECT_EQ(names(registry.targets()),
        (QStringList {"chrome", "inHiddenTab", "onCoveredPage", "onTopPage", "hiddenOnTopPage", "deepOnTopPage"}));
    // One signal for 6 to 5 and one for 5 to 6; the duplicate add and the repeated removal emit
    // nothing.
    EXPECT_EQ(counted.count(), 2);

    // A destroyed target that did not remove itself is never called.
    delete item("onTopPage");
    EXPECT_EQ(names(registry.reachableTargets()), (QStringList {"chrome", "deepOnTopPage"}));
}

TEST_F(DeskRefreshTargetsTest, RefreshesWhatWasCollectedBeforeTheFirstCall)
{
    // The first refresh destroys a later target and adds a new one: the
    // destroyed one is skipped and the new one waits for the next shortcut.
    DeskRefreshTargets own;
    // Parented to root, which puts the items in the visible scene and deletes those still alive at
    // the end.
    auto *later = new ActionTarget(root.get());
    auto *added = new ActionTarget(root.get());
    int laterCalls = 0;
    int addedCalls = 0;
    later->action = [&] { ++laterCalls; };
    added->action = [&] { ++addedCalls; };
    auto *first = new ActionTarget(root.get());
    first->action = [&] {
        delete later;
        own.add(added);
    };
    own.add(first);
    own.add(later);

    EXPECT_TRUE(own.refreshVisible());
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(addedCalls, 0);
    // Three adds less the destroyed target: first and added remain.
    EXPECT_EQ(own.count(), 2);

    // Replaced because the old action would delete later a second time.
    first->action = [] {};
    EXPECT_TRUE(own.refreshVisible());
    EXPECT_EQ(addedCalls, 1);
}

TEST(DeskRefreshTargets, NothingOnScreenRefreshesNothing)
{
    DeskRefreshTargets registry;
    EXPECT_FALSE(registry.refreshVisible());
    // Declared after the registry, so it is destroyed first, while still registered.
    QQuickItem hidden;
    hidden.setVisible(false);
    registry.add(&hidden);
    EXPECT_FALSE(registry.refreshVisible());
}

#include "deskrefreshtargets_test.moc"
