/*
 * Implements a clip on a track: the mapping between clip and media time, its links and groups, its
 * attributes and the effect components built from them. Timing, track and ids sit in a record that
 * ChunkStore keeps apart from the object, the attributes in the object itself. Setters return
 * early when nothing differs; otherwise they store the value and call NoteChanged, which tells
 * listeners, the track and linked clips. The component chain is built on first request; its
 * parameters read from the attributes and write by handing back actions. SetAttributes keeps an
 * existing chain in step.
 */
#include "TK/ClipTrackItem.h"
#include <cmath>
#include "TK/ModelMessages.h"
#include "TK/SetClipAttributesAction.h"
#include "TK/Sequence.h"
#include "TK/Track.h"
#include "qorcore/utility/Contract.h"

namespace TK {

using qorcore::classref::InterfaceRef;

InterfaceRef<ClipTrackItem> ClipTrackItem::Create(const InterfaceRef<MasterClip>& masterClip, const MediaType& type,
                                                  const ClipTiming& timing) {
    QOR_CONTRACT(masterClip);
    QOR_CONTRACT(type == kMediaType_Video || type == kMediaType_Audio);
    return InterfaceRef<ClipTrackItem>(new ClipTrackItem(masterClip, type, timing));
}

// The edit state is constructed in place in the chunk's record for this address, which exists only
// because operator new takes the storage from the ChunkStore. A clip on the stack or inside
// another object would have no such record.
ClipTrackItem::ClipTrackItem(const InterfaceRef<MasterClip>& masterClip, const MediaType& type, const ClipTiming& timing)
    : PropertiesOwner("tk.clipitem"), mMasterClip(masterClip), mMediaType(type) {
    ::new (ChunkStore::RecordOf<kClipStoreLayout>(this)) ClipEditState{timing};
    mAttributes.name = masterClip->GetName();
    mMarkers = Markers::CreateForClip(*this);
}

InterfaceRef<IMarkers> ClipTrackItem::GetMarkers() const { return InterfaceRef<IMarkers>(mMarkers); }

void ClipTrackItem::SetSyncReference(TickTime reference) {
    if (reference == mSyncReference) return;
    mSyncReference = reference;
    NoteChanged();
}

// Where media time zero would fall in the sequence, even if trimmed away. With start 100, in point
// 40 and speed 2, ReverseMap(0) gives -20 and the result is 80.
TickTime ClipTrackItem::GetMediaZeroTime() const { return State().timing.start + ReverseMap(TickTime(0), false); }

// Timing, track, link and group are not copied; the copy keeps its own.
void ClipTrackItem::CopyContentTo(ClipTrackItem& copy) const {
    copy.SetAttributes(mAttributes);
    copy.mSyncReference = mSyncReference;
    copy.mMarkers->CopyMarkersFrom(*mMarkers);
}

std::int32_t ClipTrackItem::GetTrackIndex() const { return State().track ? State().track->GetIndex() : -1; }

InterfaceRef<ITrack> ClipTrackItem::GetTrack() const { return InterfaceRef<ITrack>(static_cast<ITrack*>(State().track)); }

InterfaceRef<IChildClip> ClipTrackItem::GetChildClip() const {
    return InterfaceRef<IChildClip>(static_cast<IChildClip*>(const_cast<ClipTrackItem*>(this)));
}

InterfaceRef<IClip> ClipTrackItem::GetClip() const {
    return InterfaceRef<IClip>(static_cast<IClip*>(const_cast<ClipTrackItem*>(this)));
}

InterfaceRef<IMasterClip> ClipTrackItem::GetMasterClip() const { return InterfaceRef<IMasterClip>(mMasterClip); }

// The registered list includes the asking clip itself, so a link or group needs at least two
// entries to count.
static bool SharesWithOthers(const std::vector<ClipTrackItem*>* clips) { return clips && clips->size() >= 2; }

bool ClipTrackItem::HasLinks() const {
    if (State().linkID == 0 || !State().track || !State().track->GetSequenceObject()) return false;
    return SharesWithOthers(State().track->GetSequenceObject()->LinkedClips(State().linkID));
}

bool ClipTrackItem::IsGrouped() const {
    if (State().groupID == 0 || !State().track || !State().track->GetSequenceObject()) return false;
    return SharesWithOthers(State().track->GetSequenceObject()->GroupedClips(State().groupID));
}

InterfaceRef<ITrackItem> ClipTrackItem::GetHeadTransition() const {
    if (!State().track) return {};
    return State().track->GetTransitionAt(State().timing.start);
}

InterfaceRef<ITrackItem> ClipTrackItem::GetTailTransition() const {
    if (!State().track) return {};
    // The clip's end is exclusive: a clip from 0 to 100 covers 99 as its last tick, so that is
    // where its tail transition is looked up.
    return State().track->GetTransitionAt(State().timing.end - TickTime(1));
}

TickTime ClipTrackItem::GetMediaEnd() const {
    // Media without a fixed end puts no limit on trimming to the right.
    if (!mMasterClip->HasFixedEnd()) return qormediatypes::kTime_Max;
    return mMasterClip->GetMediaStart() + mMasterClip->GetDuration(mMediaType);
}

// Takes over only the media side of timing; its start and end are ignored, so the clip keeps its
// place on the track. Speed must be above zero, as direction is carried by reversed.
void ClipTrackItem::SetMediaTiming(const ClipTiming& timing) {
    QOR_CONTRACT(timing.speed > 0.0);
    if (timing.inPoint == State().timing.inPoint && timing.outPoint == State().timing.outPoint && timing.speed == State().timing.speed &&
        timing.reversed == State().timing.reversed)
        return;
    State().timing.inPoint = timing.inPoint;
    State().timing.outPoint = timing.outPoint;
    State().timing.speed = timing.speed;
    State().timing.reversed = timing.reversed;
    NoteChanged();
}

// The new master clip must have media of this clip's type. The clip's name stays as it is, since
// it was copied into the attributes at construction.
void ClipTrackItem::SetMasterClip(const InterfaceRef<MasterClip>& masterClip) {
    QOR_CONTRACT(masterClip && masterClip->HasMediaType(mMediaType));
    if (masterClip.Identity() == mMasterClip.Identity()) return;
    mMasterClip = masterClip;
    NoteChanged();
}

namespace {

// Whether two effect lists give the same components: names and parameters in the same order.
bool SameComponents(const ClipEffectList& a, const ClipEffectList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].matchName != b[i].matchName || a[i].params.size() != b[i].params.size()) return false;
        // Values and keyframes are left out on purpose: a difference there needs only a notice
        // from the existing parameters, not new components.
        for (std::size_t p = 0; p < a[i].params.size(); ++p)
            if (a[i].params[p].name != b[i].params[p].name) return false;
    }
    return true;
}

}  // namespace

