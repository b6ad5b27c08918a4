// Placeholder entry of the panel module; the module registration grows here.
#define TIMELINE_EXPORT __attribute__((visibility("default")))

namespace Vantrel {
TIMELINE_EXPORT void RegisterMenuCommandIDs() {}
}  // namespace Vantrel
