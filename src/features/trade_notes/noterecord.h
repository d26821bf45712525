#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace tessaron {

// The notes' date rule: a store timestamp as that instant, a text as
// ISO-8601 (an unreadable text fails the read), anything else `now`.
QDateTime readNoteDate(const QVariant &value, const QDateTime &now);
// The stored text of a note date: ISO-8601 to the millisecond.
QString noteDateText(const QDateTime &time);

// One user's short text about one stock. Its JSON form is the body of its
// stored document; reads throw JsonReadError naming the key.
struct NoteModel {
    QString id;
    QString stockSymbol;
    QString stockName;
    QString title;
    QString description;
    bool isCompleted = false;
    QDateTime createdAt;
    QDateTime updatedAt;

    // A new note for the editor: a random id, both dates one reading of `now`.
    static NoteModel create(QString stockSymbol, QString stockName, QString title, QString description,
        bool isCompleted, const QDateTime &now);

    static NoteModel fromJson(const QVariantMap &json, const QDateTime &now);
    QVariantMap toJson() const;
    QString toString() const;
    friend bool operator==(const NoteModel &, const NoteModel &) = default;
};

// The stock the note editor has chosen.
struct NoteStock {
    QString symbol;
    QString name;

    static NoteStock fromJson(const QVariantMap &json);
    QVariantMap toJson() const;
    friend bool operator==(const NoteStock &, const NoteStock &) = default;
};

// The first two characters of a symbol, all of it when shorter.
QString noteAvatarText(const QString &symbol);

} // namespace tessaron
