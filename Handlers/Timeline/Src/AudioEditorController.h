#pragma once
#include "EditorController.h"

namespace Vantrel {

// The editor controller of the audio-only view.
class AudioEditorController : public EditorController {
public:
    using EditorController::EditorController;
    ~AudioEditorController() override;
};

}  // namespace Vantrel
