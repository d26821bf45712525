#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class DeskPv3Book;

// One cell of the key figures, read in C++ from the book by its place: a
// tick tells only the texts that differ, so the strip makes no script copy
// of the figures. Given the `stat` that shows it (a DeskStat), it writes the
// label, value and sub into it as they change, so no binding reads them into
// script on a tick.
class DeskPv3KpiCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskPv3Book *book READ book WRITE setBook NOTIFY inputChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY inputChanged)
    Q_PROPERTY(QObject *stat READ stat WRITE setStat NOTIFY inputChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString sub READ sub NOTIFY subChanged)
    Q_PROPERTY(QString tone READ tone NOTIFY toneChanged)
    Q_PROPERTY(QString subTone READ subTone NOTIFY subToneChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
public:
    explicit DeskPv3KpiCell(QObject *parent = nullptr);

    DeskPv3Book *book() const { return m_book; }
    void setBook(DeskPv3Book *book);
    int index() const { return m_index; }
    void setIndex(int index);
    QObject *stat() const { return m_stat; }
    void setStat(QObject *stat);
    const QString &label() const { return m_label; }
    const QString &value() const { return m_value; }
    const QString &sub() const { return m_sub; }
    const QString &tone() const { return m_tone; }
    const QString &subTone() const { return m_subTone; }
    const QString &hint() const { return m_hint; }

Q_SIGNALS:
    void inputChanged();
    void labelChanged();
    void valueChanged();
    void subChanged();
    void toneChanged();
    void subToneChanged();
    void hintChanged();

private:
    void read();
    void show(const char *name, const QString &text) const;

    QPointer<DeskPv3Book> m_book;
    QMetaObject::Connection m_connection;
    QPointer<QObject> m_stat;
    int m_index = -1;
    QString m_label;
    QString m_value;
    QString m_sub;
    QString m_tone;
    QString m_subTone;
    QString m_hint;
};

} // namespace tessaron
