/*
 * Checks a model that shows two lists end to end, by changing the lists and comparing both the
 * signals the joined model sends and the rows it then reads. The source lists announce their
 * changes through the usual begin and end calls, and the joined model has to shift those row
 * numbers by the rows shown before them. A model tester watches the joined model throughout, so a
 * signal that disagrees with the row count is caught as well as a wrong row.
 */
#include "features/paper_trading/joinedlistmodel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace tessaron;

constexpr int SymbolRole = Qt::UserRole + 1;

// A list of rows named by their symbol, each with a number under a role of
// its own name, which tells its steps as a notifier's list does.
class Rows : public QAbstractListModel {
public:
    Rows(QByteArray valueName, int valueRole) : m_valueName(std::move(valueName)), m_valueRole(valueRole) { }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        if (role == SymbolRole)
            return m_rows[index.row()].first;
        return role == m_valueRole ? QVariant(m_rows[index.row()].second) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{SymbolRole, "symbol"}, {m_valueRole, m_valueName}}; }

    void insert(int at, const QStringList &symbols)
    {
        // The last row is inclusive: two symbols at 3 are announced as 3 to 4. The list must not
        // be empty, or the range would end before it starts.
        beginInsertRows({}, at, at + int(symbols.size()) - 1);
        for (int i = 0; i < symbols.size(); ++i)
            m_rows.insert(at + i, {symbols[i], 0});
        endInsertRows();
    }
    void remove(int first, int count)
    {
        beginRemoveRows({}, first, first + count - 1);
        m_rows.remove(first, count);
        endRemoveRows();
    }
    void move(int from, int to)
    {
        // Qt wants the gap the row goes into, counted before the move, while QList::move takes the
        // final index. Moving 0 to 1 therefore announces 2, and moving 2 to 0 announces 0. The two
        // rows must differ, as Qt refuses a move onto itself.
        beginMoveRows({}, from, from, {}, from < to ? to + 1 : to);
        m_rows.move(from, to);
        endMoveRows();
    }
    void rename(int row, const QString &symbol)
    {
        m_rows[row].first = symbol;
        Q_EMIT dataChanged(index(row), index(row), {SymbolRole});
    }
    void resetTo(const QStringList &symbols)
    {
        beginResetModel();
        m_rows.clear();
        // The value is the row's index plus the value role, so it tells both the row and the list
        // it came from; rows added by insert() have 0 instead.
        for (const QString &symbol : symbols)
            m_rows.append({symbol, int(m_rows.size()) + m_valueRole});
        endResetModel();
    }
    void reverse()
    {
        Q_EMIT layoutAboutToBeChanged();
        std::reverse(m_rows.begin(), m_rows.end());
        Q_EMIT layoutChanged();
    }

private:
    QByteArray m_valueName;
    int m_valueRole;
    QList<std::pair<QString, int>> m_rows;
};

