#pragma once

#include <cstdint>
#include <map>
#include <utility>

// The states lines were found to end in while the views of one text follow a change. The first
// view that parses a changed line notes the state it found; the other views that colour with the
// same parser take the state from here instead of parsing the line again. Notes hold only while
// one change is being told to the views, so the text they describe is the text as it is.
class LineStateNotes {
public:
    // A change is being told to the views; the notes of any change before are dropped.
    void Open();
    void Close();
    // False unless a change is being told and the line was noted for that parser and start state.
    bool Find(const void* parser, int line, std::uint32_t before, std::uint32_t& after) const;
    void Note(const void* parser, int line, std::uint32_t before, std::uint32_t after);

private:
    int m_open = 0; // changes being told, one inside another
    // The states before and after each line, by parser and line.
    std::map<std::pair<const void*, int>, std::pair<std::uint32_t, std::uint32_t>> m_states;
};
