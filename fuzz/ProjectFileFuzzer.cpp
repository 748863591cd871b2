// The project file reader on any bytes, then the way the work bar uses what it read: every entry's
// class looked up among registered node classes and its parameters taken as the nodes take them.
// Whatever reads whole must write back to the same entries.

#include "FuzzInput.h"
#include "Tree/CObjRegistry.h"
#include "Tree/ProjectFileFormat.h"
#include "Tree/ProjectFileInput.h"
#include "Tree/StoredParameters.h"

#include <QBuffer>

namespace F = ProjectFileFormat;

namespace {

// The registry is only asked whether a class is known; no node is ever made.
ATreeElement* makeNothing() {
    return nullptr;
}
const ATreeRuntimeClass folderClass{"ATreeFolder", makeNothing};
const ATreeRuntimeClass fileClass{"ATreeFile", makeNothing};
const ATreeRuntimeClass rootClass{"ATreePostgreSQLRoot", makeNothing};
const CObjRegistry folderEntry(&folderClass);
const CObjRegistry fileEntry(&fileClass);
const CObjRegistry rootEntry(&rootClass);

ProjectFileContent read(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ProjectFileInput(buffer).ReadAll();
}

void takeParameters(const F::Entry& entry) {
    const ATreeRuntimeClass* known = nullptr;
    if (!CObjRegistry::GetRuntimeClass(entry.record.className, known)) {
        return;
    }
    StoredParameters parameters;
    for (int i = 0; i < entry.parameters.size(); ++i) {
        parameters.SetString(entry.parameters.at(i), i);
    }
    for (int i = 0; i <= entry.parameters.size(); ++i) {
        parameters.GetString(i);
        parameters.GetBool(i);
        parameters.GetInt(i);
    }
    FuzzInput::Require(parameters.GetError() != 0); // the index past the end was missing
}

bool sameRecord(const F::NodeRecord& a, const F::NodeRecord& b) {
    return a.level == b.level && a.expanded == b.expanded && a.clone == b.clone && a.total == b.total &&
           a.itemText.trimmed() == b.itemText.trimmed() && a.className.trimmed() == b.className.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ProjectFileContent content = read(FuzzInput::Bytes(data, size));
    for (const F::Entry& entry : content.entries) {
        FuzzInput::Require(entry.record.level >= 1);
        takeParameters(entry);
    }
    if (content.status != ProjectFileContent::Status::Read) {
        return 0;
    }

    // Written again (as the work bar saves), the file reads back to the same nodes, unless a text
    // had to be cut to fit (a Latin-1 field grows when it is written as UTF-8).
    F::Encoded label = F::EncodeLabel(content.label);
    QByteArray written = F::Signature() + label.bytes;
    bool cut = !label.cutTexts.isEmpty();
    for (const F::Entry& entry : content.entries) {
        if (entry.record.level > F::MaxLevel || entry.record.total > F::MaxTotal) {
            return 0;
        }
        const F::Encoded encoded = F::EncodeEntry(entry);
        written += encoded.bytes;
        cut = cut || !encoded.cutTexts.isEmpty();
    }
    if (cut) {
        return 0;
    }
    const ProjectFileContent again = read(written);
    FuzzInput::Require(again.status == ProjectFileContent::Status::Read);
    FuzzInput::Require(again.entries.size() == content.entries.size());
    for (qsizetype i = 0; i < again.entries.size(); ++i) {
        FuzzInput::Require(sameRecord(again.entries.at(i).record, content.entries.at(i).record));
    }
    return 0;
}
