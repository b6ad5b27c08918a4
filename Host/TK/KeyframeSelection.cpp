/*
 * Keeps the selected keyframes of one parameter as a sorted set of times, handed out only through
 * the interface. The times are not checked against the parameter's keyframes.
 */
#include "TK/KeyframeSelection.h"
#include <set>

namespace TK {

using qorcore::classref::InterfaceRef;
using qormediatypes::TickTime;

namespace {

class KeyframeSelection : public qorcore::classref::RefCounted<IKeyframeSelection> {
public:
    explicit KeyframeSelection(InterfaceRef<IComponentParam> param) : mParam(std::move(param)) {}
    InterfaceRef<IComponentParam> GetParam() const override { return mParam; }
    bool Contains(TickTime t) const override { return mTimes.count(t) != 0; }
    // Adding a time twice keeps one entry, and removing an absent one changes nothing.
    void Add(TickTime t) override { mTimes.insert(t); }
    void Remove(TickTime t) override { mTimes.erase(t); }
    void Clear() override { mTimes.clear(); }
    std::size_t GetCount() const override { return mTimes.size(); }
    // The set iterates in ascending order, which gives the time order the interface promises.
    std::vector<TickTime> GetTimes() const override { return {mTimes.begin(), mTimes.end()}; }
    InterfaceRef<IKeyframeSelection> Clone() const override {
        // The copy shares the parameter but has its own times, so later changes to either
        // selection leave the other alone.
        auto* copy = new KeyframeSelection(mParam);
        copy->mTimes = mTimes;
        return InterfaceRef<IKeyframeSelection>(copy);
    }

private:
    InterfaceRef<IComponentParam> mParam;
    std::set<TickTime> mTimes;
};

}  // namespace

InterfaceRef<IKeyframeSelection> KeyframeSelectionFactory::CreateSelection(const InterfaceRef<IComponentParam>& param) {
    return InterfaceRef<IKeyframeSelection>(new KeyframeSelection(param));
}

}  // namespace TK
