#include "TrimTransitionEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

TrimTransitionEditor* TrimTransitionEditor::GetInstance() { return ProcessWideEditors::Get<TrimTransitionEditor>(); }

}  // namespace Vantrel
