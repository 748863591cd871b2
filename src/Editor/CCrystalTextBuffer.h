#pragma once

#include "Editor/GapArray.h"
#include "Editor/LineStateNotes.h"
#include "Editor/LineText.h"
#include "Editor/TextBufferView.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

// The code of the command that made a change; kept with the undo records and shown in the Undo
// and Redo menu entries.
namespace EditAction {
inline constexpr int Unknown = 0;
inline constexpr int Paste = 1;
inline constexpr int DeleteSelection = 2;
inline constexpr int Cut = 3;
inline constexpr int Typing = 4;
inline constexpr int Backspace = 5;
inline constexpr int Indent = 6;
inline constexpr int DragAndDrop = 7;
inline constexpr int Replace = 8;
inline constexpr int Delete = 9;
inline constexpr int AutoIndent = 10;
inline constexpr int LowerCase = 11;
inline constexpr int UpperCase = 12;
inline constexpr int InvertCase = 13;
inline constexpr int Capitalize = 14;
inline constexpr int Sentencize = 15;
} // namespace EditAction

// Line flag bits the buffer itself searches for.
namespace LineFlag {
inline constexpr std::uint32_t Bookmark0 = 0x1;
inline constexpr std::uint32_t ExecutionPoint = 0x10000;
inline constexpr std::uint32_t Breakpoint = 0x20000;
inline constexpr std::uint32_t ErrorMarker = 0x40000;
inline constexpr std::uint32_t FlagBookmark = 0x80000;
inline constexpr std::uint32_t InvalidBreakpoint = 0x100000;
} // namespace LineFlag

struct SLineInfo {
    LineText text;
    std::uint32_t flags = 0;
};

// The text of one whole line, handed over without a copy: the new text of a line for
// ReplaceLineTexts, and in an undo record the text it swaps back in.
struct SLineTextSwap {
    int line = 0;
    LineText text;
};

// One recorded change. A text of one character is kept in the record itself.
class SUndoRecord {
public:
    static constexpr std::uint32_t Insertion = 0x0001;
    // Neither an insertion nor a deletion: whole line texts that undo and redo swap with the
    // buffer's (m_lineTexts); the line count stays.
    static constexpr std::uint32_t LineTexts = 0x0002;
    static constexpr std::uint32_t BeginsGroup = 0x0100;

    std::uint32_t m_flags = 0;
    QPoint m_start;
    QPoint m_end;
    int m_action = 0;

    void SetText(const QString& text);
    QString GetText() const;
    // The lengths of the deleted lines, so that undoing a deletion rebuilds exactly those lines
    // whatever line-break characters they held; empty for insertions and one-line deletions.
    std::vector<int> m_lineLengths;
    // The other texts of the lines a LineTexts record changed, in line order.
    std::vector<SLineTextSwap> m_lineTexts;

private:
    QString m_text;
    char16_t m_char = 0;
    bool m_single = false;
};

// The text of one editor document: its lines with a flag word each, the attached views and an
// undo history grouped into the steps the user sees. Every change goes through InsertText and
// DeleteText, which record it, mark the text modified and tell every view.
//
// Positions are (character index, line index), both from 0, as x and y of a point. Files are read
// as UTF-8 when they are valid UTF-8 and as Latin-1 otherwise, and written back the same way, so
// loading and saving gives the bytes that were read.
class CCrystalTextBuffer {
public:
    enum class Encoding { Utf8, Latin1 };
    static constexpr int UndoLimit = 1024;
    // The line ends of a text the program starts: those of the platform's own files (LF).
    static constexpr int NewTextMode = 2;

    CCrystalTextBuffer();
    virtual ~CCrystalTextBuffer();
    CCrystalTextBuffer(const CCrystalTextBuffer&) = delete;
    CCrystalTextBuffer& operator=(const CCrystalTextBuffer&) = delete;

    // Filling and writing.
    bool InitNew(int mode = NewTextMode, bool addEmptyLine = true);
    // Regular files only; a directory, pipe or device answers false at once.
    bool LoadFromFile(const QString& path, int mode = -1);
    // A generated text whose lines each end with LF 0x0E; without that pair, LoadFromStringA.
    bool LoadFromString(const QString& text);
    // A text whose lines end with LF; trailing white space is dropped.
    bool LoadFromStringA(const QString& text);
    // Writes beside the target and renames over it: a failure leaves the old file whole.
    bool SaveToFile(const QString& path, int mode = -1, bool clearModified = true);
    // Why the last save failed, in the system's words; empty after a save that worked.
    const QString& GetSaveError() const { return m_saveError; }
    int GetCRLFMode() const { return m_crlfMode; }
    void SetCRLFMode(int mode);
    Encoding GetEncoding() const { return m_encoding; }
    void SetEncoding(Encoding encoding) { m_encoding = encoding; }
    // Keep the old file as path + ".bak" when saving; off by default.
    bool GetBackup() const { return m_createBackupFile; }
    void SetBackup(bool backup) { m_createBackupFile = backup; }
    void FreeAll();
    bool IsInitialised() const { return m_init; }

    // Text access.
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    int GetLineLength(int line) const { return m_lines[line].text.Length(); }
    const LineText& GetLineChars(int line) const { return m_lines[line].text; }
    QString GetLineString(int line) const { return m_lines[line].text.ToString(); }
    std::uint32_t GetLineFlags(int line) const { return m_lines[line].flags; }
    // Lines joined by the separator; CR LF when none is given.
    void GetText(int startLine, int startChar, int endLine, int endChar, QString& text,
                 const QString* separator = nullptr) const;
    bool GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool GetLinenumbers() const { return m_lineNumbers; }
    void SetLinenumbers(bool lineNumbers) { m_lineNumbers = lineNumbers; }
    bool IsModified() const { return m_modified; }
    virtual void SetModified(bool modified) { m_modified = modified; }

