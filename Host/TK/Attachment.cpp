#include "TK/Attachment.h"

namespace TK {

Attachment::~Attachment() = default;

}  // namespace TK
