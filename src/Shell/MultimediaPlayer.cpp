#include "Shell/MultimediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace {

class MultimediaPlayer : public MediaPlayer {
public:
    MultimediaPlayer() { m_player.setAudioOutput(&m_output); }
    void Play(const QUrl& file) override {
        m_player.setSource(file);
        m_player.play();
    }
    void Stop() override {
        m_player.stop();
        m_player.setSource(QUrl());
    }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

std::unique_ptr<MediaPlayer> MakeMultimediaPlayer() {
    return std::make_unique<MultimediaPlayer>();
}
