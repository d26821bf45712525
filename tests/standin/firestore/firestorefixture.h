#pragma once

#include "fakeclock.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/firestoreservice.h"
#include "standin/firestore/valuecodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable failures, and JSON compared by its text (a double 2.0 and an integer 2 print alike).
inline void PrintTo(const QJsonObject &object, std::ostream *out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).constData();
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tessaron::standin::test {

inline std::string text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline const QString kRoot = QStringLiteral("projects/demo/databases/(default)/documents");

inline QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A store in a fresh folder and the service over it, called without HTTP.
class FirestoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QString error;
        ASSERT_TRUE(m_store.open(&error)) << error.toStdString();
    }

    FirestoreResponse call(const QString &method, const QByteArray &rest, const QByteArray &body = {},
        std::optional<Caller> caller = Caller {QStringLiteral("u1"), false}, QList<QPair<QString, QString>> query = {})
    {
        FirestoreRequest request;
        request.method = method;
        request.project = QStringLiteral("demo");
        request.database = QStringLiteral("(default)");
        request.rawRest = rest;
        request.body = body;
        request.caller = std::move(caller);
        request.query = std::move(query);
        return m_service.handle(request);
    }

    // Seeds a document from plain JSON.
    void seed(const QString &path, const char *plain)
    {
        ASSERT_TRUE(m_store.setDocument(path, json(plain))) << qPrintable(path);
    }

    // The ids of a runQuery answer, in order.
    static QStringList ids(const FirestoreResponse &response)
    {
        QStringList out;
        for (const QJsonValue &row : response.body.array()) {
            const QString name
                = row.toObject().value(QLatin1String("document")).toObject().value(QLatin1String("name")).toString();
            if (!name.isEmpty())
                out.append(name.section(QLatin1Char('/'), -1));
        }
        return out;
    }

    static QString status(const FirestoreResponse &response)
    {
        return response.body.object()
            .value(QLatin1String("error"))
            .toObject()
            .value(QLatin1String("status"))
            .toString();
    }

    QTemporaryDir m_dir;
    tessaron::test::FakeClock m_clock;
    DocumentStore m_store {m_dir.filePath(QStringLiteral("firestore.sqlite")), m_clock};
    FirestoreService m_service {m_store, m_clock, QStringLiteral("demo")};
};

} // namespace tessaron::standin::test
