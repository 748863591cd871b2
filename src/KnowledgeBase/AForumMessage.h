#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

// The message "Knowledge Base Message" shown while the forums are connected: which forum is
// being tried, and Cancel, which asks the connect loop to stop after the attempt that runs.
class AForumMessage : public QDialog {
    Q_OBJECT
public:
    enum Control { Message = 1510, CancelButton = 2 };

    explicit AForumMessage(QWidget* parent = nullptr);

    // What Cancel does: sets the stop request of the thread list.
    void SetForum(std::function<void()> stop) { m_stop = std::move(stop); }
    void SetMessage(const QString& text);
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    // The message stays open: the loop closes it.
    void reject() override;

private:
    QLineEdit* m_message;
    QPushButton* m_cancel;
    std::function<void()> m_stop;
};
