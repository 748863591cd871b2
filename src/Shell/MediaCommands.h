#pragma once

#include "Shell/MultimediaPlayer.h"
#include "platform/ACommandTarget.h"
#include "platform/CommandIds.h"

#include <functional>
#include <memory>

class ToolStateFlags;
class WorkBarActions;

// The music commands of file nodes: play the selected node's file, after stopping what plays,
// and stop. The file goes to the player as a local file address, never as part of a command
// text. Failures stay silent: a file that cannot be played plays nothing.
class MediaCommands : public ACommandTarget {
public:
    static constexpr int PlayMp3 = CommandId::PlayAudio;
    static constexpr int StopMp3 = CommandId::StopAudio;
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;

    explicit MediaCommands(const ToolStateFlags& flags);
    ~MediaCommands() override;

    void SetWorkBar(WorkBarActions* workBar) { m_workBar = workBar; }
    // Tests record what a player is asked and get the previous factory back; the default plays
    // through Qt Multimedia.
    static PlayerFactory SetPlayerFactory(PlayerFactory factory);

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

private:
    void Play();
    void Stop();

    const ToolStateFlags& m_flags;
    WorkBarActions* m_workBar = nullptr;
    std::unique_ptr<MediaPlayer> m_player;
};
