// Feeds arbitrary bytes to the database answer reader: it either decodes them
// or refuses them with the database's "internal" error, never anything else.
#include "core/firebase/firestore/firestoreanswerreader.h"
#include "core/firebase/firestoreexception.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaron;
    static const FirestoreValueCodec codec(QStringLiteral("projects/p/databases/(default)"));
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool asAnswer : {true, false}) {
        try {
            if (asAnswer)
                FirestoreAnswerReader::readQueryAnswer(codec, bytes);
            else
                FirestoreAnswerReader::readFields(codec, bytes);
        } catch (const FirestoreException &error) {
            if (error.code() != QLatin1String("internal"))
                std::abort();
        }
    }
    return 0;
}
