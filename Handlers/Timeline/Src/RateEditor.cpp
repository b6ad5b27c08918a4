#include "RateEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

RateEditor* RateEditor::GetInstance() { return ProcessWideEditors::Get<RateEditor>(); }

}  // namespace Vantrel
