#pragma once

#include "platform/ACommandTarget.h"
#include "platform/CommandIds.h"

class ToolStateFlags;

// The language commands: the choice is stored for the next start ("Language" of the program's
// key) and ticked in the menu at once; the items themselves stay disabled.
class LanguageCommands : public ACommandTarget {
public:
    static constexpr int German = CommandId::German;
    static constexpr int English = CommandId::English;

    explicit LanguageCommands(ToolStateFlags& flags) : m_flags(flags) {}

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

private:
    ToolStateFlags& m_flags;
};
