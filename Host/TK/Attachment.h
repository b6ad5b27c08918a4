#pragma once
#include <memory>
#include "HostExport.h"

namespace TK {

// Data that a reader of a file keeps with a model object for its writer (what the file held
// that the model does not represent). The model never looks inside; an edit that makes new
// objects from old ones may pass it on.
class HOST_API Attachment {
public:
    virtual ~Attachment();
};
using AttachmentRef = std::shared_ptr<const Attachment>;

class Attachable {
public:
    const AttachmentRef& GetAttachment() const noexcept { return mAttachment; }
    void SetAttachment(AttachmentRef attachment) noexcept { mAttachment = std::move(attachment); }

private:
    AttachmentRef mAttachment;
};

}  // namespace TK
