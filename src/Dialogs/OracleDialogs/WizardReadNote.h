#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

// The note under a wizard page's controls about the page's dictionary read: while the read waits
// for the server, once the lane's grace is over, the wait cursor shows over the page and the note
// names the read as the status bar does; a read that failed (broken with Escape, say) leaves the
// server's text in it. Hidden while it has nothing to say.
class WizardReadNote final : public QLabel {
    Q_OBJECT

public:
    static constexpr int NoteId = 1224;

    explicit WizardReadNote(QWidget* page);

    // The read of what the text names has been sent.
    void Start(const QString& what);
    // The read has answered; failure: the server's text, empty when it ran.
    void End(const QString& failure);

private:
    void ShowWaiting();

    QPointer<QWidget> m_page;
    QTimer m_grace;
    QString m_waitingText;
};
