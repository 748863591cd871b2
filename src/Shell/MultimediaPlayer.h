#pragma once

#include <QUrl>
#include <memory>

// What plays a music file: started on one file, stopped and released as a whole.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void Play(const QUrl& file) = 0;
    virtual void Stop() = 0;
};

// A player over Qt Multimedia; failures stay silent.
std::unique_ptr<MediaPlayer> MakeMultimediaPlayer();
