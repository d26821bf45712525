/*
 * Tests a list model that compares each new list of gadget rows with the one shown, matches rows
 * by key and tells views the difference as inserts, removes, moves and changes. Most tests set the
 * first rows, attach a fatal QAbstractItemModelTester and a ViewMirror, and then pass new rows to
 * setAndCheck(). The mirror replays the signals on its own copy, so a wrong index or an
 * unannounced change leaves it different from the model. Its event lines also pin down how few
 * signals are sent. The last test repeats the comparison on random lists from a fixed seed.
 */
#include "core/state/gadgetlist.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;

// GoogleTest finds PrintTo through the namespace of the argument's type. These macros open the
// namespace QString lives in when Qt is built with one, and do nothing otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace statetest {

struct Quote {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(int volume MEMBER volume)

public:
    QString symbol;
    // Starting at 1 makes the tokens B and B:1 the same row, so B against B:1:5 differs in its
    // volume alone.
    double ltp = 1;
    int volume = 0;

    bool operator==(const Quote &) const = default;
};

// A row with a property of each type the diff reads directly, one it reads
// through QVariant (a list of texts, a date) and one read by a function.
struct Mixed {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(float weight MEMBER weight)
    Q_PROPERTY(int rank MEMBER rank)
    Q_PROPERTY(qint64 volume MEMBER volume)
    Q_PROPERTY(bool halted MEMBER halted)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QDate listed MEMBER listed)
    Q_PROPERTY(QString label READ label)

public:
    QString key;
    double price = 0;
    float weight = 0;
    int rank = 0;
    qint64 volume = 0;
    bool halted = false;
    QString name;
    QStringList tags;
    QDate listed;
    // Not a property itself: it reaches the model only through label(), so editing it tests a role
    // that is read by a function.
    QString caption;

    QString label() const { return caption; }
    bool operator==(const Mixed &) const = default;
};

void PrintTo(const Quote &quote, std::ostream *out)
{
    *out << quote.symbol.toStdString() << ':' << quote.ltp << ':' << quote.volume;
}

// A row whose `summary` is made of its other members, and counted when read.
struct Summarised {
    // The class info names the property the diff must not read; its role is announced along with
    // the change of another member.
    Q_GADGET
    Q_CLASSINFO("GadgetListDerived", "summary")
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(QString summary READ summary)

public:
    QString symbol;
    double ltp = 0;
    // Static because rows are copied into the model, and a count kept in each object would be
    // spread over the copies.
    static inline int summaries = 0;

    QString summary() const
    {
        ++summaries;
        return symbol + u' ' + QString::number(ltp);
    }
    // Leaves summary out on purpose: comparing it would call summary() and raise the count that
    // the test expects to stay at 0.
    bool operator==(const Summarised &other) const { return symbol == other.symbol && ltp == other.ltp; }
};

} // namespace statetest

