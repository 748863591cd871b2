#pragma once

#include "DBUtilities/OracleSynonymStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

// The form of the Oracle synonym editor. Opened on the synonyms folder it creates a synonym,
// private in the folder's schema or public, for an object of a schema, over a database link when
// one is chosen; opened on a synonym, or once one is created or picked, it shows that synonym
// read-only, as a synonym is never altered in place.
class AOracleSynonymDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Schema = 1141,
        Synonym = 1142,
        Public = 1008,
        ForSchema = 1138,
        Object = 1139,
        DbLink = 1140,
    };

    // The synonym's row of the dictionary: owner, name, target owner and name, link.
    static QString LoadQuery(const QString& schema, const QString& synonym);
    // The links a synonym of the schema can use: PUBLIC's and the schema's own.
    static QString LinkQuery(const QString& schema);
    // The owner's objects a synonym can stand for.
    static QString ObjectQuery(const QString& owner);

    AOracleSynonymDlg();

    void DoDataExchange(bool toScreen) override;

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the synonym (or a new one), 0 when it could not.
    FormLoad<int> LoadData(QString schema, QString synonym);
    void LoadAlter(const QStringList& row);
    FormLoad<> LoadLinks(QString schema);
    // Empties the box and gives it the one entry, selected.
    void ShowOnly(int box, const QString& text, int image);
    FormLoad<> LoadChosenSynonym();
    FormLoad<> LoadChosenForSchema();
    // After the save's statement ran: the reload, the folder, the outcome line, the title.
    FormLoad<> AfterSave(OracleSynonymStatements::Form form);
    void EnableForMode();
    // The owner a save gives the synonym: PUBLIC for a public one.
    QString OwnerOf(const OracleSynonymStatements::Form& form) const;

    int m_public = 0;
};
