#pragma once

#include "DBUtilities/OracleCollectionStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

// The form of the Oracle collection type editor: a varray or a nested table of a scalar type or
// of an object type. Opened on the collection types folder it defines a new type, on a varray or
// nested table type it loads that one; each save replaces the type with the form's definition
// and reloads it. The kind and the name are fixed once the type exists.
class AOracleCollectionDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Schema = 1317,
        Varray = 1319,
        Nested = 1321,
        Size = 1314,
        SizeSpin = 1322,
        DataTypeSchema = 1323,
        DataType = 1324,
        Length = 1315,
        LengthSpin = 1325,
        Scale = 1316,
        ScaleSpin = 1326,
        Reference = 1313,
    };

    // The entry of the data type schema box that stands for the scalar types.
    static QString ScalarChoice();
    // The one type's row of the dictionary: ten columns.
    static QString LoadQuery(const QString& schema, const QString& type);
    // The object types of a schema, which a collection can hold.
    static QString ObjectTypeQuery(const QString& schema);

    AOracleCollectionDlg();

    void DoDataExchange(bool toScreen) override;

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the type (or a new one), 0 when it could not.
    FormLoad<int> LoadData(QString schema, QString type);
    FormLoad<> LoadAlter(QStringList row);
    FormLoad<> LoadCreate(QString schema);
    FormLoad<bool> FillCollections(int box, QString schema, const char* kind, int image);
    void FillScalarType();
    FormLoad<> FillDataType(QString schema);
    void EnablePair(int edit, int spin, bool enabled);
    void OnEditchangeOracolVarray();
    void OnEditchangeOracolNested();
    void OnSelchangeOracolVarray();
    void OnSelchangeOracolNested();
    FormLoad<> LoadChosenDataTypeSchema();
    // After a save's statement ran: the reload, the folder, the outcome line, the title.
    FormLoad<> AfterSave(OracleCollectionStatements::Form form);
    void OnSelchangeOracolDattype();
    OracleCollectionStatements::Form ReadForm() const;

    QString m_length;
    QString m_scale;
    QString m_size;
    QStringList m_schemas;
};
