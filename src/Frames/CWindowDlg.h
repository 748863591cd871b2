#pragma once

#include <QDialog>
#include <QList>

class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

// The Windows dialog: every window of the workspace with its icon and title; the user activates,
// saves, closes, minimises, tiles or cascades a selection of them.
class CWindowDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        WindowList = 294,
        Activate = 287,
        CloseWindows = 288,
        Save = 289,
        TileHorizontally = 290,
        Minimize = 291,
        Cascade = 292,
        TileVertically = 293
    };

    explicit CWindowDlg(QMdiArea* area, QWidget* parent = nullptr);

    void FillWindowList();
    void SelActive();
    void UpdateButtons();

    void OnActivate();
    void OnClose();
    void OnSave();
    void OnMinimize();
    void OnTileHorz() { Arrange(Qt::Vertical); }
    void OnTileVert() { Arrange(Qt::Horizontal); }
    void OnCascade();

    QListWidget* GetList() const { return m_list; }
    QPushButton* GetButton(Control id) const;
    // The window of a line, or null.
    QMdiSubWindow* WindowAt(int row) const;

private:
    QList<QMdiSubWindow*> Selected() const;
    // Restores the selected windows and minimises the others, so that only the selection is
    // arranged.
    void KeepOnlySelection();
    // Tiles the selection one above another (vertical orientation) or side by side.
    void Arrange(Qt::Orientation stacking);

    QListWidget* m_list;
    QMdiArea* m_area;
    QList<QMdiSubWindow*> m_windows;
};
