#pragma once
#include "qorcore/utility/ImmutableString.h"

namespace QV {

// The station on which the titler announces that a title item was activated for editing.
inline const qorcore::utility::ImmutableString kStation_TitlerItemActivation{"qv.titleritemactivation"};

}  // namespace QV
