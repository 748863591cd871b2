#pragma once

#include "DBUtilities/OracleBoundQuery.h"
#include "Frames/AFormView.h"

#include <QList>

class AOracleIconListBox;
class CCheckerCtrl;
class CLabel;
class QLineEdit;

// The tablespace checker: a map of one data file of a tablespace, a cell per block coloured by
// the kind of segment that holds it or as free space, with the tablespace's status and a legend.
// The user picks the tablespace and the data file; each choice loads the map again.
class AOracleTableSpaceChecker : public AFormView {
    Q_OBJECT
public:
    static constexpr int FormId = 8611;
    static constexpr int MapId = 1270;
    static constexpr int TablespaceBoxId = 1502;
    static constexpr int StatusId = 1012;
    static constexpr int DataFileBoxId = 1334;
    // What the server answered for a data file's map, and for a tablespace chosen.
    struct MapAnswer;
    struct ChoiceAnswer;

    AOracleTableSpaceChecker();
    ~AOracleTableSpaceChecker() override;

    void OnInitialUpdate() override;

    CCheckerCtrl* GetMap() const { return m_map; }
    AOracleIconListBox* GetTablespaceBox() const { return m_tablespaces; }
    AOracleIconListBox* GetDataFileBox() const { return m_dataFiles; }
    QLineEdit* GetStatusEdit() const { return m_status; }
    const QList<CLabel*>& GetLegend() const { return m_legend; }

private:
    void BuildForm();
    void ColourLegend();
    // Reads the tablespace's data files and its first file's map on the connection's worker (at
    // the window's opening the tablespaces first); the choices wait meanwhile.
    void Choose(const QString& tablespace, bool withTablespaces);
    void ShowChoice(const ChoiceAnswer& answer, const QString& tablespace);
    void ShowDataFiles(const OracleBoundQuery::Rows& files);
    // Reads the chosen data file's map on the connection's worker; the choices wait meanwhile.
    void LoadData();
    // What the server answered, in the map, the status and the output window.
    void ShowMap(const MapAnswer& answer);
    void FillMap(const MapAnswer& answer);
    void OnTablespaceChanged();
    // The server's reason for a failed statement, once per load, in the output window.
    void Report(const QString& error);

    CCheckerCtrl* m_map;
    AOracleIconListBox* m_tablespaces;
    AOracleIconListBox* m_dataFiles;
    QLineEdit* m_status;
    QList<CLabel*> m_legend;
    bool m_reported = false;
    bool m_filling = false;
    bool m_opened = false;
};
