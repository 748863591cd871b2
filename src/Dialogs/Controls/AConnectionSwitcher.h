#pragma once

#include "Dialogs/Controls/AOracleIconListBox.h"

#include <QList>
#include <QStringList>
#include <functional>

class AConnection;
class QStyleOptionComboBox;
class SwitcherEditor;
class SwitcherGrid;

// The list of the work bar's connections in the browse tool bar of a window with an SQL editor
// above a result grid. It shows the window's connection; picking another moves the editor and
// the grid to it. The connections belong to the work bar's nodes.
class AConnectionSwitcher : public AOracleIconListBox {
    Q_OBJECT

public:
    // Fills the switcher from the work bar and selects the entry of the title (of the selected
    // node's connection when there is none).
    using Filler = std::function<void(AConnectionSwitcher& switcher, const QString* title)>;
    // True while a node of the work bar holds the connection.
    using Holder = std::function<bool(const AConnection* connection)>;
    // After a switch: what else of the window follows the connection.
    using Switched = std::function<void(AConnection* connection)>;

    explicit AConnectionSwitcher(QWidget* parent = nullptr);

    void SetFiller(Filler filler, Holder holder);
    void SetSwitched(Switched switched) { m_switched = std::move(switched); }
    void SetViews(SwitcherEditor* editor, SwitcherGrid* grid);
    SwitcherEditor* GetEditor() const { return m_editor; }
    SwitcherGrid* GetGrid() const { return m_grid; }

    void PutIntoSwitcher(int image, const QString& title, AConnection* connection);
    void DeleteAllContent();
    QString GetElement(int index) const;
    const QStringList& GetInternalList() const { return m_titles; }
    // The browse thread turns the list off while a statement runs.
    void Disable();
    void Enable();

    // The list is about to open: refilled, keeping the chosen entry.
    void OnDropdown();
    // The user picked an entry.
    void OnSelchange();

    void showPopup() override;

    // The chosen title as the closed box shows it: whole when it fits the box, else as much
    // of its beginning (the database's name) as fits; the whole title is the box's tool tip.
    QString ShownTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString ShownTitle(const QStyleOptionComboBox& option) const;

    // Moves the editor and the grid to the connection while a node holds it.
    void SwitchTo(AConnection* connection);

    QStringList m_titles;
    QList<AConnection*> m_connections;
    SwitcherEditor* m_editor = nullptr;
    SwitcherGrid* m_grid = nullptr;
    Filler m_filler;
    Holder m_holder;
    Switched m_switched;
};
