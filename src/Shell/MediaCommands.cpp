#include "Shell/MediaCommands.h"

#include "Shell/MultimediaPlayer.h"
#include "Shell/ToolStateFlags.h"
#include "Tree/ATreeElement.h"
#include "Tree/WorkBarActions.h"

#include <utility>

namespace {

MediaCommands::PlayerFactory& playerFactory() {
    static MediaCommands::PlayerFactory factory = MakeMultimediaPlayer;
    return factory;
}

} // namespace

MediaCommands::MediaCommands(const ToolStateFlags& flags) : m_flags(flags) {}

MediaCommands::~MediaCommands() = default;

MediaCommands::PlayerFactory MediaCommands::SetPlayerFactory(PlayerFactory factory) {
    return std::exchange(playerFactory(), std::move(factory));
}

bool MediaCommands::OnCommand(int commandId) {
    switch (commandId) {
    case PlayMp3:
        Play();
        return true;
    case StopMp3:
        Stop();
        return true;
    default:
        return false;
    }
}

bool MediaCommands::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId != PlayMp3 && commandId != StopMp3) {
        return false;
    }
    return m_flags.UpdateCommand(commandId, state);
}

void MediaCommands::Play() {
    auto* node =
        m_workBar != nullptr ? dynamic_cast<ATreeElement*>(m_workBar->GetSelectedElement()) : nullptr;
    const QString* path = node != nullptr ? node->GetTitle() : nullptr;
    if (path == nullptr) {
        return;
    }
    Stop();
    m_player = playerFactory()();
    if (m_player) {
        m_player->Play(QUrl::fromLocalFile(*path));
    }
}

void MediaCommands::Stop() {
    if (m_player) {
        m_player->Stop();
        m_player.reset();
    }
}
