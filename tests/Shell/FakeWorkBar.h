#pragma once

#include "Tree/SelectedNodeActions.h"
#include "Tree/WorkBarActions.h"

#include <QStringList>
#include <initializer_list>

// A selected node that records the operations the commands call on it.
class FakeNode : public SelectedNodeActions {
public:
    explicit FakeNode(int elementType) : m_type(elementType) {}

    int ElementType() const override { return m_type; }
    void MakeNodeOfNextView() override { calls << QStringLiteral("MakeNodeOfNextView"); }
    void RefreshNode() override { calls << QStringLiteral("RefreshNode"); }
    void OnExecute() override { calls << QStringLiteral("OnExecute"); }
    void OnNewObject() override { calls << QStringLiteral("OnNewObject"); }
    void OnAlterObject() override { calls << QStringLiteral("OnAlterObject"); }
    void OnExtractObject() override { calls << QStringLiteral("OnExtractObject"); }
    void ShowContextHelp() override { calls << QStringLiteral("ShowContextHelp"); }
    void OptimizeTable() override { calls << QStringLiteral("OptimizeTable"); }
    void CheckTable(int mode) override { calls << QStringLiteral("CheckTable %1").arg(mode); }
    void AnalyzeTable() override { calls << QStringLiteral("AnalyzeTable"); }
    void RepairTable(int mode) override { calls << QStringLiteral("RepairTable %1").arg(mode); }

    QStringList calls;

private:
    int m_type;
};

// A work bar whose selection the test sets.
class FakeWorkBar : public WorkBarActions {
public:
    SelectedNodeActions* GetSelectedElement() override { return selected; }
    void InsertNewFolder() override { calls << QStringLiteral("InsertNewFolder"); }
    void RenameSelectedElement() override { calls << QStringLiteral("RenameSelectedElement"); }
    void CopySelectedToClipboard() override { calls << QStringLiteral("CopySelectedToClipboard"); }
    void InsertNewOracleRoot(const QString* a, const QString* b, const QString* c) override {
        RecordInsert("InsertNewOracleRoot", {a, b, c});
    }
    void InsertNewMySqlRoot(const QString* a, const QString* b, const QString* c, const QString* d,
                            const QString* e) override {
        RecordInsert("InsertNewMySqlRoot", {a, b, c, d, e});
    }
    void InsertNewVelocisRoot(const QString* a, const QString* b, const QString* c) override {
        RecordInsert("InsertNewVelocisRoot", {a, b, c});
    }
    void InsertNewInterbaseRoot(const QString* a, const QString* b, const QString* c,
                                const QString* d) override {
        RecordInsert("InsertNewInterbaseRoot", {a, b, c, d});
    }
    void InsertNewPostgreSQLRoot(const QString* a, const QString* b, const QString* c, const QString* d,
                                 const QString* e) override {
        RecordInsert("InsertNewPostgreSQLRoot", {a, b, c, d, e});
    }
    void InsertNewMSSQLRoot(const QString* a, const QString* b, const QString* c, const QString* d) override {
        RecordInsert("InsertNewMSSQLRoot", {a, b, c, d});
    }

    SelectedNodeActions* selected = nullptr;
    QStringList calls;
    // The texts of the last insertion's arguments, "<null>" for a missing one.
    QStringList insertedTexts;

private:
    // "operation" when every argument is null, else "operation with login".
    void RecordInsert(const char* operation, std::initializer_list<const QString*> arguments) {
        bool anyGiven = false;
        insertedTexts.clear();
        for (const QString* argument : arguments) {
            anyGiven = anyGiven || argument != nullptr;
            insertedTexts << (argument != nullptr ? *argument : QStringLiteral("<null>"));
        }
        calls << QString::fromLatin1(operation) + (anyGiven ? QStringLiteral(" with login") : QString());
    }
};
