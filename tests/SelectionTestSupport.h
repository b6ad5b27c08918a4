#pragma once
// The input fixture with more to select: a transition at the head of the lone clip of video
// track 1 (its start is free), a grouped pair on video track 2 and audio track 1, and a clip on
// audio track 2. Items are named for the tables: "V0" and "A0" the linked pair, "V1" the lone
// clip, "T1" its transition, "G2" and "G1" the grouped pair, "A2" the last clip.
#include <map>
#include <set>
#include <string>
#include <vector>
#include "InputTestSupport.h"
#include "PanelResources.h"
#include "QV/ClipKinds.h"
#include "QV/SelectionMessages.h"
#include "QV/SequenceTrackActions.h"
#include "TK/INotification.h"
#include "TK/InsertTransitionAction.h"
#include "TK/TransitionTrackItem.h"
#include "qorcore/messaging/Listener.h"
#include "qorcore/messaging/Messaging.h"

namespace selectiontest {

using namespace inputtest;
using ItemRef = InterfaceRef<TK::ITrackItem>;
using Kind = QV::ClipContentType;

// Counts the selection announcements: the sequence's message and the item messages.
class AnnouncementCounter : public qorcore::messaging::Listener {
public:
    explicit AnnouncementCounter(const InterfaceRef<TK::ISequence>& sequence)
        : mSequenceStation(InterfaceRef<TK::INotification>(sequence)->GetStationName()),
          mItemStation(QV::kStation_TrackItemActivation) {
        qorcore::messaging::AddListener(mSequenceStation, this);
        qorcore::messaging::AddListener(mItemStation, this);
    }
    ~AnnouncementCounter() override {
        qorcore::messaging::RemoveListener(mSequenceStation, this);
        qorcore::messaging::RemoveListener(mItemStation, this);
    }
    void ReceiveMessage(const qorcore::messaging::Message& message) override {
        using qorcore::messaging::MessageCast;
        if (MessageCast<QV::SequenceClipSelectionChangedMessage>(message)) ++selectionChanged;
        if (auto* m = MessageCast<QV::TrackItemSelectedMessage>(message)) {
            ++itemSelected;
            lastItem = m->item;
        }
        if (MessageCast<QV::LinkedTrackItemPairSelectedMessage>(message)) ++pairSelected;
        if (MessageCast<QV::MultipleItemsSelectedMessage>(message)) ++multipleSelected;
        if (MessageCast<QV::NothingSelectedMessage>(message)) ++nothingSelected;
    }
    int selectionChanged = 0;
    int itemSelected = 0;
    int pairSelected = 0;
    int multipleSelected = 0;
    int nothingSelected = 0;
    ItemRef lastItem;

private:
    qorcore::utility::ImmutableString mSequenceStation;
    qorcore::utility::ImmutableString mItemStation;
};

class SelectionFixture : public InputFixture {
protected:
    void SetUp() override {
        EnsurePanelResourcesInTests();
        InputFixture::SetUp();
        auto transition = TK::TransitionTrackItem::Create(TK::kMediaType_Video, u"Dissolve",
                                                          TK::TransitionTiming{Sec(5), Sec(7), Sec(5)});
        ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::InsertTransitionAction::Create(
                                          InterfaceRef<TK::Track>(&model.Track(TK::kMediaType_Video, 1)), transition)));
        groupedVideo = model.Place(TK::kMediaType_Video, 2, Sec(30), Sec(40));
        groupedAudio = model.Place(TK::kMediaType_Audio, 1, Sec(30), Sec(40));
        const std::uint64_t group = model.sequence->NewLinkOrGroupID();
        for (const auto& clip : {groupedVideo, groupedAudio})
            ASSERT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project), TK::SetClipLinkAction::Create(clip, 0, group)));
        lastAudio = model.Place(TK::kMediaType_Audio, 2, Sec(50), Sec(60));
        model.project->GetUndoJournal().Clear();
        items = {{"V0", ItemRef(linkedVideo)}, {"A0", ItemRef(linkedAudio)}, {"V1", ItemRef(single)},
                 {"T1", ItemRef(transition)},  {"G2", ItemRef(groupedVideo)}, {"G1", ItemRef(groupedAudio)},
                 {"A2", ItemRef(lastAudio)}};
    }
    Vantrel::SelectionEditor& editor() { return controller().GetSelectionEditor(); }
    InterfaceRef<TK::ITrackItemSelection> Selection() const { return model.sequence->GetSelection(); }

    // The selected items by name, sorted.
    std::set<std::string> Selected() const {
        std::set<std::string> names;
        const InterfaceRef<TK::ITrackItemGroup> group(Selection());
        for (const auto& item : group->GetItems()) {
            std::string name = "?";
            for (const auto& [n, ref] : items)
                if (IsSameObject(ref, item)) name = n;
            names.insert(name);
        }
        return names;
    }
    void Select(const std::set<std::string>& names) {
        Selection()->Clear();
        for (const auto& n : names) Selection()->AddItem(items.at(n));
    }
    void Lock(const TK::MediaType& type, int index, bool locked) {
        ASSERT_TRUE(QV::SequenceActions::LockTrack(model.sequence->GetTrack(type, index), locked));
    }
    // The area point of a row at a time, at y pixels below the row's top.
    ZAF::Point AreaPoint(const TK::MediaType& type, int index, double seconds, int y) {
        return ZAF::Point{kHeaderWidth + static_cast<int>(seconds * 10), Row(type, index)->GetBounds().top + y};
    }

    // A clip of its own master clip of a kind (title, remix...) at [start, end) seconds.
    InterfaceRef<TK::ClipTrackItem> PlaceKind(Kind kind, const TK::MediaType& type, int track, double start, double end) {
        TK::MasterClipInfo info;
        info.name = u"kind";
        info.mediaPath = "kind.mp4";
        info.hasVideo = info.hasAudio = true;
        info.videoDuration = info.audioDuration = Sec(60);
        info.contentType = static_cast<std::int32_t>(kind);
        auto master = TK::MasterClip::Create(info);
        model.project->AddMasterClip(master);
        auto clip = TK::ClipTrackItem::Create(master, type, TK::ClipTiming{Sec(start), Sec(end), TickTime(0), Sec(end - start)});
        EXPECT_TRUE(QV::ExecuteAction(InterfaceRef<TK::IExecutor>(model.project),
                                      TK::InsertClipAction::Create(InterfaceRef<TK::Track>(&model.Track(type, track)), clip)));
        return clip;
    }

    InterfaceRef<TK::ClipTrackItem> groupedVideo, groupedAudio, lastAudio;
    std::map<std::string, ItemRef> items;
};

}  // namespace selectiontest
