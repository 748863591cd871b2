#pragma once

#include "DBUtilities/OracleBoundQuery.h"
#include "Dialogs/Controls/PropertyPage.h"
#include "Kernel/ConnectionHandle.h"

#include <QString>
#include <memory>
#include <vector>

class AConnection;
class AOracleConnection;
class CPropertyItem;
class CPropertyList;
class QComboBox;
class QListWidget;
class QPushButton;

// One page of an Oracle session's sheet, by its dialog: 346 the session's row, 347 its
// statistics of a category, 348 the SQL texts of its current statement or of its open cursors.
// Each page fills itself when first shown, its statements on the connection's worker and its rows
// when they come; a page whose session has ended stays empty, one whose statement failed shows
// the server's text in the output window.
class AOracleSessionInfo : public PropertyPage {
    Q_OBJECT
public:
    static constexpr int GeneralPage = 346;
    static constexpr int StatisticsPage = 347;
    static constexpr int CursorPage = 348;
    // The statistics page shows at most this many rows.
    static constexpr int MaxStatistics = 1000;

    explicit AOracleSessionInfo(int pageId = GeneralPage, QWidget* parent = nullptr);
    ~AOracleSessionInfo() override;

    void SetParameters(int sid, AConnection* connection);
    // Whether the session may read the session view: the check is described, never executed.
    // When it may not, the server's reason goes to `reason` when one is given.
    static bool Readable(AOracleConnection& connection, QString* reason = nullptr);
    void OnInitDialog() override;

    // Refill the statistics page for a category, the cursor page for a mode.
    void FillStatisticList(const QString& category);
    void FillCursorList(const QString& mode);
    // The "Custom" button: the custom statistic set for this session.
    void OnStatisticsCustom();
    // "Show Sql in editor": the selected text in full.
    void OnShowFullSql();

    CPropertyList* GetPropertyList() const { return m_list; }
    QComboBox* GetComboBox() const { return m_combo; }
    QListWidget* GetCursorList() const { return m_cursors; }
    QPushButton* GetExplainPlanButton() const { return m_explainPlan; }
    QPushButton* GetFullSqlButton() const { return m_fullSql; }

signals:
    // The General page's rows are in.
    void Filled();

private:
    void BuildGeneral();
    void BuildStatistics();
    void BuildCursor();
    void InitializeGeneral();
    void ShowGeneral(const OracleBoundQuery::Rows& row);
    // False, after the server's text in the output window, for a read that failed.
    static bool Reported(const OracleBoundQuery::Rows& read);
    void AddRow(const QString& name, const QString& value);

    int m_pageId;
    QString m_sid;
    ConnectionHandle m_connection;
    CPropertyList* m_list = nullptr;
    QComboBox* m_combo = nullptr;
    QListWidget* m_cursors = nullptr;
    QPushButton* m_explainPlan = nullptr;
    QPushButton* m_fullSql = nullptr;
    std::vector<std::unique_ptr<CPropertyItem>> m_rows;
};
