#pragma once

#include "KnowledgeBase/ForumDrawSurface.h"

#include <QCache>
#include <QHashFunctions>
#include <QString>
#include <QTextLayout>

class ForumDrawingResources;

// The thread view's texts laid out once for drawing: a paint draws the glyphs kept from an earlier
// paint instead of shaping the text again, as a line scroll or a page step back repaints the same
// posts. A text is kept by its characters and font, so one shown more than once (a poster's
// details, a caption) is laid out once; the texts drawn longest ago go when the kept ones exceed
// the limit. Only a text of one line without tabs, in a painter not set to right to left, is kept:
// any other is laid out by its drawing.
class ForumTextLayouts {
public:
    explicit ForumTextLayouts(const ForumDrawingResources& resources);

    // The text laid out as one line in the font as a painter of that direction draws it at a
    // point (from the point rightwards), the line's top at 0; null when the text is not kept.
    const QTextLayout* Line(const QString& text, ForumFont font, Qt::LayoutDirection direction);

private:
    // A text's key keeps its hash, taken with the program's random seed: the cache hashes its
    // keys again as it lets texts go, and a text is hashed over all its characters.
    struct Key {
        Key(const QString& text, ForumFont font, Qt::LayoutDirection direction)
            : text(text), font(font), direction(direction),
              hash(qHashMulti(QHashSeed::globalSeed(), text, static_cast<int>(font),
                              static_cast<int>(direction))) {}
        QString text;
        ForumFont font;
        Qt::LayoutDirection direction;
        size_t hash;
        bool operator==(const Key& other) const {
            return hash == other.hash && font == other.font && direction == other.direction &&
                   text == other.text;
        }
        friend size_t qHash(const Key& key, size_t seed) { return key.hash ^ seed; }
    };

    const ForumDrawingResources& m_resources;
    QCache<Key, QTextLayout> m_layouts;
};
