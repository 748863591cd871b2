#pragma once

#include <functional>
#include <utility>

class AChildFrm;
class AFormView;
class ATabFrm;
class QMdiArea;

// What the openers of the object forms share. The node has handed itself over (the work bar's
// selection and the application's modify flag) before; the opener makes the frame and the form,
// runs the form's initial update (which sizes and titles the window) and shows the window.
namespace FormOpener {

using FrameMaker = std::function<AChildFrm*()>;
using FormMaker = std::function<AFormView*()>;
using TabFrameMaker = std::function<ATabFrm*()>;
// A frame that has made its own client (a splitter of its views), with the form among them.
using BuiltFrameMaker = std::function<std::pair<AChildFrm*, AFormView*>()>;

// The "Show DDL" tab gets its view from the editor; done once, before any tabbed frame is made.
void InstallShowDDLView();

// A frame with the form as its only view (ANormalChildFrm, or an AChildFrm with bars). False
// when nothing opened.
bool OpenForm(QMdiArea* area, const FrameMaker& makeFrame, const FormMaker& makeForm);
// A tabbed frame, whose first tab is the form.
bool OpenTabbed(QMdiArea* area, const TabFrameMaker& makeFrame);
// The same in the main frame's workspace.
bool OpenForm(const FrameMaker& makeFrame, const FormMaker& makeForm);
bool OpenTabbed(const TabFrameMaker& makeFrame);
// A frame with its views already in place.
bool OpenBuilt(QMdiArea* area, const BuiltFrameMaker& makeFrame);
bool OpenBuilt(const BuiltFrameMaker& makeFrame);

} // namespace FormOpener
