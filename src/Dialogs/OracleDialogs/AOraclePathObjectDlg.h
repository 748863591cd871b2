#pragma once

#include "DBUtilities/OraclePathStatement.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

#include <functional>

// The base of the directory and library editors: an object that names a path on the database
// server, picked or typed in its name box, with its path in one edit. Opened on the folder it
// creates the object, on an object it loads it; picking an existing one in a new form loads that
// one. A save sends the object with its path (replacing it when the path changed) and reloads it.
class AOraclePathObjectDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    // What tells the two editors apart.
    struct Kind {
        int dialogId;
        int titleId;
        int folderType;
        int schemaBox; // 0: the objects have no schema in their names
        int nameBox;
        int pathEdit;
        const char* nameLabel;
        const char* pathLabel;
        int image;
        // The owner the objects are listed and loaded under whatever the folder, or empty for the
        // folder's schema.
        const char* fixedOwner;
        // SQL with %1 the owner (and %2 the name): owner, name and path; the names of the owner.
        const char* detailsQuery;
        const char* namesQuery;
        // Messages filled with the owner and the name, or with the name alone when the objects
        // have no schema.
        int notCreated, created, notAltered, altered, notModified, notFound;
        // The statement: create, or replace when alter is set (nothing when the path is as loaded).
        std::function<OraclePathStatement::Built(const QString& owner, const QString& name,
                                                 const QString& path, const QString& loadedPath, bool alter)>
            build;
    };

    explicit AOraclePathObjectDlg(Kind kind);

    const QString& LoadedPath() const { return m_loadedPath; }

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the object (or a new one), 0 when it could not.
    FormLoad<int> LoadData(QString owner, QString name);
    FormLoad<> SetNames(QString owner, std::optional<QString> name);
    FormLoad<> LoadChosenName();
    // After the save's statement ran: the reload, the folder, the outcome line, the title; then
    // the save ends saved.
    FormLoad<> AfterSave(QString owner, QString name, bool altered, SaveDone done);
    QString Owner();
    void ShowOutcome(int messageId, const QString& name, const QStringList& more = {});

    Kind m_kind;
    QString m_loadedPath;
};