namespace {

using statetest::Quote;

// "A B:2 C:1:7": symbols with an optional price and volume.
QList<Quote> quotes(const QString &text)
{
    QList<Quote> rows;
    // Skipping empty parts makes an empty text give no rows at all, as the cases starting or
    // ending with an empty list need.
    for (const QString &token : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(u':');
        // Members the token leaves out keep their defaults: A has price 1 and volume 0, while
        // C:1:7 sets both.
        Quote quote {parts[0]};
        if (parts.size() > 1)
            quote.ltp = parts[1].toDouble();
        if (parts.size() > 2)
            quote.volume = parts[2].toInt();
        rows.append(quote);
    }
    return rows;
}

// Writes a single row as 3 and a run as 1-2, the form used in the expected events.
QString range(int first, int last)
{
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

// Follows the model's signals the way a view does: a mirror of the rows that
// only changes through the signals, and a line per signal.
class ViewMirror {
public:
    // Copies the rows shown at the time of connecting; from then on the copy changes only inside
    // the handlers. They capture this and stay connected, so the model must send nothing once the
    // mirror is destroyed.
    explicit ViewMirror(GadgetListModel &model) : m_model(model), m_rows(all())
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            // Ascending order matters, because each row goes in at its final index and those
            // before it must be there already. The values are read while the signal is handled, so
            // the model has to hold the new rows by then.
            for (int row = first; row <= last; ++row)
                m_rows.insert(row, at(row));
            events.append(QStringLiteral("insert ") + range(first, last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            // A run is announced by its first and last row, both included, hence the + 1.
            m_rows.remove(first, last - first + 1);
            events.append(QStringLiteral("remove ") + range(first, last));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
            [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                const QList<Quote> moved = m_rows.mid(first, last - first + 1);
                m_rows.remove(first, moved.size());
                // Qt gives the destination as the row to insert before, counted while the moved
                // rows are still in place. Once they are taken out, a move downwards lands lower
                // by their number: 1-2 to 6 inserts at 6 - 2 = 4, while 4-5 to 1 inserts at 1.
                const int at = destination > first ? destination - int(moved.size()) : destination;
                for (qsizetype i = 0; i < moved.size(); ++i)
                    m_rows.insert(at + i, moved[i]);
                events.append(QStringLiteral("move %1 to %2").arg(range(first, last)).arg(destination));
            });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                // This role hands out the whole row, so it must be listed with every change. It is
                // then left out of the event line, which names the changed properties only.
                EXPECT_TRUE(roles.contains(GadgetListModel::ModelDataRole));
                QStringList names;
                for (int role : roles) {
                    if (role != GadgetListModel::ModelDataRole)
                        names.append(QString::fromLatin1(m_model.roleNames().value(role)));
                }
                // The order of the roles is not under test, so the names are sorted to give one
                // fixed text, such as ltp volume.
                names.sort();
                // Only the announced range is read again. A changed row the model fails to
                // announce stays stale in the mirror, and setAndCheck() finds it.
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    m_rows[row] = at(row);
                // Counts rows, not signals: a change of 250-251 adds 2.
                changedRows += bottomRight.row() - topLeft.row() + 1;
                events.append(
                    QStringLiteral("change %1 (%2)").arg(range(topLeft.row(), bottomRight.row()), names.join(u' ')));
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] {
            m_rows = all();
            events.append(QStringLiteral("reset"));
        });
        // No expected event list holds this line, so a layout change sent in place of moves fails
        // the tests that compare events.
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] {
            m_rows = all();
            events.append(QStringLiteral("layout"));
        });
        QObject::connect(&model, &GadgetListModel::countChanged, [this] { ++countChanges; });
    }

    const QList<Quote> &rows() const { return m_rows; }

    // The rows as the roles name them, not as get() hands them out.
    QList<Quote> readByRole() const
    {
        // Goes through roleNames() and data(), as a delegate would, so a role that leads to the
        // wrong property shows up as a wrong value even when get() is right.
        const QHash<int, QByteArray> names = m_model.roleNames();
        QList<Quote> rows;
        for (int row = 0; row < m_model.rowCount(); ++row) {
            const QModelIndex index = m_model.index(row);
            rows.append({m_model.data(index, names.key("symbol")).toString(),
                m_model.data(index, names.key("ltp")).toDouble(), m_model.data(index, names.key("volume")).toInt()});
        }
        return rows;
    }

    QStringList events;
    int changedRows = 0;
    int countChanges = 0;

private:
    // An index outside the list gives an invalid variant and so a default Quote, which shows up as
    // a difference in the comparison.
    Quote at(int row) const { return m_model.get(row).value<Quote>(); }
    QList<Quote> all() const
    {
        QList<Quote> rows;
        for (int row = 0; row < m_model.rowCount(); ++row)
            rows.append(at(row));
        return rows;
    }

    // Declared before m_rows because the initializer of m_rows calls all(), which reads through
    // this reference.
    GadgetListModel &m_model;
    QList<Quote> m_rows;
};

// Sets the rows and checks that the model, a view following its signals and
// its roles all hold exactly the new list.
void setAndCheck(GadgetList<Quote> &list, ViewMirror &view, const QList<Quote> &rows)
{
    // A failed ASSERT returns from this helper only; the calling test goes on to its own checks.
    list.setRows(rows);
    ASSERT_EQ(list.rows(), rows);
    ASSERT_EQ(list.size(), rows.size());
    ASSERT_EQ(list.count(), rows.size());
    ASSERT_EQ(view.rows(), rows);
    ASSERT_EQ(view.readByRole(), rows);
}

// Both lists are written in the notation of quotes(), and events holds the lines ViewMirror must
// have written, in that order.
struct DiffCase {
    const char *name;
    const char *before;
    const char *after;
    QStringList events;
};

