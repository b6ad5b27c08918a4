#include "SlipEditor.h"
#include "ProcessWideEditors.h"

namespace Vantrel {

SlipEditor* SlipEditor::GetInstance() { return ProcessWideEditors::Get<SlipEditor>(); }

}  // namespace Vantrel
