#pragma once

#include "platform/MessageBox.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

// A home of its own for a fuzz run: the settings file, the password key and every other per-user
// file go to a temporary folder, and the boxes the readers ask for are answered without a word.
class FuzzHome {
public:
    FuzzHome() {
        ::setenv("HOME", QDir::toNativeSeparators(m_folder.path()).toLocal8Bit().constData(), 1);
        ::setenv("XDG_CONFIG_HOME", (m_folder.path() + QStringLiteral("/config")).toLocal8Bit().constData(),
                 1);
        QDir().mkpath(m_folder.path() + QStringLiteral("/config/korvane"));
        MessageBox::setResponder(
            [](const MessageBox::Request& request) { return MessageBox::safestAnswer(request.buttons); });
    }

    QString ConfigFolder() const { return m_folder.path() + QStringLiteral("/config/korvane"); }

private:
    // In memory where the machine offers it: the store writes the file through at every change.
    static QString Template() {
        const QString shm = QStringLiteral("/dev/shm");
        return QDir(shm).exists() ? shm + QStringLiteral("/korvane-fuzz-XXXXXX") : QString();
    }

    QTemporaryDir m_folder = Template().isEmpty() ? QTemporaryDir() : QTemporaryDir(Template());
};
