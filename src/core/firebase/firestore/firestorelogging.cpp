/*
 * Defines the logging category that the transport writes its failed requests to.
 */
#include "core/firebase/firestore/firestorelogging.h"

Q_LOGGING_CATEGORY(lcFirestore, "tessaron.firestore")
