import QtQuick
import QtTest

// Every QML file of our modules compiles: imports resolve, types are known and
// the syntax holds, whether or not the build compiled the QML ahead of time.
TestCase {
    name: "QmlFiles"

    function test_everyFileCompiles() {
        const files = qmlFiles.all()
        verify(files.length > 100, "the modules' files are found (" + files.length + ")")
        const failures = []
        for (const file of files) {
            const errors = qmlFiles.errorsOf(file)
            if (errors.length > 0)
                failures.push(errors)
        }
        compare(failures.join("\n"), "", failures.length + " of " + files.length + " files do not compile")
    }
}
