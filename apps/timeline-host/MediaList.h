#pragma once
#include <cstdint>
#include <string>
#include "QV/ReplaceClip.h"
#include "TK/IMasterClip.h"
#include "ZAF/Commander.h"
#include "qorcore/classref/InterfaceRef.h"

namespace ZAF {
class SubView;
}

namespace timelinehost {

// The host's media window: the open project's media, files imported into it, and the one
// chosen, which is what replacing a clip from the media window offers. In the window it is a
// popup list (Ctrl+I) whose items choose; it stands at the top of the panel's command chain to
// answer that list's items.
class MediaList : public ZAF::Commander {
public:
    MediaList();
    ~MediaList() override;
    MediaList(const MediaList&) = delete;
    MediaList& operator=(const MediaList&) = delete;

    // Imports a file into the open project and chooses it. Throws HostError with the reason
    // when the file cannot be imported.
    void Import(const std::string& path);
    // Chooses the project's media of that name. Throws HostError when there is none.
    void Select(const std::string& name);
    qorcore::classref::InterfaceRef<TK::IMasterClip> Selected() const;
    // Shows the list over the view; the item picked becomes the chosen media.
    void ShowList(ZAF::SubView& over);

    bool FindCommandStatus(ZAF::CommandID id, bool& enabled, bool& checked, ZAF::MenuMark& mark,
                           std::wstring& text) override;
    bool ObeyCommand(const ZAF::Command& command) override;

private:
    class Client : public QV::IReplaceClipClient {
    public:
        explicit Client(const MediaList& list) : mList(list) {}
        qorcore::classref::InterfaceRef<TK::IMasterClip> GetReplacementMasterClip() const override { return mList.Selected(); }

    private:
        const MediaList& mList;
    };
    Client mClient{*this};
    const TK::IMasterClip* mSelected = nullptr;  // identity only; looked up in the project
};

}  // namespace timelinehost
