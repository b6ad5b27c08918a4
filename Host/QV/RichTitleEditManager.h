#pragma once
#include <string>
#include <vector>
#include "HostExport.h"

namespace QV::RichTitles {

// The title editor's manager: whether a title is being edited, and the usage texts the views
// report. The title editor itself is not part of this host.
class HOST_API RichTitleEditManager {
public:
    static RichTitleEditManager& Instance();
    void AddDataUsageRT(const std::string& usage) { mUsages.push_back(usage); }
    const std::vector<std::string>& GetUsages() const noexcept { return mUsages; }
    bool IsEditingInProgres() const noexcept { return mEditing; }
    void SetEditingInProgress(bool editing) noexcept { mEditing = editing; }
    // No edit, no usages (tests).
    void Reset();

private:
    RichTitleEditManager() = default;
    std::vector<std::string> mUsages;
    bool mEditing = false;
};

}  // namespace QV::RichTitles
