#pragma once

#include "Kernel/ConnectionIds.h"
#include "Tree/SelectedNodeActions.h"
#include "Tree/WorkBarActions.h"

#include <QStringList>
#include <cstring>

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
    // Recorded as the work bar's insertion of the system by name: "InsertNewOracleRoot" and so on.
    void InsertNewConnection(const ConnectionKind& system, const QList<const QString*>& arguments) override {
        const QString root = QString::fromLatin1(system.rootClassName).mid(int(std::strlen("ATree")));
        insertedSystem = &system;
        RecordInsert("InsertNew" + root, arguments);
    }

    SelectedNodeActions* selected = nullptr;
    QStringList calls;
    const ConnectionKind* insertedSystem = nullptr;
    // The texts of the last insertion's arguments, "<null>" for a missing one.
    QStringList insertedTexts;

private:
    // "operation" when every argument is null, else "operation with login".
    void RecordInsert(const QString& operation, const QList<const QString*>& arguments) {
        bool anyGiven = false;
        insertedTexts.clear();
        for (const QString* argument : arguments) {
            anyGiven = anyGiven || argument != nullptr;
            insertedTexts << (argument != nullptr ? *argument : QStringLiteral("<null>"));
        }
        calls << operation + (anyGiven ? QStringLiteral(" with login") : QString());
    }
};
