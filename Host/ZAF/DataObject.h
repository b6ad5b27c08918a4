#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "HostExport.h"
#include "qorcore/classref/GUID.h"
#include "qorcore/classref/InterfaceRef.h"
#include "qorcore/classref/Unknown.h"

namespace ZAF {

// The types of data a drag can carry.
inline constexpr const char* kDataTypeName_MovieThemeSelection = "zaf.movietheme.selection";
inline constexpr const char* kDataTypeName_OnlineMovieThemeSelection = "zaf.online.movietheme.selection";
inline constexpr const char* kDataTypeName_OnlineEffectItemSelection = "zaf.online.effect.selection";
inline constexpr const char* kDataTypeName_SceneSelection = "zaf.scene.selection";
inline constexpr const char* kDataTypeName_TitleTemplateSelection = "zaf.titletemplate.selection";
inline constexpr const char* kDataTypeName_RichTitleTemplateSelection = "zaf.richtitletemplate.selection";
inline constexpr const char* kDataTypeName_Files = "zaf.files";
inline constexpr const char* kDataTypeName_EmbeddedTMAssets = "zaf.embedded.assets";
inline constexpr const char* kDataTypeName_OnlineClipArtSelection = "zaf.online.clipart.selection";
inline constexpr const char* kDataTypeName_OnlineTitleTemplateSelection = "zaf.online.titletemplate.selection";
inline constexpr const char* kDataTypeName_OnlineRichTitleTemplateSelection = "zaf.online.richtitletemplate.selection";
inline constexpr const char* kDataTypeName_OnlineTonvaleScoreSelection = "zaf.online.score.selection";
inline constexpr const char* kDataTypeName_TonvaleScores = "zaf.scores";
inline constexpr const char* kDataTypeName_MossaryItemsSelection = "zaf.catalog.selection";
inline constexpr const char* kDataTypeName_ClipArtSelection = "zaf.clipart.selection";
inline constexpr const char* kDataTypeName_MasterClipVector = "zaf.masterclips";
inline constexpr const char* kDataTypeName_TakeVideo = "zaf.take.video";
inline constexpr const char* kDataTypeName_TakeAudio = "zaf.take.audio";
inline constexpr const char* kDataTypeName_TrackItemSelection = "zaf.trackitem.selection";
inline constexpr const char* kDataTypeName_FilterVector = "zaf.filters";
inline constexpr const char* kDataTypeName_FilterPresetVector = "zaf.filter.presets";
inline constexpr const char* kDataTypeName_MovieLooksFilterPreset = "zaf.movielook.preset";
inline constexpr const char* kDataTypeName_MovieLooksFilterName = "zaf.movielook.name";
inline constexpr const char* kDataTypeName_Transition = "zaf.transition";

// One item of a drag's data: an object of this process, shared by count between the sender
// and the views it passes over. Receivers ask for the type they expect and get nothing when the
// item is another; nothing is ever read back from raw pointers or bytes.
class HOST_API DragItem {
public:
    virtual ~DragItem();
};

// An item that holds one value of T (a list of files, a flag, a selection record).
template <class T>
class DragValue : public DragItem {
public:
    explicit DragValue(T value) : mValue(std::move(value)) {}
    const T& Get() const noexcept { return mValue; }
    T& Get() noexcept { return mValue; }

private:
    T mValue;
};

// The value of kDataTypeName_TrackItemSelection: clips dragged out of a timeline view. The
// drag group (the sequence they come from), the selection that travels with the drag, and two
// references that stay empty. It lives as long as the drag.
struct TrackItemDragRecord {
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> group;
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> selection;
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> third;
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> fourth;
};

// The value of kDataTypeName_OnlineMovieThemeSelection and kDataTypeName_OnlineEffectItemSelection:
// the sender's record of online items; a drop target that takes them sets the flag.
struct OnlineItemDragRecord {
    bool taken = false;
};

// The value of kDataTypeName_Transition: the transition module and the media type of the
// tracks it is for.
struct TransitionDragRecord {
    qorcore::classref::InterfaceRef<qorcore::classref::Unknown> transition;
    qorcore::classref::GUID mediaType{};
};

// The data of one drag: items by type name.
class HOST_API DataObject {
public:
    bool IsDataAvailable(std::string_view type) const;
    std::shared_ptr<DragItem> GetDragData(std::string_view type) const;
    // The item's value when it holds a T; null otherwise.
    template <class T>
    std::shared_ptr<DragValue<T>> Get(std::string_view type) const {
        return std::dynamic_pointer_cast<DragValue<T>>(GetDragData(type));
    }
    void SetDragData(const std::string& type, std::shared_ptr<DragItem> item);
    template <class T>
    void Set(const std::string& type, T value) {
        SetDragData(type, std::make_shared<DragValue<T>>(std::move(value)));
    }
    std::vector<std::string> GetTypes() const;

private:
    std::map<std::string, std::shared_ptr<DragItem>, std::less<>> mItems;
};

}  // namespace ZAF
