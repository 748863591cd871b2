#pragma once

#include <QStringList>
#include <QUrl>
#include <memory>

// What plays a music file: started on one file, stopped and released as a whole.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void Play(const QUrl& file) = 0;
    virtual void Stop() = 0;
};

// A player over Qt Multimedia, from the module beside the program or in the installation's
// module folder; null when the module cannot be loaded (failures stay silent).
std::unique_ptr<MediaPlayer> MakeMultimediaPlayer();

// The module's maker of players from the first of the folders whose module loads; null when
// none does.
using MakeMediaPlayer = MediaPlayer* (*)();
MakeMediaPlayer FindMediaModule(const QStringList& folders);
