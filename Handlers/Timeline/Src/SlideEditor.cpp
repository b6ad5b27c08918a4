#include "SlideEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

SlideEditor* SlideEditor::GetInstance() { return ProcessWideEditors::Get<SlideEditor>(); }

}  // namespace Vantrel
