#pragma once

#include <QDialog>

class QAbstractButton;

// "Welcome to KorvaneSQL": a picture and one button that plays the tutorial on connecting to a
// database. Modeless over the main frame; the window goes away, object and all, when it is
// closed, so nobody keeps a pointer to it.
class AWelcome : public QDialog {
    Q_OBJECT
public:
    enum Control { Picture = 1386, ShowMe = 1000 };

    explicit AWelcome(QWidget* parent);

    // The page the button opens: the tutorial folder's "connect_viewlet.html".
    const QString& GetTutorialPage() const { return m_tutorialPage; }
    void OnShowmemore();
    QAbstractButton* GetShowMeButton() const { return m_showMe; }

private:
    QString m_tutorialPage;
    QAbstractButton* m_showMe;
};
