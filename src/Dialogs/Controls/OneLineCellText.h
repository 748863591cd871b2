#pragma once

#include "Dialogs/Controls/BareCellLook.h"
#include "Dialogs/Controls/TextInk.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStyleOptionViewItem>
#include <memory>

class QPainter;
class QStyle;
class QTextLayout;

// The text of list cells that hold one line of text and nothing else, drawn where and as the
// style draws it (the same margins, vertical placement, eliding and colours) but laid out once
// where the style lays it out three times on every paint, and kept: a text shown again in a cell
// of the same width is drawn without being laid out again, and, where that gives the same pixels,
// as a copy of its ink.
class OneLineCellText {
public:
    OneLineCellText();
    ~OneLineCellText();
    OneLineCellText(const OneLineCellText&) = delete;
    OneLineCellText& operator=(const OneLineCellText&) = delete;

    // Paints the cell: the style paints it without its text (unless it would paint nothing there),
    // and the text is drawn after it.
    // False, with nothing painted, for another cell, which the caller has the style paint whole.
    bool Paint(QPainter* painter, const QStyleOptionViewItem& cell, const QStyle* style);

private:
    struct Key {
        QString text;
        int width;
        unsigned alignment;
        int elideMode;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.width, key.alignment, key.elideMode);
        }
    };
    struct Line;

    // The text laid out for the width, elided when it does not fit; kept for the next paint.
    Line& LaidOut(const QStyleOptionViewItem& cell, int width);
    void ForgetLines();

    QFont m_font;
    QHash<Key, std::shared_ptr<Line>> m_lines;
    // The bytes the kept lines' ink copies take.
    qsizetype m_inkBytes = 0;
    BareCellLook m_bareLook;
};
