#pragma once

#include "Tree/ProjectFileFormat.h"

#include <QList>

class QIODevice;

// What a whole project file holds, read before anything is built from it.
struct ProjectFileContent {
    enum class Status { Read, NoSignature, Broken };
    Status status = Status::Broken;
    bool hasLabel = false;
    QString label;
    QList<ProjectFileFormat::Entry> entries;
};

// Reads a project file in order: the signature, the label, then one entry after the other.
class ProjectFileInput {
public:
    enum class Result { Entry, End, Broken };

    explicit ProjectFileInput(QIODevice& device) : m_device(device) {}

    // False when the file does not begin with the signature.
    bool ReadSignature();
    // The label, trimmed: Entry when it was read whole, End when the file ends before it, Broken
    // when it ends inside it (no written file does).
    Result ReadLabel(QString& label);
    // End when the file ends after a whole entry; Broken when it ends inside one or the bytes
    // are no entry.
    Result ReadEntry(ProjectFileFormat::Entry& entry);
    // The signature, the label and every entry to the end. Broken when the file ends inside the
    // label or an entry, holds bytes that are no entry or an entry above the project root (level below 1).
    ProjectFileContent ReadAll();

private:
    bool ReadExactly(qsizetype size, QByteArray& bytes);

    QIODevice& m_device;
};
