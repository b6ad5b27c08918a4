/*
 * Keeps one process-wide editing flag and usage list, which grows until Reset empties it.
 */
#include "QV/RichTitleEditManager.h"

namespace QV::RichTitles {

RichTitleEditManager& RichTitleEditManager::Instance() {
    static RichTitleEditManager manager;
    return manager;
}

void RichTitleEditManager::Reset() {
    mUsages.clear();
    mEditing = false;
}

}  // namespace QV::RichTitles
