/*
 * Reads the fixed-width pieces of a project file from the device and tells a clean end from a
 * broken one. ReadAll drives the other methods in file order, as each continues where the last one
 * stopped. Its status starts as Broken and changes only for a missing signature or once the file
 * has ended cleanly.
 */
#include "Tree/ProjectFileInput.h"

#include <QIODevice>

namespace F = ProjectFileFormat;

bool ProjectFileInput::ReadExactly(qsizetype size, QByteArray& bytes) {
    bytes = m_device.read(size);
    return bytes.size() == size;
}

bool ProjectFileInput::ReadSignature() {
    QByteArray bytes;
    return ReadExactly(F::SignatureSize, bytes) && bytes == F::Signature();
}

ProjectFileInput::Result ProjectFileInput::ReadLabel(QString& label) {
    QByteArray bytes;
    if (!ReadExactly(F::LabelWidth, bytes)) {
        // No bytes means that the file ended at a boundary; some but too few mean that it was cut
        // off.
        return bytes.isEmpty() ? Result::End : Result::Broken;
    }
    label = F::DecodeText(bytes).trimmed();
    return Result::Entry;
}

ProjectFileInput::Result ProjectFileInput::ReadEntry(F::Entry& entry) {
    QByteArray bytes;
    if (!ReadExactly(F::RecordSize, bytes)) {
        return bytes.isEmpty() ? Result::End : Result::Broken;
    }
    entry = {};
    if (!F::DecodeRecord(bytes, entry.record) || !ReadExactly(F::TagSize, bytes)) {
        return Result::Broken;
    }
    // The loop holds a tag at each test, so it stops at the first one that is not MoreTag, and
    // only EndTag makes the entry whole.
    while (bytes == F::MoreTag()) {
        if (!ReadExactly(F::ValueWidth, bytes)) {
            return Result::Broken;
        }
        entry.parameters << F::DecodeText(bytes).trimmed();
        if (!ReadExactly(F::TagSize, bytes)) {
            return Result::Broken;
        }
    }
    return bytes == F::EndTag() ? Result::Entry : Result::Broken;
}

ProjectFileContent ProjectFileInput::ReadAll() {
    ProjectFileContent content;
    if (!ReadSignature()) {
        content.status = ProjectFileContent::Status::NoSignature;
        return content;
    }
    const Result label = ReadLabel(content.label);
    if (label == Result::Broken) {
        return content;
    }
    content.hasLabel = label == Result::Entry;
    F::Entry entry;
    Result result;
    while ((result = ReadEntry(entry)) == Result::Entry) {
        if (entry.record.level < 1) {
            return content;
        }
        // Moving is fine here, because ReadEntry resets the entry before filling it again.
        content.entries << std::move(entry);
    }
    if (result == Result::End) {
        content.status = ProjectFileContent::Status::Read;
    }
    return content;
}