// Pending rows with units, then completed ones with dates; their shared role
// ("symbol") has the same number in both, the others not.
class Joined : public ::testing::Test {
protected:
    void SetUp() override
    {
        first.resetTo({"P1", "P2"});
        second.resetTo({"C1", "C2", "C3"});
        joined.setFirst(&first);
        joined.setSecond(&second);
        // Fatal mode aborts the run at the first broken model rule, rather than letting the test
        // go on.
        tester = std::make_unique<QAbstractItemModelTester>(
            &joined, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Looked up by name because the joined model may number a role otherwise than its source list
    // does; -1 when no role has that name.
    int roleOf(const char *name) const { return joined.roleNames().key(name, -1); }
    // "symbol:part" per joined row.
    QStringList rows() const
    {
        QStringList shown;
        for (int i = 0; i < joined.rowCount(); ++i) {
            const QModelIndex at = joined.index(i);
            shown.append(at.data(roleOf("symbol")).toString() + ":" + at.data(roleOf("part")).toString());
        }
        return shown;
    }

    // Declared before the joined model and the tester, so the lists are destroyed after both.
    Rows first {"units", Qt::UserRole + 2};
    Rows second {"date", Qt::UserRole + 7};
    JoinedListModel joined;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(Joined, ReadsBothListsEndToEnd_eachRoleByItsName)
{
    EXPECT_EQ(rows(), (QStringList {"P1:0", "P2:0", "C1:1", "C2:1", "C3:1"}));
    const QSet<QByteArray> names(joined.roleNames().cbegin(), joined.roleNames().cend());
    EXPECT_EQ(names, (QSet<QByteArray> {"part", "symbol", "units", "date"}));
    EXPECT_EQ(joined.index(1).data(roleOf("units")).toInt(), Qt::UserRole + 2 + 1);
    // Joined row 4 is row 4 - 2 = 2 of the second list, hence the 2 added to its value role.
    EXPECT_EQ(joined.index(4).data(roleOf("date")).toInt(), Qt::UserRole + 7 + 2);
    // A role the row's own list lacks reads nothing.
    EXPECT_FALSE(joined.index(0).data(roleOf("date")).isValid());
    EXPECT_FALSE(joined.index(2).data(roleOf("units")).isValid());
}

// What a view is told of each list's steps: the same step at the joined rows,
// and a list's reset or new layout as its rows removed and inserted, never a
// reset, so that a view keeps the other list's delegates and its place.
struct StepCase {
    const char *name;
    std::function<void(Rows &first, Rows &second)> step;
    // The signals expected, in order, as the recorders in the test write them.
    QStringList told;
    QStringList after;
};

TEST_F(Joined, EachStepOfAListIsTheSameStepAtItsJoinedRows)
{
    // Each case starts from 2 and 3 rows, so row r of the second list is joined row 2 + r:
    // removing its rows 1 and 2 is told as 3-4. A move's target is shifted likewise, from 0 to 2.
    const StepCase cases[] = {
        {"a page appended to the second",
            [](Rows &, Rows &s) {
                s.insert(3, {"C4", "C5"});
            },
            {"inserted 5-6"}, {"P1:0", "P2:0", "C1:1", "C2:1", "C3:1", "C4:1", "C5:1"}},
        {"a row inserted in the first", [](Rows &f, Rows &) { f.insert(1, {"P9"}); }, {"inserted 1-1"},
            {"P1:0", "P9:0", "P2:0", "C1:1", "C2:1", "C3:1"}},
        {"a row of the first removed", [](Rows &f, Rows &) { f.remove(0, 1); }, {"removed 0-0"},
            {"P2:0", "C1:1", "C2:1", "C3:1"}},
        {"rows of the second removed", [](Rows &, Rows &s) { s.remove(1, 2); }, {"removed 3-4"},
            {"P1:0", "P2:0", "C1:1"}},
        {"a row of the second moved up", [](Rows &, Rows &s) { s.move(2, 0); }, {"moved 4-4 to 2"},
            {"P1:0", "P2:0", "C3:1", "C1:1", "C2:1"}},
        {"a row of the first moved down", [](Rows &f, Rows &) { f.move(0, 1); }, {"moved 0-0 to 2"},
            {"P2:0", "P1:0", "C1:1", "C2:1", "C3:1"}},
        {"a row of the second changed", [](Rows &, Rows &s) { s.rename(1, "C7"); }, {"changed 3-3 symbol"},
            {"P1:0", "P2:0", "C1:1", "C7:1", "C3:1"}},
        {"the first emptied", [](Rows &f, Rows &) { f.remove(0, 2); }, {"removed 0-1"}, {"C1:1", "C2:1", "C3:1"}},
        {"the first reset", [](Rows &f, Rows &) { f.resetTo({"P5"}); }, {"removed 0-1", "inserted 0-0"},
            {"P5:0", "C1:1", "C2:1", "C3:1"}},
        {"the second reset",
            [](Rows &, Rows &s) {
                s.resetTo({"D1", "D2"});
            },
            {"removed 2-4", "inserted 2-3"}, {"P1:0", "P2:0", "D1:1", "D2:1"}},
        {"the second reset to nothing", [](Rows &, Rows &s) { s.resetTo({}); }, {"removed 2-4"}, {"P1:0", "P2:0"}},
        {"the second laid out anew", [](Rows &, Rows &s) { s.reverse(); }, {"removed 2-4", "inserted 2-4"},
            {"P1:0", "P2:0", "C3:1", "C2:1", "C1:1"}},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the lists are filled anew for each. This comes before
        // the recorders are connected, or its own resets would be recorded as part of the step.
        SetUp();
        QStringList told;
        // Hides the fixture's rows(), which is why the last check calls it through this.
        const auto rows = [&told](const char *what) {
            return [&told, what](const QModelIndex &, int first, int last) {
                told.append(QStringLiteral("%1 %2-%3").arg(what).arg(first).arg(last));
            };
        };
        // Ends the connections with each pass, so a later case never writes to this pass's list.
        // Being declared after that list, it is destroyed first.
        QObject context;
        QObject::connect(&joined, &QAbstractItemModel::rowsInserted, &context, rows("inserted"));
        QObject::connect(&joined, &QAbstractItemModel::rowsRemoved, &context, rows("removed"));
        QObject::connect(&joined, &QAbstractItemModel::rowsMoved, &context,
            [&told](const QModelIndex &, int first, int last, const QModelIndex &, int to) {
                told.append(QStringLiteral("moved %1-%2 to %3").arg(first).arg(last).arg(to));
            });
        QObject::connect(&joined, &QAbstractItemModel::dataChanged, &context,
            [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                QStringList names;
                // Roles are written by the joined model's names, so a role passed on under a
                // number unknown to it would show as a blank.
                for (int role : roles)
                    names.append(QString::fromLatin1(joined.roleNames().value(role)));
                told.append(QStringLiteral("changed %1-%2 %3").arg(from.row()).arg(to.row()).arg(names.join(',')));
            });
        // No case expects "reset" or "layout"; they are recorded so that sending either fails the
        // comparison.
        QObject::connect(&joined, &QAbstractItemModel::modelReset, &context, [&told] { told.append("reset"); });
        QObject::connect(&joined, &QAbstractItemModel::layoutChanged, &context, [&told] { told.append("layout"); });
        c.step(first, second);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(this->rows(), c.after);
    }
}

TEST_F(Joined, AHiddenFirstListCountsAsEmpty_andItsStepsAreNotTold)
{
    QSignalSpy removed(&joined, &QAbstractItemModel::rowsRemoved);
    joined.setFirstShown(false);
    EXPECT_EQ(rows(), (QStringList {"C1:1", "C2:1", "C3:1"}));
    ASSERT_EQ(removed.size(), 1);
    // The signal's arguments are parent, first and last: hiding the first list removes rows 0 to
    // 1.
    EXPECT_EQ(removed.first()[1].toInt(), 0);
    EXPECT_EQ(removed.first()[2].toInt(), 1);

    QSignalSpy inserted(&joined, &QAbstractItemModel::rowsInserted);
    first.insert(2, {"P3"});
    EXPECT_TRUE(inserted.isEmpty());
    second.insert(3, {"C4"});
    ASSERT_EQ(inserted.size(), 1);
    // With the first list hidden nothing is added to the row: the second list's row 3 is joined
    // row 3, not 6.
    EXPECT_EQ(inserted.last()[1].toInt(), 3);

    joined.setFirstShown(true);
    EXPECT_EQ(rows(), (QStringList {"P1:0", "P2:0", "P3:0", "C1:1", "C2:1", "C3:1", "C4:1"}));
    // One insertion for C4 and one for the whole first list. The latter spans 0 to 2, as P3, added
    // while hidden, appears with the others.
    ASSERT_EQ(inserted.size(), 2);
    EXPECT_EQ(inserted.last()[1].toInt(), 0);
    EXPECT_EQ(inserted.last()[2].toInt(), 2);
}

} // namespace