// GoogleTest prints a type it does not know as raw bytes; the name keeps a failure readable.
void PrintTo(const DiffCase &c, std::ostream *out)
{
    *out << c.name;
}

class GadgetListDiff : public ::testing::TestWithParam<DiffCase> { };

TEST_P(GadgetListDiff, EmitsTheFewestSignalsThatGiveTheNewRows)
{
    const DiffCase &c = GetParam();
    GadgetList<Quote> list(&Quote::symbol);
    list.setRows(quotes(QString::fromLatin1(c.before)));
    // Checks the rules of QAbstractItemModel as signals arrive and ends the run on a breach. It
    // and the mirror are attached after the first rows, so those add no events.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    const QList<Quote> after = quotes(QString::fromLatin1(c.after));
    setAndCheck(list, view, after);
    EXPECT_EQ(view.events, c.events);
    // One count signal covers a whole new list, however many inserts and removes it took. A list
    // of the same size sends none: SameCountLastKeyNew removes one row, inserts one and stays at
    // 3.
    EXPECT_EQ(view.countChanges, quotes(QString::fromLatin1(c.before)).size() == after.size() ? 0 : 1);
}

// Events come as removes from the back, then moves, inserts and changes, each index counted in the
// list as the earlier steps left it. In Mixed, A B C D E loses D at 3 and B at 1, leaving A C E. E
// moves from 2 to 0, giving E A C, X goes in at 2, and A, now at 1, gets its price. In Reverse, E
// stays and the other four rows move behind it one by one. The lambda at the end takes the test
// name from the case, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GadgetListDiff,
    ::testing::Values(DiffCase {"InsertAtFront", "A B C", "X A B C", {"insert 0"}},
        DiffCase {"InsertInTheMiddle", "A B C", "A X Y B C", {"insert 1-2"}},
        DiffCase {"InsertAtEnd", "A B C", "A B C X", {"insert 3"}},
        DiffCase {"InsertInTwoPlaces", "A B", "X A Y Z B", {"insert 0", "insert 2-3"}},
        DiffCase {"RemoveRunsFromTheBack", "A B C D E", "A D", {"remove 4", "remove 1-2"}},
        DiffCase {"MoveUp", "A B C D", "A D B C", {"move 3 to 1"}},
        DiffCase {"MoveDown", "A B C D", "B C A D", {"move 0 to 3"}},
        DiffCase {"MoveFirstToLast", "A B C D", "B C D A", {"move 0 to 4"}},
        DiffCase {"Reverse", "A B C D E", "E D C B A", {"move 3 to 5", "move 2 to 5", "move 1 to 5", "move 0 to 5"}},
        // Rows that move together, neighbours before and after, are one move.
        DiffCase {"BlockMovesUp", "A B C D E F", "A E F B C D", {"move 4-5 to 1"}},
        DiffCase {"BlockMovesDown", "A B C D E F", "A D E F B C", {"move 1-2 to 6"}},
        DiffCase {"TwoBlocksCross", "A B C D E F G H", "F G A B C D H E", {"move 5-6 to 0", "move 6 to 8"}},
        // Neighbours whose order turns are no block.
        DiffCase {
            "NeighboursTurnedAround", "A B C D E F", "D F E A B C", {"move 3 to 0", "move 5 to 1", "move 5 to 2"}},
        DiffCase {"UpdateOneValue", "A B C", "A B:2 C", {"change 1 (ltp)"}},
        DiffCase {
            "UpdateNeighboursTogether", "A B C D", "A:2 B:1:5 C D:3", {"change 0-1 (ltp volume)", "change 3 (ltp)"}},
        DiffCase {"MovedRowAlsoUpdated", "A B C", "C:2 A B", {"move 2 to 0", "change 0 (ltp)"}},
        DiffCase {
            "Mixed", "A B C D E", "E A:2 X C", {"remove 3", "remove 1", "move 2 to 0", "insert 2", "change 1 (ltp)"}},
        // No row in common: a new list, one reset.
        DiffCase {"ReplaceEveryRow", "A B", "X Y", {"reset"}},
        DiffCase {"ReplaceEveryRowByFewer", "A B C", "X", {"reset"}},
        DiffCase {"KeepOneRowReplaceTheRest", "A B C", "X B Y", {"remove 2", "remove 0", "insert 0", "insert 2"}},
        DiffCase {"Unchanged", "A B C", "A B C", {}}, DiffCase {"EmptyToRows", "", "A B", {"insert 0-1"}},
        DiffCase {"RowsToEmpty", "A B", "", {"remove 0-1"}}, DiffCase {"EmptyToEmpty", "", "", {}},
        // The second A is a row of its own, matched with the second A before.
        DiffCase {"DuplicateAdded", "A B", "A A:2 B", {"insert 1"}},
        DiffCase {"DuplicateRemoved", "A A:2 B", "A B", {"remove 1"}},
        DiffCase {"DuplicateUpdated", "A A:2 B", "A A:3 B", {"change 1 (ltp)"}},
        DiffCase {"DuplicatesEverywhere", "A A B", "B A B A", {"move 2 to 0", "insert 2"}},
        // As many rows as before, keyed as before up to a point.
        DiffCase {"SameCountLastKeyNew", "A B C", "A B:2 X", {"remove 2", "insert 2", "change 1 (ltp)"}},
        DiffCase {"SameCountDuplicateUpdated", "A A B", "A A:2 B", {"change 1 (ltp)"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GadgetList, LivePriceUpdate_ChangesOnlyTheChangedRows)
{
    QList<Quote> rows;
    for (int i = 0; i < 300; ++i)
        rows.append({QStringLiteral("S%1").arg(i), 100.0 + i, i});
    GadgetList<Quote> list(&Quote::symbol);
    list.setRows(rows);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    rows[7].ltp += 1;
    // Rows 250 and 251 are neighbours and share one signal. Its roles are those of both together,
    // although 250 changes only its price and 251 only its volume.
    rows[250].ltp -= 1;
    rows[251].volume += 10;
    setAndCheck(list, view, rows);
    EXPECT_EQ(view.events, QStringList({"change 7 (ltp)", "change 250-251 (ltp volume)"}));
    EXPECT_EQ(view.countChanges, 0);
}

TEST(GadgetList, RowsAreTheCallersList_NotACopy)
{
    // A notifier hands the same list to its state and to the model: the model
    // shares the newest one, whether it adopts it whole, finds nothing
    // changed, changes rows in place or moves them.
    const QList<Quote> rows = quotes(QStringLiteral("A:1 B:2 C:3"));
    GadgetList<Quote> list(&Quote::symbol);
    list.setRows(rows);
    // True only while both lists point to the same data, so a model that wrote into its own list
    // would detach it and fail here.
    EXPECT_TRUE(list.rows().isSharedWith(rows));

    // In turn: equal rows, one new price, a new order and one row removed, each compared with the
    // list set just before it.
    for (const QString &next : {QStringLiteral("A:1 B:2 C:3"), QStringLiteral("A:1 B:5 C:3"),
             QStringLiteral("C:3 A:1 B:5"), QStringLiteral("C:3 B:5")}) {
        SCOPED_TRACE(next.toStdString());
        // Built anew in each pass, so the sharing cannot come from a list set earlier.
        const QList<Quote> incoming = quotes(next);
        list.setRows(incoming);
        EXPECT_TRUE(list.rows().isSharedWith(incoming));
        EXPECT_EQ(list.rows(), incoming);
    }
}

TEST(GadgetList, NewOrderOfMostOfALongList_ResetsOnce_AFewMovesStayMoves)
{
    QList<Quote> rows;
    for (int i = 0; i < 40; ++i)
        rows.append({QStringLiteral("S%1").arg(i)});
    GadgetList<Quote> list(&Quote::symbol);
    list.setRows(rows);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    rows.move(39, 0);
    // QList::move() takes the final index, while the signal names the row to insert before, so
    // moving 10 to 20 is announced as 10 to 21.
    rows.move(10, 20);
    setAndCheck(list, view, rows);
    EXPECT_EQ(view.events, QStringList({"move 39 to 0", "move 10 to 21"}));

    view.events.clear();
    // A full reversal would need 39 moves for 40 rows, and at this length the model resets
    // instead. The five rows of the Reverse case are still told as four moves.
    std::reverse(rows.begin(), rows.end());
    setAndCheck(list, view, rows);
    EXPECT_EQ(view.events, QStringList({"reset"}));
    EXPECT_EQ(view.countChanges, 0);
}

// A live list tells even a new order of every row as moves.
TEST(GadgetList, LiveOrder_ANewOrderOfEveryRowIsMoves)
{
    QList<Quote> rows;
    for (int i = 0; i < 40; ++i)
        rows.append({QStringLiteral("S%1").arg(i)});
    GadgetList<Quote> list(&Quote::symbol);
    list.setLiveOrder(true);
    list.setRows(rows);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    std::reverse(rows.begin(), rows.end());
    rows[5].ltp = 7;
    setAndCheck(list, view, rows);
    EXPECT_FALSE(view.events.contains(QStringLiteral("reset")));
    // Reversing 40 rows leaves one in place and moves the other 39; the new price adds one change.
    // The change comes after the moves, so its index 5 is counted in the new order.
    EXPECT_EQ(view.events.count(), 39 + 1) << view.events.join(u", ").toStdString();
    EXPECT_EQ(view.events.last(), QStringLiteral("change 5 (ltp)"));

    view.events.clear();
    setAndCheck(list, view, quotes(QStringLiteral("X Y")));
    EXPECT_EQ(view.events, QStringList({"reset"})) << "no row in common is still a new list";
}

TEST(GadgetList, ADerivedProperty_IsNeverReadByTheDiff_AndChangesWithItsRow)
{
    using statetest::Summarised;
    GadgetList<Summarised> list(&Summarised::symbol);
    list.setRows({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}});
    QList<QPair<int, QList<QByteArray>>> changes;
    QObject::connect(&list, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex &first, const QModelIndex &, const QList<int> &roles) {
            QList<QByteArray> names;
            for (int role : roles) {
                if (role != GadgetListModel::ModelDataRole)
                    names.append(list.roleNames().value(role));
            }
            std::sort(names.begin(), names.end());
            changes.append({first.row(), names});
        });
    // Set back after the first rows, so that only reads made by the next diff count. The data()
    // call at the end reads the summary and has to come after the check for 0.
    Summarised::summaries = 0;
    list.setRows({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 3}});
    EXPECT_EQ(Summarised::summaries, 0) << "the diff compares the other members";
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().first, 1);
    EXPECT_EQ(changes.first().second, (QList<QByteArray> {"ltp", "summary"}));
    // Roles follow modelData in the order the properties are declared, so the third one is
    // summary. Read on demand, it is made from the new price.
    EXPECT_EQ(list.data(list.index(1), GadgetListModel::ModelDataRole + 3).toString(), u"B 5");
}

