#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// Which tool a console message's button opens, and the tools to pick from.
class FeatureChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The picked key when there is one; else the key under which the tool
    // list gives the first tool that the title, a blank and the message name;
    // none when they name none.
    static std::optional<QString> effectiveKey(
        const std::optional<QString> &picked, const QString &title, const QString &message);

    // QML: "" for none.
    Q_INVOKABLE QString effectiveFeatureKey(const QString &picked, const QString &title, const QString &message) const;
    // The tool's title for a key; "" when it names none.
    Q_INVOKABLE QString titleOf(const QString &key) const;
    // Every linkable tool whose title or key holds the text (any case), by
    // title: {"key", "title", "icon"}.
    Q_INVOKABLE QVariantList tools(const QString &search) const;
};

} // namespace tessaron