void ClipTrackItem::SetAttributes(const ClipAttributes& attributes) {
    if (attributes == mAttributes) return;
    // The old attributes are kept to find out below which parameters really changed.
    const ClipAttributes old = mAttributes;
    mAttributes = attributes;
    NoteChanged();
    // The order must match the mParams indices that GetComponentChain fills: 0 opacity, 1 volume,
    // 2 time remapping. Entries are null until the chain is built, and those of the other media
    // type stay null.
    const ParamData ClipAttributes::* members[3] = {&ClipAttributes::opacity, &ClipAttributes::volume, &ClipAttributes::timeRemapping};
    for (int i = 0; i < 3; ++i)
        if (mParams[i] && !(old.*members[i] == mAttributes.*members[i])) mParams[i]->NoteChanged();
    // Effect parameters are made together with the chain, so without one there are none to notify.
    if (!mChain) return;
    if (!SameComponents(old.effects, mAttributes.effects)) {
        // Must come before MakeEffectComponents, which overwrites mEffectParams and would lose the
        // old parameters while they still point at this clip.
        DetachEffectParams();
        // The number skips the fixed components at the front: Volume for audio, Opacity and Time
        // Remapping for video.
        mChain->ReplaceComponentsFrom(mMediaType == kMediaType_Audio ? 1 : 2, MakeEffectComponents());
        return;
    }
    // Both lists have the same shape here, so one pair of indices fits the old attributes, the new
    // ones and mEffectParams.
    for (std::size_t e = 0; e < mEffectParams.size(); ++e)
        for (std::size_t p = 0; p < mEffectParams[e].size(); ++p) {
            const ClipEffectParam& was = old.effects[e].params[p];
            const ClipEffectParam& now = mAttributes.effects[e].params[p];
            if (was.value != now.value || was.keyframes != now.keyframes) mEffectParams[e][p]->NoteChanged();
        }
}

