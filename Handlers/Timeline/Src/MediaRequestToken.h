#pragma once
#include <cstdint>
#include "qorcore/classref/Unknown.h"

namespace Vantrel {

// The token of one frame request: holds the request number. The cache and the renderer each
// hold a count on it, so a completion that arrives after the request was dropped still carries
// a live token, whose number then matches no request.
class IMediaRequestToken : public virtual qorcore::classref::Unknown {
public:
    static constexpr qorcore::classref::GUID kIID =
        qorcore::classref::MakeGUID(0x564E0131, 0x0001, 0x0000, 0x544F4B454E4D5251ull);
    virtual std::uint32_t GetRequestNumber() const = 0;
};

class MediaRequestToken : public qorcore::classref::RefCounted<IMediaRequestToken> {
public:
    explicit MediaRequestToken(std::uint32_t number) : mNumber(number) {}
    std::uint32_t GetRequestNumber() const override { return mNumber; }

private:
    std::uint32_t mNumber;
};

}  // namespace Vantrel
