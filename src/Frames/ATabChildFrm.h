#pragma once

#include "Frames/ATabFrm.h"
#include "platform/ACommandTarget.h"

#include <optional>

// The frame the tabbed document windows derive from: the constructor lists the tabs (a title and
// a view maker each), the "Show DDL" tab among them, and closes them into the frame's one group.
// Save object reaching the frame saves the form of the first tab.
class ATabChildFrm : public ATabFrm, public ACommandTarget {
    Q_OBJECT
public:
    static constexpr int MaxTabs = 150;

    explicit ATabChildFrm(QWidget* parent = nullptr);
    ~ATabChildFrm() override;

    void AddView(const QString& title, ViewMaker maker);
    // The tab "Show DDL" with the view that shows the first tab's statements.
    void AddShowDDLView();
    // Closes the tabs added into the group; past the limit it says so and the frame stays plain.
    void AddGroup(const QString& name, int tabsStyle, int bottomFlag);
    const GroupTable* OnGetGroups() const override;

    // The maker of the "Show DDL" view, installed once by the part of the program that has it.
    static void SetShowDDLViewMaker(ViewMaker maker);

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    QWidget* MakeDefaultView() override;

private:
    QStringList m_titles;
    QList<ViewMaker> m_makers;
    QString m_name;
    std::optional<GroupTable> m_groupTable;
};