// Each property, alone or beside another in a run of neighbouring rows, is
// named exactly when it changed, whichever way the diff reads it.
TEST(GadgetList, ChangedRoles_NameEachChangedPropertyOfEveryType)
{
    using statetest::Mixed;
    using Edit = void (*)(Mixed &);
    // The lambdas capture nothing and so convert to plain function pointers. Each edit has to give
    // a value that rows 1 and 2 do not have in the base list, or its role would rightly not be
    // named: rank 7, for example, against 1 and 2.
    const QList<QPair<QByteArray, Edit>> edits {
        {"price", [](Mixed &m) { m.price = -0.5; }},
        {"weight", [](Mixed &m) { m.weight = 2.5f; }},
        {"rank", [](Mixed &m) { m.rank = 7; }},
        {"volume", [](Mixed &m) { m.volume = qint64(1) << 40; }},
        {"halted", [](Mixed &m) { m.halted = true; }},
        {"name", [](Mixed &m) { m.name = QStringLiteral("Renamed"); }},
        {"tags", [](Mixed &m) { m.tags.append(QStringLiteral("new")); }},
        {"listed", [](Mixed &m) { m.listed = m.listed.addDays(1); }},
        {"label", [](Mixed &m) { m.caption = QStringLiteral("other"); }},
    };
    QList<Mixed> base;
    for (int i = 0; i < 3; ++i) {
        base.append({QStringLiteral("K%1").arg(i), 10.0 + i, 1.5f, i, qint64(i) * 1000, false, QStringLiteral("Name"),
            {QStringLiteral("a")}, QDate(2024, 1, 1 + i), QStringLiteral("cap")});
    }
    for (const auto &[first, editFirst] : edits) {
        // Both loops run over all nine edits, so the 81 pairs include each property with itself
        // and each two properties in both orders.
        for (const auto &[second, editSecond] : edits) {
            GadgetList<Mixed> list(&Mixed::key);
            list.setRows(base);
            QList<QPair<int, QList<QByteArray>>> changes;
            QObject::connect(&list, &QAbstractItemModel::dataChanged,
                [&](const QModelIndex &top, const QModelIndex &bottom, const QList<int> &roles) {
                    QList<QByteArray> names;
                    for (int role : roles) {
                        if (role != GadgetListModel::ModelDataRole)
                            names.append(list.roleNames().value(role));
                    }
                    std::sort(names.begin(), names.end());
                    // Packs both ends of the range into one number: rows 1 to 2 give 1 * 10 + 2 =
                    // 12. Three rows keep this unambiguous.
                    changes.append({top.row() * 10 + bottom.row(), names});
                });
            QList<Mixed> rows = base;
            editFirst(rows[1]);
            editSecond(rows[2]);
            list.setRows(rows);
            QList<QByteArray> expected {first, second};
            std::sort(expected.begin(), expected.end());
            // The shared signal names a property once even if both rows changed it. std::unique
            // drops only neighbouring repeats, so the sort has to come first.
            expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
            ASSERT_EQ(changes.size(), 1) << first.constData() << ' ' << second.constData();
            EXPECT_EQ(changes.first().first, 12);
            EXPECT_EQ(changes.first().second, expected) << first.constData() << ' ' << second.constData();
        }
    }
}

