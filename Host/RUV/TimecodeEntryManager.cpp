/*
 * Collects typed timecode text and turns it into a time. Managers live in a map by id and are
 * counted by user, so each Instance call needs one matching DeleteInstance call. Characters are
 * checked one by one as they are typed, but only GetInputAsTime parses the text as a whole.
 */
#include "RUV/TimecodeEntryManager.h"
#include <map>
#include "KEL/Timecode.h"

namespace RUV {
namespace {

struct Entry {
    TimecodeEntryManager* manager = nullptr;
    int users = 0;
};

std::map<int, Entry>& Managers() {
    static std::map<int, Entry> managers;
    return managers;
}

}  // namespace

TimecodeEntryManager* TimecodeEntryManager::Instance(int id) {
    // For a new id, operator[] adds an entry with no manager and no users, which the next lines
    // fill.
    Entry& e = Managers()[id];
    if (!e.manager) e.manager = new TimecodeEntryManager();
    ++e.users;
    return e.manager;
}

void TimecodeEntryManager::DeleteInstance(int id) {
    auto it = Managers().find(id);
    if (it == Managers().end()) return;
    if (--it->second.users <= 0) {
        delete it->second.manager;
        // The entry goes with its manager, so a later Instance call for this id starts with
        // default settings and empty input.
        Managers().erase(it);
    }
}

int TimecodeEntryManager::UserCount(int id) {
    auto it = Managers().find(id);
    return it == Managers().end() ? 0 : it->second.users;
}

bool TimecodeEntryManager::AppendInput(char16_t c) {
    if (mInput.size() >= 24) return false;
    const bool digit = c >= u'0' && c <= u'9';
    const bool separator = c == u':' || c == u';' || c == u'.' || c == u',';
    const bool sign = (c == u'+' || c == u'-') && mInput.empty();
    if (!digit && !separator && !sign) return false;
    mInput.push_back(c);
    return true;
}

void TimecodeEntryManager::Backspace() {
    if (!mInput.empty()) mInput.pop_back();
}

void TimecodeEntryManager::ClearInput() { mInput.clear(); }

bool TimecodeEntryManager::GetInputAsTime(qormediatypes::TickTime& time, unsigned& kind) const {
    // Set first, so that each failing return leaves time zero and kEntry_None.
    time = qormediatypes::kTime_Zero;
    kind = kEntry_None;
    if (mInput.empty()) return false;
    unsigned k = kEntry_Absolute;
    qorcore::utility::Utf16String body = mInput;
    if (body.front() == u'+' || body.front() == u'-') {
        k = body.front() == u'+' ? kEntry_Forward : kEntry_Backward;
        body.erase(body.begin());
    }
    const auto parsed = KEL::Timecode::Parse(body, mRate, mTimeDisplay);
    if (!parsed) return false;
    if (k == kEntry_Absolute) {
        // With an offset of 10 s, text that parses to 25 s gives 15 s; the same text after a "-"
        // ignores the offset and gives -25 s.
        time = *parsed - mOffset;
    } else {
        time = k == kEntry_Forward ? *parsed : -*parsed;
    }
    kind = k;
    return true;
}

}  // namespace RUV
