#pragma once

#include "Dialogs/Controls/ADialog.h"
#include "Dialogs/Tutorial/TutorialRows.h"
#include "platform/ACommandTarget.h"
#include "platform/CommandIds.h"

#include <QByteArray>
#include <QList>

class QLineEdit;
class QPushButton;
class QTableView;
class TutorialListModel;

// "Start or download tutorials": lists the tutorial index, looks for new tutorials on the
// tutorial server, downloads the ticked ones, starts a tutorial in the browser and deletes
// tutorials. A download replaces an installed tutorial only once all of its files arrived.
class ATutorial : public ADialog, public ACommandTarget {
    Q_OBJECT
public:
    enum Control {
        Download = 3,
        Cancel = 2,
        LookForNew = 1000,
        Start = 1369,
        Delete = 1371,
        List = 1372,
        StatusLine = 1508,
    };
    enum Command {
        SelectAll = CommandId::SelectAllTutorials,
        SelectAllNew = CommandId::SelectNewTutorials,
        SelectAllUpdate = CommandId::SelectUpdateableTutorials,
        UnselectAll = CommandId::UnselectAllTutorials
    };

    explicit ATutorial(QWidget* parent = nullptr);
    ~ATutorial() override;

    std::vector<std::pair<int, int>> GetHelpIDs() const override;

    // Runs once, when the dialog is first shown.
    void OnInitDialog();
    void Ready();
    void LoadInstalledTutors();
    bool CreateNewIndexFile();

    void OnTutorStart();
    void OnTutorDelete();
    void OnTutorNew();
    void OnTutorDownload();
    void OnSelectAll();
    void OnSelectAllNew();
    void OnSelectAllUpdate();
    void OnUnselectAll();
    void OnRvnDoubleClick();
    void OnRvnContextMenu(const QPoint& position);

    // Merges the server's index into the local one.
    void AddNewTutorials(const QStringList& serverLines);
    // Puts the rewritten index in place; false (after saying so) when that failed.
    bool RenameNewIntoIVL(const QList<QByteArray>& lines);
    bool ActivateTutorial(const QString& name, const QStringList& files, int row);
    void RemoveViewlet(const QString& name);
    bool DeleteMultipleRecords();
    void DeleteTutorial(int row, bool ask);
    // Removes the tutorial's index line; false (after saying so) when the index stays as it was.
    bool DeleteFileEntry(const QString& name);

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    const TutorialRows& GetRows() const { return m_rows; }
    const QString& GetFolder() const { return m_folder; }
    QString GetStatusText() const;
    QPushButton* GetButton(Control id) const;
    QTableView* GetList() const { return m_list; }
    // Selects the row as a click would; -2 clears the selection.
    void SelectRow(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void InitializeList();
    void SetStatus(const QString& text);
    void TickRows(int status, const QString& tick);
    int FirstSelectedRow() const;
    QString IndexPath() const;
    QString NewIndexPath() const;
    void SetBusy(bool busy);

    QPushButton* m_download;
    QPushButton* m_lookForNew;
    QPushButton* m_delete;
    QPushButton* m_start;
    QLineEdit* m_statusLine;
    QTableView* m_list;
    TutorialRows m_rows;
    int m_selectedRow = -2;
    QString m_folder;
    QString m_indexPath;
    TutorialListModel* m_model;
    bool m_initialised = false;
    bool m_busy = false;
};
