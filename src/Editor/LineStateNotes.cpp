/*
 * Carries parse results from one view to the next: Open starts with no notes, Note adds them, Find
 * looks them up and the outermost Close drops them.
 */
#include "Editor/LineStateNotes.h"

void LineStateNotes::Open() {
    ++m_open;
    m_states.clear();
}

void LineStateNotes::Close() {
    if (--m_open == 0) {
        m_states.clear();
    }
}

bool LineStateNotes::Find(const void* parser, int line, std::uint32_t before, std::uint32_t& after) const {
    if (m_open == 0 || parser == nullptr) {
        return false;
    }
    const auto noted = m_states.find({parser, line});
    // A note made from another start state is no use: the line may end differently.
    if (noted == m_states.end() || noted->second.first != before) {
        return false;
    }
    after = noted->second.second;
    return true;
}

void LineStateNotes::Note(const void* parser, int line, std::uint32_t before, std::uint32_t after) {
    if (m_open > 0 && parser != nullptr) {
        m_states[{parser, line}] = {before, after};
    }
}
