#pragma once
#include "TK/IMasterClip.h"
#include <unordered_set>
#include "HostExport.h"
#include "TK/ITrackItemGroup.h"
#include "TK/ITrackItemSelection.h"

namespace TK {

// A selection of track items, kept in the order they were added.
class HOST_API TrackItemSelection : public qorcore::classref::RefCounted<ITrackItemSelection, ITrackItemGroup> {
public:
    static qorcore::classref::InterfaceRef<TrackItemSelection> Create();

    bool AddItem(const qorcore::classref::InterfaceRef<ITrackItem>& item) override;
    bool RemoveItem(const qorcore::classref::InterfaceRef<ITrackItem>& item) override;
    void AddGroup(const qorcore::classref::InterfaceRef<ITrackItemGroup>& group) override;
    void RemoveGroup(const qorcore::classref::InterfaceRef<ITrackItemGroup>& group) override;
    void AddSelection(const qorcore::classref::InterfaceRef<ITrackItemSelection>& other) override;
    void RemoveSelection(const qorcore::classref::InterfaceRef<ITrackItemSelection>& other) override;
    void Clear() override;
    qorcore::classref::InterfaceRef<ITrackItemSelection> Clone() const override;

    std::size_t GetItemCount() const override { return mItems.size(); }
    TrackItemList GetItems() const override { return mItems; }
    TrackItemList GetItemsOfMediaType(const MediaType& type) const override;
    TrackItemList GetItemsOfType(TrackItemType type) const override;
    TrackItemList GetItemsOnTrack(const MediaType& type, std::int32_t trackIndex) const override;
    bool Contains(const qorcore::classref::InterfaceRef<ITrackItem>& item) const override;
    bool HasMediaType(const MediaType& type) const override;
    TickTime GetStart() const override;
    TickTime GetEnd() const override;
    bool GetTrackExtent(const MediaType& type, std::int32_t& lowest, std::int32_t& highest) const override;

private:
    TrackItemSelection() = default;
    TrackItemList mItems;
    std::unordered_set<const qorcore::classref::Unknown*> mMembers;
};

// New selections: empty, or holding a new clip of all of a master clip's media of one type,
// on no track yet, from time zero (what placing media on a track starts from).
class HOST_API TrackItemSelectionFactory {
public:
    static qorcore::classref::InterfaceRef<ITrackItemSelection> CreateSelection();
    static qorcore::classref::InterfaceRef<ITrackItemSelection> CreateSelection(
        const qorcore::classref::InterfaceRef<IMasterClip>& masterClip, const MediaType& type);
};

}  // namespace TK
