#include "Shell/MultimediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QtGlobal>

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

// The module's one entry: the program owns the player it returns.
extern "C" Q_DECL_EXPORT MediaPlayer* KorvaneMakeMediaPlayer() {
    return new MultimediaPlayer;
}