namespace {

// A clip parameter kept in the clip's attributes, written by SetClipAttributesAction.
class ClipParamSlot : public ParamSlot {
public:
    ClipParamSlot(ClipTrackItem* clip, ParamData ClipAttributes::* member) : mClip(clip), mMember(member) {}
    const ParamData& Read() const override { return mClip->GetAttributes().*mMember; }
    // Edits a copy of all the attributes and returns the action that would set them; nothing on
    // the clip changes here.
    InterfaceRef<IAction> Write(const ParamData& data) const override {
        ClipAttributes a = mClip->GetAttributes();
        a.*mMember = data;
        return SetClipAttributesAction::Create(InterfaceRef<ClipTrackItem>(mClip), a);
    }

private:
    // A plain pointer, because the clip owns the parameter that owns this slot and a counted
    // reference would close a cycle. The clip's destructor detaches its parameters for the same
    // reason.
    ClipTrackItem* mClip;
    ParamData ClipAttributes::* mMember;
};

// A parameter of an applied effect, by the effect's place in the clip's list and its own in the
// effect's. The clip makes these anew whenever its effects change shape, so the place holds.
class EffectParamSlot : public ParamSlot {
public:
    EffectParamSlot(ClipTrackItem* clip, std::size_t effect, std::size_t param) : mClip(clip), mEffect(effect), mParam(param) {}
    // Refreshes mData only when the effect's value or keyframes differ, and returns a reference to
    // it, so a later Read can change what an earlier caller still refers to. If the place no
    // longer exists, the last data read is returned.
    const ParamData& Read() const override {
        if (const ClipEffectParam* p = Source(mClip->GetAttributes()); p && (p->value != mData.value || p->keyframes != mData.keyframes)) {
            mData.value = p->value;
            mData.keyframes = p->keyframes;
        }
        return mData;
    }
    InterfaceRef<IAction> Write(const ParamData& data) const override {
        ClipAttributes a = mClip->GetAttributes();
        ClipEffectParam* p = Source(a);
        if (!p) return {};
        p->value = data.value;
        p->keyframes = data.keyframes;
        return SetClipAttributesAction::Create(InterfaceRef<ClipTrackItem>(mClip), a);
    }

private:
    // A template so that Read gets a const pointer and Write one it can change. Gives null when
    // either index is out of range.
    template <class Attributes>
    auto Source(Attributes& a) const -> decltype(&a.effects[0].params[0]) {
        if (mEffect >= a.effects.size() || mParam >= a.effects[mEffect].params.size()) return nullptr;
        return &a.effects[mEffect].params[mParam];
    }
    ClipTrackItem* mClip;
    std::size_t mEffect;
    std::size_t mParam;
    // The parameter's data as last read, in the form every parameter hands out.
    mutable ParamData mData;
};

}  // namespace

// Fills mEffectParams alongside the components, indexed by effect and then parameter just like the
// attributes. An effect without parameters still gets an entry and a component, which keeps the
// later indices aligned.
std::vector<InterfaceRef<Component>> ClipTrackItem::MakeEffectComponents() const {
    auto* self = const_cast<ClipTrackItem*>(this);
    std::vector<InterfaceRef<Component>> components;
    mEffectParams.assign(mAttributes.effects.size(), {});
    for (std::size_t e = 0; e < mAttributes.effects.size(); ++e) {
        const ClipEffect& effect = mAttributes.effects[e];
        std::vector<InterfaceRef<ComponentParam>> params;
        for (std::size_t p = 0; p < effect.params.size(); ++p)
            params.push_back(ComponentParam::Create(EffectParamInfo(effect.params[p]), std::make_unique<EffectParamSlot>(self, e, p)));
        // Copied before the next line moves params away.
        mEffectParams[e] = params;
        components.push_back(Component::Create(effect.name, qorcore::utility::Utf8ToUtf16(effect.matchName), std::move(params)));
    }
    return components;
}

void ClipTrackItem::DetachEffectParams() const {
    for (const auto& params : mEffectParams)
        for (const auto& p : params) p->Detach();
    mEffectParams.clear();
}

InterfaceRef<IComponentChain> ClipTrackItem::GetComponentChain() const {
    if (!mChain) {
        auto* self = const_cast<ClipTrackItem*>(this);
        auto make = [&](int i, const ParamInfo& info, ParamData ClipAttributes::* member) {
            mParams[i] = ComponentParam::Create(info, std::make_unique<ClipParamSlot>(self, member));
            return mParams[i];
        };
        std::vector<InterfaceRef<Component>> components;
        if (mMediaType == kMediaType_Audio) {
            components.push_back(Component::Create(u"Volume", u"Volume", {make(1, ClipVolumeParamInfo(), &ClipAttributes::volume)}));
        } else {
            components.push_back(Component::Create(u"Opacity", u"Opacity", {make(0, OpacityParamInfo(), &ClipAttributes::opacity)}));
            components.push_back(Component::Create(u"Time Remapping", u"TimeRemapping",
                                                   {make(2, TimeRemappingParamInfo(), &ClipAttributes::timeRemapping)}));
        }
        // Effects follow the fixed components; SetAttributes replaces from that position on.
        for (auto& c : MakeEffectComponents()) components.push_back(std::move(c));
        mChain = ComponentChain::Create(std::move(components));
    }
    return InterfaceRef<IComponentChain>(mChain);
}

// Both ends are included: keyframes at 10, 20 and 30 asked for from 10 to 20 give 10 and 20.
std::vector<TickTime> ClipTrackItem::GetSpeedKeyframes(TickTime start, TickTime end) const {
    std::vector<TickTime> times;
    for (const RL::Keyframe& k : mAttributes.timeRemapping.keyframes)
        if (k.position >= start && k.position <= end) times.push_back(k.position);
    return times;
}