TEST(GadgetList, KeyFromAFunction_IntegerKeysMatchRows)
{
    GadgetList<Quote> list([](const Quote &quote) { return quote.volume; });
    list.setRows(quotes(QStringLiteral("A:1:1 B:1:2")));
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    // Keyed by volume, A:1:1 and C:1:1 are the same row: it moves behind B and then changes its
    // symbol. Keyed by symbol, A would be removed and C inserted.
    setAndCheck(list, view, quotes(QStringLiteral("B:1:2 C:1:1")));
    EXPECT_EQ(view.events, QStringList({"move 0 to 2", "change 1 (symbol)"}));
}

TEST(GadgetList, Roles_NamedAfterTheRowProperties)
{
    GadgetList<Quote> list(&Quote::symbol);
    // Attached while the list is still empty, so the tester also follows the first insert.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setRows(quotes(QStringLiteral("A:2:7 B")));

    const QHash<int, QByteArray> names = list.roleNames();
    // Three properties and modelData.
    EXPECT_EQ(names.size(), 4);
    EXPECT_EQ(names.value(GadgetListModel::ModelDataRole), "modelData");
    const QModelIndex first = list.index(0);
    EXPECT_EQ(list.data(first, names.key("symbol")), QVariant(QStringLiteral("A")));
    EXPECT_EQ(list.data(first, names.key("ltp")), QVariant(2.0));
    EXPECT_EQ(list.data(first, names.key("volume")), QVariant(7));
    EXPECT_EQ(list.data(first, GadgetListModel::ModelDataRole).value<Quote>(), list.rows()[0]);
    // A role that roleNames() does not list gives an invalid variant, and so does row 2, one past
    // the end of this two-row list.
    EXPECT_FALSE(list.data(first, Qt::DisplayRole).isValid());
    EXPECT_FALSE(list.data(list.index(2), names.key("symbol")).isValid());

    EXPECT_EQ(list.get(1).value<Quote>(), list.rows()[1]);
    // One before the first row and one past the last are both answered with an invalid variant.
    EXPECT_FALSE(list.get(-1).isValid());
    EXPECT_FALSE(list.get(2).isValid());
}

