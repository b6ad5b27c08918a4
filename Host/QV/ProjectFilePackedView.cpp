/*
 * Lays out packed bytes as a flat table of nodes in one pass, without recursion, and answers
 * lookups from that table. A container's node comes right before its first child, and next leads
 * from a node past its whole subtree to its sibling. Read fills the table, keeping the containers
 * still open on a stack, and the Value methods then walk it. Nodes hold offsets rather than
 * copies, so texts and keys are views into the bytes given to Read.
 */
#include "QV/ProjectFilePackedView.h"
#include <algorithm>
#include <cstring>
#include <limits>
#include "QV/ProjectFileText.h"

namespace QV::projectfile {

namespace {

// What a byte string compares as in a JSON value's ordered members (keys are short: compared
// here rather than by a call).
int Compare(const std::uint8_t* a, std::uint32_t aLength, const std::uint8_t* b, std::uint32_t bLength) {
    // Bytes compare unsigned, and a text that begins another comes first: "ab" is before "abc",
    // and "b" is after both.
    const std::uint32_t n = std::min(aLength, bLength);
    for (std::uint32_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}

constexpr std::uint64_t kUnknownLength = ~std::uint64_t(0);

}  // namespace

// The number a head carries after its first byte (its low five bits).
bool PackedView::Head(std::uint8_t major, std::uint8_t low, std::uint64_t& n) {
    if (low < 24) {
        n = low;
        return true;
    }
    if (low == 31) {
        n = kUnknownLength;
        return major == 4 || major == 5;  // only lists and objects come in parts
    }
    if (low > 27) return false;
    // 24 to 27 mean 1, 2, 4 or 8 bytes, highest first: low 25 followed by 01 00 gives 256.
    const int bytes = 1 << (low - 24);
    if (mEnd - mAt < bytes) return false;
    n = 0;
    for (int i = 0; i < bytes; ++i) n = (n << 8) | *mAt++;
    // A count that long cannot be told from one in parts (and no list is that long).
    return !(n == kUnknownLength && (major == 4 || major == 5));
}

// A false return can leave the table partly filled, so Root is meaningful only after a true one.
bool PackedView::Read(const std::uint8_t* data, std::size_t size) {
    mNodes.clear();
    mData = mAt = data;
    mEnd = data + size;
    // Offsets and node indices are 32 bits wide. Each node takes at least its head byte, so this
    // bound covers the indices too.
    if (size >= std::numeric_limits<std::uint32_t>::max()) return false;
    std::vector<Open>& open = mOpen;
    open.clear();
    const auto at = [&] { return static_cast<std::uint32_t>(mAt - mData); };
    for (;;) {
        // Each turn either closes the innermost container or reads one value, with its key first
        // when it is a member of an object.
        std::uint32_t keyAt = 0, keyLength = 0;
        if (!open.empty()) {
            Open& parent = open.back();
            const bool ends = parent.left == kUnknownLength ? (mAt != mEnd && *mAt == 0xFF) : parent.left == 0;
            if (ends) {
                if (parent.left == kUnknownLength) ++mAt;
                Node& closed = mNodes[parent.node];
                // The end takes in the break byte just passed, so that Bytes and Json give a
                // complete value.
                closed.end = at();
                // Everything inside the container is already in the table, so its size is the
                // index of whatever follows the container.
                closed.next = static_cast<std::uint32_t>(mNodes.size());
                if (closed.kind == Kind::kObject && !closed.ordered && !Unique(parent.node)) return false;
                open.pop_back();
                if (open.empty()) return mAt == mEnd;
                continue;
            }
            // Counted off before the element is read; zero then closes the container only when the
            // loop comes back to it, after any nested containers are closed.
            if (parent.left != kUnknownLength) --parent.left;
            Node& container = mNodes[parent.node];
            ++container.count;
            if (container.kind == Kind::kObject) {
                std::uint64_t length = 0;
                if (mAt == mEnd || (*mAt >> 5) != 3) return false;
                const std::uint8_t keyHead = *mAt++;
                if (!Head(3, keyHead & 0x1F, length) || static_cast<std::uint64_t>(mEnd - mAt) < length) return false;
                keyAt = at();
                keyLength = static_cast<std::uint32_t>(length);
                mAt += length;
                // 0 means no member yet: index 0 is the root, which is never a member.
                if (parent.lastMember != 0) {
                    const Node& last = mNodes[parent.lastMember];
                    // Keys that strictly rise cannot repeat, so comparing neighbours is enough for
                    // them. With "a", "c", "b" the last pair falls, ordered is cleared, and Unique
                    // checks the whole object when it closes.
                    const int c = Compare(mData + last.keyAt, last.keyLength, mData + keyAt, keyLength);
                    if (c == 0) return false;
                    if (c > 0) container.ordered = false;
                }
                parent.lastMember = static_cast<std::uint32_t>(mNodes.size());
            }
        }
        if (mAt == mEnd) return false;
        const auto index = static_cast<std::uint32_t>(mNodes.size());
        // Filled where it lies: a node put together elsewhere and copied costs more than it holds.
        Node& node = mNodes.emplace_back();
        node.keyAt = keyAt;
        node.keyLength = keyLength;
        node.begin = at();
        const std::uint8_t head = *mAt++;
        const std::uint8_t major = head >> 5, low = head & 0x1F;
        std::uint64_t n = 0;
        bool container = false;
        if (major == 7) {
            if (low == 20) node.kind = Kind::kFalse;
            else if (low == 21) node.kind = Kind::kTrue;
            else if (low == 22) node.kind = Kind::kNull;
            else if (low == 26 || low == 27) {
                // Head serves here only to gather the 4 or 8 bytes of the float's bit pattern,
                // which is then copied unchanged into a float or double.
                if (!Head(0, low, n)) return false;
                node.kind = Kind::kFloat;
                if (low == 26) {
                    const auto narrow = static_cast<std::uint32_t>(n);
                    float f = 0;
                    std::memcpy(&f, &narrow, sizeof f);
                    node.number = static_cast<double>(f);
                } else {
                    std::memcpy(&node.number, &n, sizeof n);
                }
            } else {
                return false;
            }
        } else {
            if (!Head(major, low, n)) return false;
            switch (major) {
                case 0: node.kind = Kind::kUnsigned; node.whole = n; break;
                case 1:
                    // The value is -1 - n, so the largest n allowed gives the lowest int64. Head
                    // byte 0x29 has n = 9 and gives -10.
                    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
                    node.kind = Kind::kInteger;
                    node.integer = -1 - static_cast<std::int64_t>(n);
                    break;
                case 3:
                    // Checked before narrowing: a length within the remaining bytes fits 32 bits.
                    if (static_cast<std::uint64_t>(mEnd - mAt) < n) return false;
                    node.kind = Kind::kString;
                    node.textAt = at();
                    node.textLength = static_cast<std::uint32_t>(n);
                    mAt += n;
                    break;
                case 4: node.kind = Kind::kArray; container = true; break;
                case 5: node.kind = Kind::kObject; container = true; break;
                default: return false;  // byte strings and tags
            }
        }
        if (container) {
            // Refuses a further container when 513 are already open.
            if (open.size() > 512) return false;
            open.push_back({index, n, 0});
            // A container's end and next are not known yet; they are set when it closes.
            continue;
        }
        node.end = at();
        node.next = index + 1;
        // A scalar root must use up the bytes; anything left over fails the read.
        if (open.empty()) return mAt == mEnd;
    }
}

// An object whose keys do not rise: taken only when none repeats. Its keys are sorted to be
// compared, so that an object of many keys costs no more than its order.
bool PackedView::Unique(std::size_t object) {
    const Node& o = mNodes[object];
    std::vector<std::string_view>& keys = mKeys;
    keys.clear();
    // Goes from member to member by next, which is set for all of them because an object closes
    // after its members.
    for (std::uint32_t i = 0, at = static_cast<std::uint32_t>(object) + 1; i < o.count; ++i, at = mNodes[at].next)
        keys.emplace_back(reinterpret_cast<const char*>(mData + mNodes[at].keyAt), mNodes[at].keyLength);
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

// Steps over i siblings, so going through a long list by index costs quadratic time; the iterator
// takes one step per element.
PackedView::Value PackedView::Value::operator[](std::size_t i) const {
    if (!(is_array() || is_object()) || i >= N().count) return Value();
    std::uint32_t at = mIndex + 1;
    for (std::size_t k = 0; k < i; ++k) at = mView->mNodes[at].next;
    return Value(mView, at);
}

PackedView::Value PackedView::Value::Find(std::string_view key) const {
    if (!is_object()) return Value();
    const auto& nodes = mView->mNodes;
    const auto* wanted = reinterpret_cast<const std::uint8_t*>(key.data());
    const auto length = static_cast<std::uint32_t>(key.size());
    // Members in the order of their keys end the search at the first key past the one wanted.
    const bool ordered = N().ordered;
    std::uint32_t at = mIndex + 1;
    for (std::uint32_t k = 0; k < N().count; ++k, at = nodes[at].next) {
        const Node& m = nodes[at];
        const int c = Compare(mView->mData + m.keyAt, m.keyLength, wanted, length);
        if (c == 0) return Value(mView, at);
        // In an object with keys "a", "c", "e", a search for "b" stops at "c". Without ordered
        // set, "b" could still follow, so the search goes on.
        if (c > 0 && ordered) break;
    }
    return Value();
}

// Needs a Value that stands for a node, as do Text and Bytes. The key of an element or of the root
// is empty.
std::string_view PackedView::Value::Key() const {
    return std::string_view(reinterpret_cast<const char*>(mView->mData + N().keyAt), N().keyLength);
}

double PackedView::Value::Number() const {
    if (Is(Kind::kFloat)) return N().number;
    if (Is(Kind::kUnsigned)) return static_cast<double>(N().whole);
    // Reached for whatever is neither float nor unsigned, so the caller must know that the value
    // is a number.
    return static_cast<double>(N().integer);
}

std::string_view PackedView::Value::Text() const {
    return std::string_view(reinterpret_cast<const char*>(mView->mData + N().textAt), N().textLength);
}

// Starts at the value's own head; a member's key lies before it and is left out.
std::string_view PackedView::Value::Bytes() const {
    return std::string_view(reinterpret_cast<const char*>(mView->mData + N().begin), N().end - N().begin);
}

nlohmann::json PackedView::Value::Json() const {
    // No node gives JSON null, the same as a packed null.
    if (!mView) return nullptr;
    return FromPacked(mView->mData + N().begin, N().end - N().begin);
}

}  // namespace QV::projectfile
