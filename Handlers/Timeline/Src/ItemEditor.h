#pragma once
#include "Editor.h"

namespace Vantrel {

// A tool that moves the selected items as a whole (slide, slip, transition slide).
class ItemEditor : public Editor {};

}  // namespace Vantrel
