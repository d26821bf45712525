#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskPv3HoldingFacts;

// One line of the holding inspector's figures, read in C++ from the facts by
// its place. It writes the label and value into `line` (a DeskKeyValue) as
// they change, so a tick reads neither into script; the tone, the hint and
// the name assistive technology reads are its own.
class DeskPv3FigureLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3HoldingFacts *facts READ facts WRITE setFacts NOTIFY inputChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY inputChanged)
    Q_PROPERTY(QObject *line READ line WRITE setLine NOTIFY inputChanged)
    Q_PROPERTY(QString tone READ tone NOTIFY toneChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
    // "label value", as the line's accessible name.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleNameChanged)
public:
    explicit DeskPv3FigureLine(QObject *parent = nullptr);

    DeskPv3HoldingFacts *facts() const { return m_facts; }
    void setFacts(DeskPv3HoldingFacts *facts);
    int index() const { return m_index; }
    void setIndex(int index);
    QObject *line() const { return m_line; }
    void setLine(QObject *line);
    const QString &tone() const { return m_tone; }
    const QString &hint() const { return m_hint; }
    const QString &accessibleName() const { return m_accessibleName; }

Q_SIGNALS:
    void inputChanged();
    void toneChanged();
    void hintChanged();
    void accessibleNameChanged();

private:
    void read();
    void show(const char *name, const QString &text) const;

    QPointer<DeskPv3HoldingFacts> m_facts;
    QMetaObject::Connection m_connection;
    QPointer<QObject> m_line;
    int m_index = -1;
    QString m_label;
    QString m_value;
    QString m_tone;
    QString m_hint;
    QString m_accessibleName;
};

} // namespace tessaron
