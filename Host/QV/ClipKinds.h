#pragma once
// What kind of clip an item is, as the clip drawing asks it. The kind follows the content type
// of the item's master clip (TK::IMasterClip::GetContentType); ordinary media is 0.
#include <cstdint>
#include "HostExport.h"
#include "TK/IMasterClip.h"
#include "TK/ITrackItem.h"
#include "qorcore/classref/InterfaceRef.h"

namespace QV {

enum class ClipContentType : std::int32_t {
    kMedia = 0,
    kTitle = 1,          // a title of the older kind
    kRichTitle = 2,
    kScore = 3,          // generated score music
    kRemix = 4,          // music remixed to a duration
    kCollage = 5,
    kAutomaticMovie = 6, // part of an automatically made movie
    kNestedSequence = 7, // a sequence inside the sequence (a nested stack or track of a project file)
};

// The content type of an item's master clip; kMedia for items that are no clip.
HOST_API ClipContentType GetClipContentType(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);

namespace SoundScoreUtils {
HOST_API bool IsScoreTrackItem(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
}
namespace ZY {
HOST_API bool IsZYTrackItem(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
}
namespace AutoEdit {
HOST_API bool IsAutoEditMovieTrackItem(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
}
namespace RichTitles {
HOST_API bool IsRichTitlesTrackItem(const qorcore::classref::InterfaceRef<TK::ITrackItem>& item);
}

}  // namespace QV

namespace JIV::Remix {
HOST_API bool IsRemixItem(const qorcore::classref::InterfaceRef<TK::IMasterClip>& masterClip);
}
