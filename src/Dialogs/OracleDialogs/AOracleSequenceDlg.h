#pragma once

#include "DBUtilities/OracleSequenceStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

// The form of the Oracle sequence editor. Opened on the sequences folder it creates a sequence,
// on a sequence it alters it; choosing an existing sequence in the Sequence box of a new form
// alters that one. A save sends one statement with what changed since the last load and writes
// one output line; a refused value sends nothing.
class AOracleSequenceDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Schema = 1093,
        Sequence = 278,
        Increment = 1496,
        StartWith = 1137,
        MinValue = 1012,
        MaxValue = 280,
        Cycle = 1008,
        Order = 279,
        CacheValues = 281,
        CacheSize = 282,
        LastNumber = 283,
    };

    // The sequence's row of the dictionary: nine columns.
    static QString LoadQuery(const QString& schema, const QString& sequence);

    AOracleSequenceDlg();

    // Moves the value fields into the controls (toScreen) or back.
    void DoDataExchange(bool toScreen) override;
    std::vector<std::pair<int, int>> GetHelpIDs() const override;

    // The values of the last load, which an ALTER is compared with.
    const OracleSequenceStatements::Values& LoadedValues() const { return m_loaded; }

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the sequence (or a new one), 0 when it could not.
    FormLoad<int> LoadData(QString schema, QString sequence);
    FormLoad<> LoadAlter(QString schema, QStringList row);
    void OnCacheValue();
    FormLoad<> LoadChosenSequence();
    void OnChangeData() { DoDataExchange(false); }
    void SetCacheSizeReadOnly();
    void SaveCreate(const OracleSequenceStatements::Form& form, SaveDone done);
    void SaveAlter(const OracleSequenceStatements::Form& form, SaveDone done);
    FormLoad<> ReloadAfterSave(QString sequence);
    // After a statement of the save ran: the reload, the folder when the sequence is new, the
    // outcome line.
    FormLoad<> AfterSave(OracleSequenceStatements::Form form, bool created);

    // The value fields, as typed or as the server returned them.
    QString m_cacheSize;
    int m_cache = 0;
    QString m_increment;
    QString m_lastNumber;
    QString m_maxValue;
    QString m_minValue;
    int m_order = 0;
    int m_cycle = 0;
    QString m_start;
    OracleSequenceStatements::Values m_loaded;
};
