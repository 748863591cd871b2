#pragma once

#include "Settings/Preferences/APreferences.h"

#include <QByteArray>
#include <QString>
#include <memory>

// A data folder of the test's own holding a preference file, with the application context
// pointing at it.
class PreferenceFolder {
public:
    // The folder is named after the running test; the file holds the content (the installed
    // file unless told otherwise).
    explicit PreferenceFolder(const QByteArray& content = installedFile());

    // The installed preference file, as the program ships it.
    static QByteArray installedFile();
    // The installed file with the profile elements put into the system's empty container.
    static QByteArray withProfiles(const QString& container, const QByteArray& profiles,
                                   const QByteArray& base = installedFile());

    const QString& folder() const { return m_folder; }
    QString file() const;
    void write(const QByteArray& content) const;
    QByteArray read() const;

    // A store over the folder that has read its profiles and options, as the main frame does.
    std::unique_ptr<APreferences> open() const;

private:
    QString m_folder;
};
