#include "SlideTransitionEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

SlideTransitionEditor* SlideTransitionEditor::GetInstance() { return ProcessWideEditors::Get<SlideTransitionEditor>(); }

}  // namespace Vantrel
