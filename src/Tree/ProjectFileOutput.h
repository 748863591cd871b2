#pragma once

#include "Tree/ProjectFileFormat.h"

// Builds the bytes of a project file: the signature and the label, then the entries in the order
// they are added. Whatever had to change to fit the format is told in the warnings (texts of the
// string table, for the output window); the bytes can always be read back.
class ProjectFileOutput {
public:
    explicit ProjectFileOutput(const QString& label);

    // The parameter at the password index (-1: none) is written in its protected form; a password
    // whose protected form this user could not open (unreadable) goes back as it was read.
    void Add(ProjectFileFormat::Entry entry, int passwordIndex, const QString& unreadable = {});

    const QByteArray& Bytes() const { return m_bytes; }
    const QStringList& Warnings() const { return m_warnings; }

private:
    void Append(const ProjectFileFormat::Encoded& encoded);

    QByteArray m_bytes;
    QStringList m_warnings;
};