TEST(GadgetList, Clear_RemovesEveryRow)
{
    GadgetList<Quote> list(&Quote::symbol);
    list.setRows(quotes(QStringLiteral("A B C")));
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    list.clear();
    EXPECT_TRUE(list.rows().isEmpty());
    // Emptying the list is told as one removed run, as in the RowsToEmpty case, and not as a
    // reset.
    EXPECT_EQ(view.events, QStringList({"remove 0-2"}));
    EXPECT_EQ(view.countChanges, 1);
}

// A list taken whole is one reset, whatever it shares with the one before;
// a later diff still finds a repeated key's rows one to one.
TEST(GadgetList, ResetRows_TakesTheListWholeInOneReset)
{
    GadgetList<Quote> list(&Quote::symbol);
    list.setRows(quotes(QStringLiteral("A B C")));
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    const QList<Quote> reordered = quotes(QStringLiteral("C A A:2 B"));
    // The old rows A, B and C are all in the new list, which setRows() would tell as single steps.
    list.resetRows(reordered);
    EXPECT_EQ(list.rows(), reordered);
    EXPECT_EQ(view.rows(), reordered);
    EXPECT_EQ(view.readByRole(), reordered);
    EXPECT_EQ(view.events, QStringList({"reset"}));
    EXPECT_EQ(view.countChanges, 1);

    view.events.clear();
    // The rows now hold A twice, at 1 and 2. The second A is matched with the second A, so its new
    // price is a change at row 2 and not a remove and an insert.
    setAndCheck(list, view, quotes(QStringLiteral("C A A:3 B")));
    EXPECT_EQ(view.events, QStringList({"change 2 (ltp)"}));
}

