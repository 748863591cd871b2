#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

// Fails the running test when a modal window stays open longer than the guard's patience, and
// closes it, so that a dialog the test does not answer ends the case instead of waiting for ever.
// Dialogs the test answers on purpose are gone long before the patience runs out.
class UnansweredDialogGuard {
public:
    explicit UnansweredDialogGuard(int patienceMs = 10000) : m_patienceMs(patienceMs) {
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Check(); });
        m_timer.start();
    }

private:
    void Check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_seen) {
            m_seen = modal;
            m_since.start();
            return;
        }
        if (modal == nullptr || m_since.elapsed() < m_patienceMs) {
            return;
        }
        ADD_FAILURE() << "a dialog nobody answers: " << modal->metaObject()->className() << " \""
                      << modal->windowTitle().toStdString() << "\"";
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr) {
            dialog->reject();
        } else {
            modal->close();
        }
        m_seen = nullptr;
    }

    int m_patienceMs;
    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
};
