#pragma once

#include "Frames/AChildFrm.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QMenu;
class QStackedLayout;
class QTabBar;

// A child frame that shows several views of one document, one at a time, chosen by tabs along
// its bottom. The view of a tab is made the first time the tab is chosen and kept; choosing
// another tab hides it.
class ATabFrm : public AChildFrm {
    Q_OBJECT
public:
    static constexpr int TabControlId = 1000;
    static constexpr int TooltipLength = 79;
    using ViewMaker = std::function<QWidget*()>;

    struct Group {
        QStringList titles;
        QList<ViewMaker> makers;
        // The kind of object shown, as the tab tooltips name it.
        QString name;
        int TabCount() const { return static_cast<int>(titles.size()); }
    };
    struct GroupTable {
        QList<Group> groups;
        int initialGroup = 0;
        // Nonzero: tabs; zero: the tabs are drawn as buttons.
        int tabsStyle = 1;
        int bottomFlag = 0;
    };

    explicit ATabFrm(QWidget* parent = nullptr);
    ~ATabFrm() override;

    // Builds the tab control and the first tab's view; a frame without groups gets its default
    // view alone. False when that view cannot be made.
    virtual bool OnCreateClient();

    // Makes the view of the tab the shown one, creating it the first time; 1, or 0 when it
    // cannot be made.
    int ReplaceView(const ViewMaker& maker, int tab);
    // The first update of a view the frame made, of whichever view class it is.
    static void RunInitialUpdate(QWidget* view);
    // Null while the tab's view has not been made.
    QWidget* GetViewAt(int tab) const;
    void AddViewIntoContainer(QWidget* view, int tab);
    void SetNomeOggetto(const QString& name) { m_objectName = name; }
    const QString& GetNomeOggetto() const { return m_objectName; }
    void BuildGroup();
    int GetCurrentGroup() const { return m_currentGroup; }
    QTabBar* GetTabCtrl() const { return m_tabs; }
    // The view of the tab shown.
    QWidget* GetActiveView() const override;

    virtual void GetExtraSize(int& rightMargin, int& bottomMargin) const;
    virtual int OnSelectTab(int tab);
    // 1 with the tooltip of the tab in the text; 0 when it has none.
    virtual int GetTabTooltip(int tab, QString& text) const;
    // The context menu of a tab, owned by the caller; null for none.
    virtual QMenu* GetTabMenu(int tab, int selectedTab);
    virtual int IsReplaceLocked() const { return 0; }
    virtual const GroupTable* OnGetGroups() const { return nullptr; }

protected:
    // The view of a frame without groups; none in the base.
    virtual QWidget* MakeDefaultView() { return nullptr; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Group* CurrentGroup() const;
    void ShowView(QWidget* view);

    QTabBar* m_tabs = nullptr;
    QStackedLayout* m_stack = nullptr;
    int m_rightMargin = 0;
    int m_bottomMargin = 0;
    QList<QPointer<QWidget>> m_views;
    int m_currentGroup = -1;
    const GroupTable* m_groupTable = nullptr;
    QStringList m_tooltips;
    QString m_objectName;
};
