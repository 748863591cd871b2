// The program's side of the music player: the module that plays over Qt Multimedia is loaded
// when the first file is played, and stays loaded while the program runs.
#include "Shell/MultimediaPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

MakeMediaPlayer FindMediaModule(const QStringList& folders) {
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral(KORVANE_MEDIA_MODULE)));
        if (auto make = reinterpret_cast<MakeMediaPlayer>(module.resolve("KorvaneMakeMediaPlayer"));
            make != nullptr) {
            return make;
        }
    }
    return nullptr;
}

std::unique_ptr<MediaPlayer> MakeMultimediaPlayer() {
    static const MakeMediaPlayer make = [] {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        return FindMediaModule(
            {programFolder.path(), programFolder.filePath(QStringLiteral(KORVANE_INSTALLED_MODULES))});
    }();
    return std::unique_ptr<MediaPlayer>(make != nullptr ? make() : nullptr);
}
