#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal window with the function once it shows.
inline void whenModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) {
            timer->deleteLater();
            timer->stop();
            answer(modal);
        }
    });
    timer->start(20);
}
