/*
 * Carries a failure as a plain value from where it is found to the route that answers it.
 * Functions return it, often in an optional where none means success, and the route reads
 * httpStatus and toJson from it.
 */
#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron::standin {

// An error answer of the document database: HTTP status, canonical status
// name and a message, sent as {"error":{"code","message","status"}}.
class FirestoreError {
public:
    // Takes code and status as given, without checking that they belong together; the factories
    // below keep the usual pairs matched.
    FirestoreError(int httpStatus, QString status, QString message)
        : m_httpStatus(httpStatus), m_status(std::move(status)), m_message(std::move(message))
    {
    }

    static FirestoreError invalidArgument(const QString &message);
    static FirestoreError notFound(const QString &message);
    static FirestoreError alreadyExists(const QString &message);
    static FirestoreError failedPrecondition(const QString &message);
    static FirestoreError permissionDenied(const QString &message = {});
    static FirestoreError unauthenticated(const QString &message = {});
    static FirestoreError internal(const QString &message);
    static FirestoreError unimplemented(const QString &message);

    int httpStatus() const { return m_httpStatus; }
    const QString &status() const { return m_status; }
    const QString &message() const { return m_message; }
    QJsonObject toJson() const;

private:
    int m_httpStatus;
    QString m_status;
    QString m_message;
};

} // namespace tessaron::standin
