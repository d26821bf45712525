/*
 * Declares a QML singleton that holds no data and adds no signals: its texts depend on the
 * arguments alone, so a binding that calls it is worked out again when the properties it passes
 * change.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// QML's ChannelKit: the channel page's wording over a band key or a row.
class ChannelKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ChannelKit(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE QStringList bands() const;
    Q_INVOKABLE QString bandName(const QString &band) const;
    Q_INVOKABLE QString bandTitle(const QString &band) const;
    Q_INVOKABLE QString bandSentence(const QString &band) const;
    Q_INVOKABLE QString railLabel(const QString &band, int count) const;
    Q_INVOKABLE QString fitWord(double fit) const;
    Q_INVOKABLE QString range(const QString &from, const QString &to) const;
    Q_INVOKABLE QString fitFace(double minFit) const;
    Q_INVOKABLE QString windowFace(int days) const;
    Q_INVOKABLE QString sortFace(const QString &key) const;
    // Takes a QVariant so that QML can hand over a ChannelRow or a plain object with the same
    // keys.
    Q_INVOKABLE QString meaning(const QVariant &row) const;
};

} // namespace tessaron
