#include "AudioEditorController.h"

namespace Vantrel {

AudioEditorController::~AudioEditorController() = default;

}  // namespace Vantrel
