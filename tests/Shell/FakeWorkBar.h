#pragma once

#include "Shell/SelectedNodeActions.h"
#include "Shell/WorkBarActions.h"

#include <QStringList>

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

    SelectedNodeActions* selected = nullptr;
    QStringList calls;
};