void* ClipTrackItem::QueryExtraInterface(const qorcore::classref::GUID& iid) noexcept {
    // The clip answers for ITimeRemapping only while it has speed keyframes, so the answer can
    // change with the attributes. The cast matters, as the caller receives a bare void pointer to
    // that base.
    if (iid == ITimeRemapping::kIID && !mAttributes.timeRemapping.keyframes.empty()) return static_cast<ITimeRemapping*>(this);
    return nullptr;
}

// Markers and parameters are reference counted and may outlive the clip, so their way back to it
// is cut first.
ClipTrackItem::~ClipTrackItem() {
    mMarkers->Detach();
    for (auto& p : mParams)
        if (p) p->Detach();
    DetachEffectParams();
}

// Clip offset to media time, rounded to the nearest tick. At speed 2 an offset of 10 gives 120
// from an in point of 100; reversed, it counts back from an out point of 200 and gives 180.
TickTime ClipTrackItem::ForwardMap(TickTime offset, bool) const {
    const long double scaled = static_cast<long double>(offset.GetTicks()) * static_cast<long double>(State().timing.speed);
    const std::int64_t d = static_cast<std::int64_t>(std::llroundl(scaled));
    return State().timing.reversed ? TickTime(State().timing.outPoint.GetTicks() - d) : TickTime(State().timing.inPoint.GetTicks() + d);
}

// The inverse of ForwardMap up to rounding: with the same numbers, 120 forwards and 180 reversed
// both give 10.
TickTime ClipTrackItem::ReverseMap(TickTime paramTime, bool) const {
    const std::int64_t d = State().timing.reversed ? State().timing.outPoint.GetTicks() - paramTime.GetTicks()
                                            : paramTime.GetTicks() - State().timing.inPoint.GetTicks();
    if (State().timing.speed == 0.0) return TickTime(0);
    return TickTime(static_cast<std::int64_t>(std::llroundl(static_cast<long double>(d) / static_cast<long double>(State().timing.speed))));
}

void ClipTrackItem::SetLinkAndGroup(std::uint64_t linkID, std::uint64_t groupID) {
    if (linkID == State().linkID && groupID == State().groupID) return;
    Sequence* sequence = State().track ? State().track->GetSequenceObject() : nullptr;
    // The sequence files clips by these ids, so the clip is taken out under the old ones before
    // they change and put back under the new ones.
    if (sequence) sequence->UnregisterClip(*this);
    State().linkID = linkID;
    State().groupID = groupID;
    if (sequence) {
        sequence->RegisterClip(*this);
        sequence->ReserveLinkOrGroupID(linkID);
        sequence->ReserveLinkOrGroupID(groupID);
    }
    NoteChanged();
}

namespace {
ChunkStore& Store() {
    static ChunkStore store(kClipStoreLayout);
    return store;
}
}  // namespace

void* ClipTrackItem::operator new(std::size_t size) {
    // The store hands out slots of one fixed size, so a larger derived class must not be allocated
    // through here.
    QOR_CONTRACT(size == sizeof(ClipTrackItem));
    return Store().Allocate();
}

void ClipTrackItem::operator delete(void* p) noexcept { ChunkStore::Free(p); }

qorcore::utility::ImmutableString ClipTrackItem::GetStationName() const {
    auto station = PropertiesOwner::GetStationName();
    // Nobody can listen before asking for the station name, so NoteChanged builds no message until
    // this is set.
    State().hasStation = true;
    return station;
}

// Tells the clip's own station, then its track, then the tracks of linked clips. For those it
// notes only their spans instead of calling their NoteChanged, which would bounce between linked
// clips without end.
void ClipTrackItem::NoteChanged(TrackSpan span) {
    if (State().hasStation) {
        auto msg = std::make_unique<TrackItemChangedMessage>();
        auto* self = static_cast<ITrackItem*>(this);
        msg->item = InterfaceRef<ITrackItem>(self);
        ChangeNotifier::Instance().Note(GetStationName(), self, std::move(msg));
    }
    // A caller that passes another span value leaves out this clip's own stretch of the track;
    // linked clips are still noted.
    if (State().track && span == TrackSpan::kNote) State().track->NoteItemsChanged(State().timing.start, State().timing.end);
    // Linked clips show whether they are in sync with this one: they change with it.
    if (const auto* linked = State().linkID != 0 && State().track && State().track->GetSequenceObject() ? State().track->GetSequenceObject()->LinkedClips(State().linkID) : nullptr)
        for (ClipTrackItem* other : *linked)
            if (other != this && other->State().track) other->State().track->NoteItemsChanged(other->State().timing.start, other->State().timing.end);
}

}  // namespace TK
