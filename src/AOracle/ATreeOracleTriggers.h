#pragma once

#include "AOracle/ATreeOracleObjectClass.h"
#include "AOracle/ATreeOracleTextObject.h"
#include "Tree/NodeTextBuffer.h"

// A trigger, and the "Triggers" folders of a table and of a view.

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleTableTriggerRoot)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleViewTriggerRoot)

// A trigger stands in the folder of a schema, a table or a view; its owner may be another
// schema, and every statement on it names that owner. Its picture tells whether it is enabled
// and valid, and both are stored with it. The trigger editor opens on its body as the server
// keeps it (alter, double click), or on the template for a new trigger.
class ATreeOracleTrigger : public ATreeOracleTextObject, public NodeTextBuffer {
    KORVANE_TREE_ELEMENT(ATreeOracleTrigger)
public:
    ATreeOracleTrigger();
    // Without a status and state the trigger is taken as valid and enabled.
    ATreeOracleTrigger(const QString& schema, const QString& owner, const QString& name,
                       const QString& status = {}, const QString& state = {});

    void InitializeClass(const QStringList* parameters) override;
    QString GetTextBuffer() const override { return m_body; }

    void OnDblclk() override;
    void OnAlterObject() override;
    void OnNewObject() override;
    // After a compile or a change of state: the picture of the state and validity.
    void SetIconValid(int valid) override;

    // The state ("ENABLED", "DISABLED") and status ("VALID", "INVALID"), also stored.
    void SetTriggerEnable(const QString& state);
    using ATreeOracleTextObject::SetStatus;
    void SetStatus(const QString& status);
    QString GetTriggerState() const;
    QString GetTriggerStatus() const;

protected:
    ATreeNodeKind Picture() const override;
    // "Dependent On" is that of the trigger's owner.
    TreeFamilyIdentity FolderIdentity() override;
    void EnabledChanged(bool enabled) override;

private:
    // Reads the body into the buffer on the connection's worker and opens the editor on it, when
    // there is one to open.
    void OpenOnBody();

    QString m_body;
};
