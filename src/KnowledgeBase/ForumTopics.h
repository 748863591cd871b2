#pragma once

#include <QString>
#include <array>

// The 28 topics the forum window offers, in the order of a forum definition's topic ids, and
// the five folders of the topic bar that group them.
namespace ForumTopics {

inline constexpr int Count = 28;

// The caption under which the window shows the topic; it is also the key that finds a forum's
// board for it.
extern const std::array<const char*, Count> Captions;

struct Folder {
    const char* title;
    int firstTopic;
    int topicCount;
    int image;
};
extern const std::array<Folder, 5> Folders;

// The index of the caption among the 28 (compared exactly); -1 for none.
int IndexOf(const QString& caption);

} // namespace ForumTopics
