/*
 * Stands in the global namespace beside the Qt types, so that GoogleTest finds these printers by
 * argument-dependent lookup.
 */
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QVariant>

#include <ostream>

// Readable failure messages for Qt values.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    QString text;
    // The temporary is destroyed at the end of this statement, which flushes everything into text
    // before it is read.
    QDebug(&text) << value;
    *os << text.toStdString();
}
