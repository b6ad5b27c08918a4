#include "TrimEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

TrimEditor* TrimEditor::GetInstance() { return ProcessWideEditors::Get<TrimEditor>(); }

}  // namespace Vantrel
