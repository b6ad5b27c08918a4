/*
 * Sorts track items into kinds by walking from the item to its child clip and on to the master
 * clip, whose content type decides. The track item tests all go through GetClipContentType, while
 * the remix test starts from a master clip.
 */
#include "QV/ClipKinds.h"
#include "TK/IChildClip.h"
#include "TK/IClipTrackItem.h"

namespace QV {

using qorcore::classref::InterfaceRef;

// A break anywhere in the walk answers kMedia, so that value does not prove that a master clip
// exists.
ClipContentType GetClipContentType(const InterfaceRef<TK::ITrackItem>& item) {
    const InterfaceRef<TK::IClipTrackItem> clip(item);
    if (!clip) return ClipContentType::kMedia;
    const InterfaceRef<TK::IChildClip> child = clip->GetChildClip();
    if (!child) return ClipContentType::kMedia;
    const InterfaceRef<TK::IMasterClip> master = child->GetMasterClip();
    // The number is cast without a range check; an unlisted value passes through and equals none
    // of the named kinds.
    return master ? static_cast<ClipContentType>(master->GetContentType()) : ClipContentType::kMedia;
}

bool SoundScoreUtils::IsScoreTrackItem(const InterfaceRef<TK::ITrackItem>& item) {
    return GetClipContentType(item) == ClipContentType::kScore;
}
bool ZY::IsZYTrackItem(const InterfaceRef<TK::ITrackItem>& item) { return GetClipContentType(item) == ClipContentType::kCollage; }
bool AutoEdit::IsAutoEditMovieTrackItem(const InterfaceRef<TK::ITrackItem>& item) {
    return GetClipContentType(item) == ClipContentType::kAutomaticMovie;
}
bool RichTitles::IsRichTitlesTrackItem(const InterfaceRef<TK::ITrackItem>& item) {
    return GetClipContentType(item) == ClipContentType::kRichTitle;
}

}  // namespace QV

bool JIV::Remix::IsRemixItem(const qorcore::classref::InterfaceRef<TK::IMasterClip>& masterClip) {
    return masterClip && masterClip->GetContentType() == static_cast<std::int32_t>(QV::ClipContentType::kRemix);
}
