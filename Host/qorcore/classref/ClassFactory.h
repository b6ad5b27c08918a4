#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "HostExport.h"
#include "qorcore/classref/GUID.h"
#include "qorcore/classref/InterfaceRef.h"

namespace qorcore::classref {

// The process-wide class factory: loadable modules register a creator per class id, and the
// workspace creates objects by class id.
//
// A creator receives an empty reference and fills it with the new object's canonical Unknown,
// holding the only reference. A creator may throw; its exception passes out of Create.
class HOST_API ClassFactory {
public:
    using Creator = void (*)(InterfaceRef<Unknown>& out);

    struct Registration {
        GUID classID;
        std::wstring printableID;  // e.g. L"ORV::kTimelineClassID"
        std::wstring className;    // e.g. L"Vantrel::TimelineHandler"
        Creator creator = nullptr;
    };

    // Registers a creator under classID. A null creator, or an id that is already registered,
    // is refused (false) and the existing registration stays.
    static bool RegisterClassW(const GUID& classID, const std::wstring& printableID, const std::wstring& className,
                               Creator creator);
    // Removes the registration of classID when it names this creator (a module forgetting its
    // own class before it is unloaded). Returns whether one was removed.
    static bool UnregisterClass(const GUID& classID, Creator creator);

    // Creates an object of the class. Throws InterfaceNotFoundException when the id is not
    // registered or the creator produced nothing.
    static InterfaceRef<Unknown> Create(const GUID& classID);
    // Creates an object and queries it for T; the reference moves to T. Empty when the
    // object lacks T.
    template <class T>
    static InterfaceRef<T> CreateAs(const GUID& classID) {
        return InterfaceRef<T>(Create(classID));
    }

    static bool IsRegistered(const GUID& classID);
    // Every registration, in registration order.
    static std::vector<Registration> Registrations();
};

}  // namespace qorcore::classref
