#include "support/MessageRecorder.h"

MessageRecorder::MessageRecorder() {
    m_previous = MessageBox::setResponder([this](const MessageBox::Request& request) {
        m_boxes.push_back(request);
        if (m_answers.empty())
            return MessageBox::safestAnswer(request.buttons);
        const int button = m_answers.front();
        m_answers.pop_front();
        return button;
    });
}

MessageRecorder::~MessageRecorder() { MessageBox::setResponder(std::move(m_previous)); }

QStringList MessageRecorder::texts() const {
    QStringList result;
    for (const auto& box : m_boxes)
        result << box.text;
    return result;
}
