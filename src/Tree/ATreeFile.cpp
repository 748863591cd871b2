#include "Tree/ATreeFile.h"

#include "Settings/Preferences/APreferences.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "Tree/ProjectNodeKinds.h"
#include "platform/ACommandTarget.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/PictureFiles.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QFile>
#include <QTreeWidgetItem>

KORVANE_REGISTER_TREE_ELEMENT(ATreeFile)

namespace {

const ATreeNodeKind& KindOf(int fileKind) {
    switch (fileKind) {
    case ATreeFile::KindMusic:
        return ProjectNodeKinds::MusicFile;
    case ATreeFile::KindPicture:
        return ProjectNodeKinds::PictureFile;
    default:
        return ProjectNodeKinds::File;
    }
}

} // namespace

ATreeFile::ATreeFile() {
    SetClassName(RuntimeClass()->m_lpszClassName);
}

ATreeFile::ATreeFile(const QString& path) {
    SetClassName(RuntimeClass()->m_lpszClassName);
    SetStoredStringParameter(path, 0);
    InitializeClass(nullptr);
}

void ATreeFile::InitializeClass(const QStringList* parameters) {
    ATreeElement::InitializeClass(parameters);
    m_path = GetStoredStringParameter(0);
    SetAlreadyLoaded(1);
    ApplyKind(ProjectNodeKinds::File);
}

void ATreeFile::SetPath(const QString& path) {
    m_path = path;
}

void ATreeFile::SetExtension() {
    m_extension.clear();
    const QString& title = *GetTitle();
    if (const qsizetype dot = title.lastIndexOf(u'.'); dot >= 0) {
        m_extension = title.mid(dot + 1).toUpper();
    }
    m_fileKind = KindOther;
    if (PictureFiles::IsPictureExtension(m_extension)) {
        m_fileKind = KindPicture;
    } else if (m_extension == QStringLiteral("MP3")) {
        m_fileKind = KindMusic;
    }
}

bool ATreeFile::Create(AWorkTree* tree, ATreeElement* parent) {
    SetExtension();
    m_fullText = *GetTitle();
    m_fileName = ProjectNodeKinds::LastPathPart(m_fullText);
    return CreateItem(tree, m_fileName, KindOf(m_fileKind), parent);
}

ATreeElement* ATreeFile::Clone(ATreeElement* parent, AConnection*) {
    auto* clone = new ATreeFile(m_path);
    clone->SetCloneFlag(1);
    clone->SetTitle(GetEntry() != nullptr ? GetEntry()->text(0) : *GetTitle());
    clone->Create(GetTreeCtrl(), parent);
    return clone;
}

void ATreeFile::OnDblclk() {
    if (APreferences* preferences = AppContext::GetPreferences(); preferences != nullptr) {
        // The status read tells the user itself when the file cannot be found.
        if (preferences->GetFileStatus(m_path).fullPath.isEmpty()) {
            return;
        }
    }
    {
        WaitCursor wait;
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            MessageBox::error(Strings::load(StringId::FileStatusUnreadable));
        }
    }
    // The editor takes this node as its element and loads the file from the node's path.
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        state->SetElementOfView(this, 1);
    }
    ATreeElement::OnDblclk();
    CWorkBar* workBar = WorkBar();
    if (ACommandTarget* frame = workBar != nullptr ? workBar->GetFrameCommands() : nullptr;
        frame != nullptr) {
        frame->OnCommand(CommandId::FileNew);
    }
}

void ATreeFile::OnRClick() {
    ATreeElement::OnRClick();
    if (GetCloneFlag() == 0) {
        AppendMenuGroup({CommandId::RemoveFiles});
    }
    if (m_fileKind == KindPicture) {
        AppendMenuGroup({CommandId::ImageViewer});
    } else if (m_fileKind == KindMusic) {
        AppendMenuGroup({CommandId::PlayAudio, CommandId::StopAudio});
    }
}

void ATreeFile::OnSetFocus() {
    ATreeElement::OnSetFocus();
    if (m_fileKind == KindMusic) {
        SwitchOn(ToolFlag::MP3Play);
    } else if (m_fileKind == KindPicture) {
        SwitchOn(ToolFlag::ImageViewer);
    }
    SwitchOn(ToolFlag::RemoveFile);
}
