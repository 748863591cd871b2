#pragma once

#include "platform/MessageBox.h"
#include "support/QtPrinting.h"

#include <QList>
#include <QString>
#include <deque>

// Answers the program's message boxes during a test and keeps what they said. Scripted answers
// are used in order; when none is left a box gets its safest answer.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answer(int button) { m_answers.push_back(button); }

    const QList<MessageBox::Request>& boxes() const { return m_boxes; }
    int count() const { return int(m_boxes.size()); }
    // The texts of all boxes, in order.
    QStringList texts() const;
    void clear() { m_boxes.clear(); }

private:
    QList<MessageBox::Request> m_boxes;
    std::deque<int> m_answers;
    MessageBox::Responder m_previous;
};
