#pragma once

#include "Frames/AFormView.h"

#include <QStringList>
#include <memory>
#include <vector>

class CPropertyItem;
class CPropertyList;
class QLabel;

// A tab of the instance parameter viewer: the instance's parameters of one category as name and
// value rows, read once when the tab opens. The rows are shown read-only: the viewer changes
// nothing on the server. When the server refuses the parameters, its text stands above the empty
// list. The parameters are read on the connection's worker: the tab shows at once and its rows
// when they come.
class AOracleInstancePage : public AFormView {
    Q_OBJECT
public:
    static constexpr int MaxRows = 500;

    // The form, its list control, the parameter category and the help ids of the page.
    struct Layout {
        int formId;
        int listId;
        int category;
        int generalHelpId;
        int listHelpId;
    };

    explicit AOracleInstancePage(const Layout& layout);
    ~AOracleInstancePage() override;

    void OnInitialUpdate() override;
    std::vector<std::pair<int, int>> GetHelpIDs() const override;
    CPropertyList* GetPropertyList() const { return m_list; }
    // The server's text when the parameters could not be read; hidden otherwise.
    QLabel* GetFailureLabel() const { return m_failure; }

private:
    void FillList();
    void ShowParameters(const QStringList& names, const QStringList& values);

    Layout m_layout;
    CPropertyList* m_list;
    QLabel* m_failure;
    std::vector<std::unique_ptr<CPropertyItem>> m_rows;
    bool m_opened = false;
};