    // Line flags.
    int FindLineWithFlag(std::uint32_t flag) const;
    int GetLineWithFlag(std::uint32_t flag) const;
    void SetLineFlag(int line, std::uint32_t flag, bool set, bool single = true);
    int FindNextBookmarkLine(int currentLine = 0) const;
    int FindPrevBookmarkLine(int currentLine = 0) const;

    // Views.
    void AddView(TextBufferView* view);
    void RemoveView(TextBufferView* view);
    void UpdateViews(TextBufferView* source, const CUpdateContext* context, unsigned hints, int line = -1);
    // What the views found the changed lines to end in while they are told of a change.
    LineStateNotes& GetLineStateNotes() { return m_lineStates; }

    // Editing.
    bool InsertText(TextBufferView* source, int line, int pos, const QString& text, int& endLine,
                    int& endChar, int action = EditAction::Unknown);
    bool DeleteText(TextBufferView* source, int startLine, int startChar, int endLine, int endChar,
                    int action = EditAction::Unknown);
    // Gives each listed line (in ascending order, each once) its new text, which holds no line
    // break, as one change and one undo record that keeps the old texts as they were taken out,
    // so that a change of many lines copies no text. The caret of its undo and redo is the end of
    // the last listed line.
    bool ReplaceLineTexts(TextBufferView* source, std::vector<SLineTextSwap> lines, int action);
    bool InternalInsertText(TextBufferView* source, int line, int pos, const QString& text, int& endLine,
                            int& endChar);
    bool InternalDeleteText(TextBufferView* source, int startLine, int startChar, int endLine, int endChar);
    // Low-level: no notification, no undo. Position -1 appends.
    void InsertLine(const QString& text, int position = -1);
    void AppendLine(int line, const QString& text);
    // Deletes the whole text; a one-line text answers true unchanged.
    bool ClearHoleText(TextBufferView* source);
    void GetWordBeforeDot(int pos, int line, QString& first, QString& second) const;

    // Undo.
    void BeginUndoGroup(bool merge = false);
    void FlushUndoGroup(TextBufferView* source);
    bool CanUndo() const { return m_undoPosition > 0; }
    bool CanRedo() const { return m_undoPosition < static_cast<int>(m_undoBuffer.size()); }
    bool Undo(QPoint& caret);
    bool Redo(QPoint& caret);
    int GetUndoDescription(QString& text, int position = 0) const;
    int GetRedoDescription(QString& text, int position = 0) const;
    virtual bool GetActionDescription(int action, QString& text) const;
    int GetUndoRecordCount() const { return static_cast<int>(m_undoBuffer.size()); }
    const SUndoRecord& GetUndoRecord(int index) const { return m_undoBuffer[index]; }

    class CInsertContext : public CUpdateContext {
    public:
        CInsertContext(QPoint start, QPoint end) : m_start(start), m_end(end) {}
        void RecalcPoint(QPoint& point) const override;
        QPoint m_start;
        QPoint m_end;
    };
    class CDeleteContext : public CUpdateContext {
    public:
        CDeleteContext(QPoint start, QPoint end) : m_start(start), m_end(end) {}
        void RecalcPoint(QPoint& point) const override;
        QPoint m_start;
        QPoint m_end;
    };
    // Lines whose texts were replaced, the line count unchanged: a position on one of the lines
    // stays on it, within its new length.
    class CLineTextsContext : public CUpdateContext {
    public:
        CLineTextsContext(const CCrystalTextBuffer& buffer, int firstLine, int lastLine)
            : m_buffer(buffer), m_firstLine(firstLine), m_lastLine(lastLine) {}
        void RecalcPoint(QPoint& point) const override;
        const CCrystalTextBuffer& m_buffer;
        int m_firstLine;
        int m_lastLine;
    };

private:
    void Initialised(bool readOnly);
    bool InsertPieces(TextBufferView* source, int line, int pos, const std::vector<QStringView>& pieces,
                      int& endLine, int& endChar);
    // Swaps the listed lines' texts with the buffer's and tells the views; returns the end of the
    // last listed line.
    QPoint SwapLineTexts(TextBufferView* source, std::vector<SLineTextSwap>& lines);
    void AddUndoRecord(bool insert, QPoint start, QPoint end, const QString& text, int action,
                       std::vector<int> lineLengths = {});
    void UpdateModified();
    QByteArray EncodeLine(int line, Encoding encoding) const;

    bool m_init = false;
    bool m_readOnly = false;
    bool m_lineNumbers = false;
    bool m_modified = false;
    int m_crlfMode = 0;
    bool m_createBackupFile = false;
    QString m_saveError;
    Encoding m_encoding = Encoding::Utf8;
    GapArray<SLineInfo> m_lines;
    QByteArray m_loadedBytes; // the file's bytes, which loaded lines borrow until they change
    std::vector<SUndoRecord> m_undoBuffer;
    int m_undoPosition = 0;
    int m_syncPosition = 0;
    bool m_undoGroup = false;
    bool m_undoBeginGroup = false;
    std::vector<TextBufferView*> m_views;
    LineStateNotes m_lineStates;
};
