/*
 * Records each tip request heard on the workspace's station while the recorder lives, and writes
 * the preset answer back through the sender's pointer.
 */
#include "ORV/ToolsTip.h"
#include "ORV/ORVMessages.h"
#include "qorcore/messaging/Messaging.h"

namespace ORV {

ToolsTipRecorder::ToolsTipRecorder() { qorcore::messaging::AddListener(qorcore::messaging::StationName(kStation_Workspace), this); }

ToolsTipRecorder::~ToolsTipRecorder() { qorcore::messaging::RemoveListener(qorcore::messaging::StationName(kStation_Workspace), this); }

void ToolsTipRecorder::ReceiveMessage(const qorcore::messaging::Message& message) {
    const auto* tip = qorcore::messaging::MessageCast<ShowToolsTipMessage>(message);
    if (!tip) return;
    ToolsTipRecord record{tip->tipID, tip->header, tip->body, tip->third, {tip->options[0], tip->options[1], tip->options[2]}, tip->time};
    mShown.push_back(std::move(record));
    // A sender that wants no answer leaves the pointer null; its tip is recorded all the same.
    if (tip->shown) *tip->shown = mAnswer;
}

}  // namespace ORV
