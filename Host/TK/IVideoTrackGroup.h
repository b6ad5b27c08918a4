#pragma once
// The render status of a sequence's video: which stretches have their preview rendered, need
// rendering, or are disabled.
#include <cstdint>
#include <memory>
#include <vector>
#include "HostExport.h"
#include "TK/TKTypes.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/messaging/Message.h"

namespace TK {

// Status codes of a stretch.
inline constexpr std::int32_t kPreviewStatus_RealTime = 0;     // plays as it is: nothing to render
inline constexpr std::int32_t kPreviewStatus_NeedsRender = 2;  // with the flag set: rendered
inline constexpr std::int32_t kPreviewStatus_Disabled = 3;

struct PreviewInfo {
    TickTime start;  // -kTime_Max: open
    TickTime end;    // kTime_Max: open
    std::int32_t status = kPreviewStatus_RealTime;
    std::uint16_t flag = 0;
    bool operator==(const PreviewInfo&) const = default;
};
using WrappedPreviewInfoVector = std::vector<PreviewInfo>;

// The video track group of a sequence (it also answers INotification: the messages below go
// out on its station).
class HOST_API IVideoTrackGroup : public virtual qorcore::classref::Unknown {
public:
    static constexpr GUID kIID = qorcore::classref::MakeGUID(0x544B0021, 0x0001, 0x0000, 0x5649445452474250ull);
    // The stretches meeting [start, end) in time order, appended to out.
    virtual void GetPreviewInfo(TickTime start, TickTime end, WrappedPreviewInfoVector& out) const = 0;
};

// The render status changed within [start, end); info holds the new status of the whole group.
struct HOST_API PreviewStatusChangedMessage : qorcore::messaging::MessageImpl<PreviewStatusChangedMessage> {
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> object;
    std::shared_ptr<WrappedPreviewInfoVector> info;
    TickTime start;
    TickTime end;
};
// The same, sent when the real-time status is worked out again.
struct HOST_API RefreshRTStatusMessage : qorcore::messaging::MessageImpl<RefreshRTStatusMessage> {
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> object;
    std::shared_ptr<WrappedPreviewInfoVector> info;
    TickTime start;
    TickTime end;
};

}  // namespace TK
