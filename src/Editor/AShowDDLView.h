#pragma once

#include "Editor/CCrystalEditView.h"
#include "Editor/CCrystalTextBuffer.h"

// The read-only view of a tabbed form's "Show DDL" tab: each time it shows, it asks the form of
// the first tab for the statements a save would run, in display form, and shows them coloured by
// the form's edit type. Copy and Select All from its context menu; Save object saves the form.
class AShowDDLView : public CCrystalEditView {
    Q_OBJECT
public:
    explicit AShowDDLView(QWidget* parent = nullptr);
    ~AShowDDLView() override;

    CCrystalTextBuffer* LocateTextBuffer() override { return &m_buffer; }
    void SetFileType(int fileType);
    int GetFileType() const { return m_fileType; }
    // Asks the form again and shows its statements.
    void ShowTheDDL();

    void OnInitialUpdate() override;
    std::uint32_t ParseLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt = -1) override;
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CCrystalTextBuffer m_buffer;
    int m_fileType = 2;
};
