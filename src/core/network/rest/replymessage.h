#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

class QJsonValue;

namespace tessaron {

// How a tool reads what a failed reply's body says. The servers answer
// {"message": ...} or {"error": code}, sometimes a bare text; each tool maps
// its codes to sentences and the tools differ in a few details kept here.
struct ReplyMessageRule {
    // Server codes (compared trimmed) and the sentence each shows.
    QHash<QString, QString> codes;
    // A body that is itself a text is the message, unless it is markup.
    bool textBody = true;
    // A "message" member, even a null one, hides "error".
    bool messageHidesError = false;
    // A text that is no code keeps the blanks around it.
    bool keepBlanks = false;

    // The sentence one text shows: its code's, else the text itself.
    QString sentence(const QString &text) const;
};

// The sentence of a failed reply's body: its "message" (its "error" when
// "message" is missing or null), or the body when it is a text without
// markup, through the rule's codes; none when there is no text that is not
// blank.
std::optional<QString> replyMessage(const QJsonValue &body, const ReplyMessageRule &rule);

// A failed reply's body as the text a failure quotes after its sentence
// ("Failed to ...: " and the body): a JSON body as it came, a text body
// through replyMessage's reading, so a gateway's markup page (or blanks)
// gives nothing and the sentence stands alone. `data` is what the client
// read of `body`; a reply built without its raw body gives `data` as JSON.
QString replyBodyText(const QByteArray &body, const QJsonValue &data);

} // namespace tessaron
