/*
 * Defines the logging category through which the database reports its failures.
 */
#include "standin/firestore/firestorelogging.h"

Q_LOGGING_CATEGORY(lcStandinFirestore, "standin.firestore")