// How many rows of the new list had a row with the same key before, with
// another value; the n-th repeat of a symbol is matched with the n-th before.
int valuesChangedByKey(const QList<Quote> &before, const QList<Quote> &after)
{
    const auto byKey = [](const QList<Quote> &rows) {
        QHash<QString, int> seen;
        QHash<QString, Quote> keyed;
        // The repeat number becomes part of the key: A A:2 B gives A#1, A#2 and B#1, so repeats do
        // not overwrite each other in the hash.
        for (const Quote &row : rows)
            keyed.insert(row.symbol + u'#' + QString::number(++seen[row.symbol]), row);
        return keyed;
    };
    const QHash<QString, Quote> old = byKey(before);
    const QHash<QString, Quote> now = byKey(after);
    int changed = 0;
    // Rows that are new or gone do not count here, because the model tells those by inserts and
    // removes.
    for (auto row = now.cbegin(); row != now.cend(); ++row)
        changed += old.contains(row.key()) && old.value(row.key()) != row.value() ? 1 : 0;
    return changed;
}

// Random lists, from fresh draws (with repeated keys) to small edits and new
// orders of the shown rows: a view following the signals always ends with the
// new list, and is told of a change only for rows whose value changed.
TEST(GadgetList, RandomLists_ViewEndsWithTheNewRows_ChangesOnlyChangedRows)
{
    // The fixed seed draws the same lists in each run, so a failing round, named by the trace
    // below, can be repeated.
    QRandomGenerator random(20240611);
    // Thirty symbols and three prices for lists of up to 40 rows make repeated keys and unchanged
    // values common.
    const auto draw = [&random] {
        return Quote {QStringLiteral("S%1").arg(random.bounded(30)), double(random.bounded(3)), 0};
    };
    GadgetList<Quote> list(&Quote::symbol);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ViewMirror view(list);

    for (int round = 0; round < 1000; ++round) {
        // Edits go to a copy, which detaches on the first write, so the model's rows stay as they
        // are until setRows().
        QList<Quote> rows = list.rows();
        // On average one round in four draws a whole new list, one shuffles the shown rows and two
        // make one to five small edits.
        switch (random.bounded(4)) {
        case 0:
            rows.clear();
            for (int i = random.bounded(41); i > 0; --i)
                rows.append(draw());
            break;
        case 1: std::shuffle(rows.begin(), rows.end(), random); break;
        default:
            for (int edits = random.bounded(1, 6); edits > 0; --edits) {
                // May be one past the end, which is valid for an insert; the other edits check for
                // an existing row first. On an empty list it is 0, so only an insert does
                // anything.
                const int at = int(random.bounded(int(rows.size()) + 1));
                switch (random.bounded(4)) {
                case 0: rows.insert(at, draw()); break;
                case 1:
                    if (at < rows.size())
                        rows.remove(at);
                    break;
                case 2:
                    // The check also means there is at least one row, so bounded() gets an upper
                    // limit above 0.
                    if (at < rows.size())
                        rows.move(at, random.bounded(int(rows.size())));
                    break;
                default:
                    if (at < rows.size())
                        rows[at].ltp = double(random.bounded(3));
                }
            }
        }
        SCOPED_TRACE(round);
        view.events.clear();
        view.changedRows = 0;
        // Worked out before setAndCheck(), which replaces the rows it compares with.
        const int changed = valuesChangedByKey(list.rows(), rows);
        setAndCheck(list, view, rows);
        // A reset announces no single rows, so the counts can be compared only in rounds told step
        // by step.
        if (!view.events.contains(QStringLiteral("reset"))) {
            ASSERT_EQ(view.changedRows, changed);
        }
    }
}

} // namespace

#include "gadgetlist_test.moc"
