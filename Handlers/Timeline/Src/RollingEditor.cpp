#include "RollingEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

RollingEditor* RollingEditor::GetInstance() { return ProcessWideEditors::Get<RollingEditor>(); }

}  // namespace Vantrel
