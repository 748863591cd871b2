#pragma once

#include "Dialogs/Controls/ADialog.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class CNetButton;
class QLabel;
class QPushButton;
class WizardPage;

// The page wizard: one page at a time on its page area under a caption strip that shows the
// page's title ("Step 1\tDefine values"), Next until the last page, where the button reads End.
// The pages belong to the caller; the wizard only shows them.
class CWizardDlg : public ADialog {
    Q_OBJECT

public:
    static constexpr int DialogId = 319;
    static constexpr int NextId = 1;
    static constexpr int CancelId = 2;
    static constexpr int BackId = 1217;
    static constexpr int CaptionId = 1220;
    static constexpr int PageAreaId = 1221;

    explicit CWizardDlg(QWidget* parent = nullptr);
    ~CWizardDlg() override;

    void SetTitle(const QString& text) { m_caption = text; }
    // Before the wizard runs.
    void AddPage(const QString& title, WizardPage* page, int dialogId);
    WizardPage* GetDialog(int index) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetCurrentIndex() const { return m_current; }
    // Shows the page: false when the current page keeps its values or there is no such page.
    bool SetCurSel(int index);
    // Takes the pages off the wizard.
    void ClosePages();

    // Next, or End on the last page.
    virtual void OnOK();
    void OnBack();
    void OnCancel();
    void reject() override { OnCancel(); }

protected:
    virtual void OnInitDialog();
    void showEvent(QShowEvent* event) override;
    // The page index of the dialog id; -1 when the wizard has none.
    int IndexOf(int dialogId) const;

private:
    bool OnLastPage() const { return m_current == GetPageCount() - 1; }
    // End is offered only while every page could end the wizard.
    void UpdateDefaultButton();

    std::vector<QPointer<WizardPage>> m_pages;
    QStringList m_titles;
    std::vector<int> m_dialogIds;
    int m_current = -1;
    QString m_caption;
    bool m_initialised = false;
    QLabel* m_picture;
    QWidget* m_pageArea;
    CNetButton* m_captionButton;
    QPushButton* m_next;
    QPushButton* m_back;
    QPushButton* m_cancel;
};
