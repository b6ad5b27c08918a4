#include "RippleEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

RippleEditor* RippleEditor::GetInstance() { return ProcessWideEditors::Get<RippleEditor>(); }

}  // namespace Vantrel
