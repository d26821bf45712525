#pragma once

// One research editor over a document database held in memory, with the
// kind's admin list loaded and a stored item seeded before it is made.

#include "core/di/providercontainer.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace tessaron::test {

inline QVariant timestampOf(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

inline const QDateTime SeededAt(QDate(2025, 1, 2), QTime(6, 0), Qt::UTC);

template <typename Editor, typename Record> class EditorFixture : public ::testing::Test {
protected:
    template <typename Provider>
    EditorFixture(const QString &kind, const QVariantMap &kept, const Provider &provider)
        : items(QStringLiteral("premium_content/") + kind + QStringLiteral("/items/")),
          seeded(seed(kept)),
          list(container.subscribe(provider)),
          editor(*list.get(), clock)
    {
        loaded();
    }

    void loaded()
    {
        test::waitOrFail([&] { return !list.get()->loading(); });
    }
    QVariantMap save(const QString &id, QVariantMap values)
    {
        QVariantMap result = test::waitFor(editor.saveTask(id, std::move(values)));
        loaded();
        return result;
    }
    void toggle(const QString &id)
    {
        test::waitFor(editor.toggleTask(id));
        loaded();
    }
    QVariantMap stored(const QString &id) const { return db.document(items + id).value_or(QVariantMap()); }
    QString onlyNewId() const
    {
        for (const Record &item : list.get()->items())
            if (item.id != QLatin1String("kept"))
                return item.id;
        return {};
    }
    int writes() const { return int(db.writes().size()); }
    // The stored "kept" after an untouched edit: only the named keys differ
    // (an absent value is written as null, the same to a reader).
    void expectUntouchedEditChangesOnly(const QStringList &changed)
    {
        const auto present = [](QVariantMap map) {
            map.removeIf([](const auto &entry) { return entry.value().isNull(); });
            return map;
        };
        const QVariantMap before = present(stored(QStringLiteral("kept")));
        clock.advance(std::chrono::hours(2));
        const QVariantMap result = save(QStringLiteral("kept"), editor.open(QStringLiteral("kept")));
        ASSERT_TRUE(result.value("ok").toBool()) << qPrintable(result.value("message").toString());
        QVariantMap after = present(stored(QStringLiteral("kept")));
        QVariantMap expected = before;
        for (const QString &key : changed) {
            EXPECT_NE(after.value(key), before.value(key)) << qPrintable(key);
            after.remove(key);
            expected.remove(key);
        }
        EXPECT_EQ(after, expected);
    }

    FakeClock clock;
    FakeFirestore db {clock};
    ProviderContainer container;
    QString items;

private:
    bool seed(const QVariantMap &kept)
    {
        container.overrideWithValue<Firestore>(firestoreProvider, std::shared_ptr<Firestore>(&db, [](Firestore *) {}));
        db.putDocument(items + QStringLiteral("kept"), kept);
        return true;
    }
    bool seeded;

protected:
    ProviderSubscription<AdminResearchList<Record>> list;
    Editor editor;
};

} // namespace tessaron::test
