#pragma once

#include "Tree/ProjectFileFormat.h"

class QIODevice;

// Reads a project file in order: the signature, the label, then one entry after the other.
class ProjectFileInput {
public:
    enum class Result { Entry, End, Broken };

    explicit ProjectFileInput(QIODevice& device) : m_device(device) {}

    // False when the file does not begin with the signature.
    bool ReadSignature();
    // The label, trimmed; false when the file ends before it.
    bool ReadLabel(QString& label);
    // End when the file ends after a whole entry; Broken when it ends inside one or the bytes
    // are no entry.
    Result ReadEntry(ProjectFileFormat::Entry& entry);

private:
    bool ReadExactly(qsizetype size, QByteArray& bytes);

    QIODevice& m_device;
};
